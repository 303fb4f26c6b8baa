// The stiffness data file "fea_stiff.dat": the stiffness part of the model alone (no load cases,
// loads or control sections), with the beams the generation made and the meshed special slabs held
// fixed, for models that need it; otherwise an old file is deleted. The section writers read the
// pipeline's stiffness-file flag to make their differences.
#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "output/feadat/SideFiles.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/FileApi.h"

#include <string>

namespace {

constexpr int kStiffnessFileParameter = 1016;
constexpr int kStiffnessFileOn = 101602;

bool NeedsStiffnessFile(const CPDataSS& store) {
  if (kvq::specdef::IntParameter(kStiffnessFileParameter) == kStiffnessFileOn) return true;
  for (const auto& [id, slab] : store.slabs)
    if (slab.IsSpecSlabValueSet()) return true;
  for (const auto& [id, beam] : store.beams)
    if (beam.HasNoHostNumber()) return true;
  return false;
}

// The stiffness-file flag for the length of the file's writing, also when a writer fails.
class StiffnessFileFlag {
 public:
  explicit StiffnessFileFlag(kvq::output::FeaWriter& pipeline) : pipeline_(pipeline) { pipeline_.writingStiffFile = 1; }
  ~StiffnessFileFlag() { pipeline_.writingStiffFile = 0; }
  StiffnessFileFlag(const StiffnessFileFlag&) = delete;
  StiffnessFileFlag& operator=(const StiffnessFileFlag&) = delete;

 private:
  kvq::output::FeaWriter& pipeline_;
};

}  // namespace

void kvq::output::FeaWriter::WriteFeaStiff() {
  const std::wstring name = kvq::output::SideFilePath(L"fea_stiff.dat", options.qt3d);
  if (run.Handoff().wallsNotMeshed || !NeedsStiffnessFile(*data)) {
    DeleteFileW(name.c_str());
    return;
  }
  const StiffnessFileFlag flag(*this);
  CSSStdioFile file;
  if (!kvq::output::OpenSideFile(file, name, false)) return;
  {
    kvq::output::CurrentOutput current(*this, file);
    WriteFeaHeader(0);
    WriteFeaSections();
    WriteFeaMaterials();
    WriteFeaStories();
    WriteFeaNodes();
    WriteFeaConstraints();
    WriteFeaRigidLinks();
    WriteFeaWallLinks();
    WriteFeaSprings();
    WriteFeaLinks();
    WriteFeaFrames();
    WriteFeaFrameReleases();
    WriteFeaSolids();
    WriteFeaParts();
    WriteFeaPenalty();
    WriteFeaBeamWallLinks();
    WriteFeaPDeltaCtrl();
    WriteBaseHandover();
  }
  kvq::output::CommitSideFile(file, name);
}
