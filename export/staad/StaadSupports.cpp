// The STAAD model's supports, master joints and springs, its response spectrum and its analysis
// settings, and the build of the whole model in its fixed order.
#include "export/staad/StaadModel.h"

namespace kvq::staad {

namespace {

// Springs count only as a full set: a joint whose list has any other length, an empty one
// included, gets no spring record.
constexpr std::size_t kSpringCount = 6;

// Codes pair up, so 3 and 4 both give 8; a code outside 1 to 5, zero and negatives included, falls
// to 6.
int SeismicIntensity(int code) {
  switch (code) {
    case 1:
    case 2:
      return 7;
    case 3:
    case 4:
      return 8;
    case 5:
      return 9;
    default:
      return 6;
  }
}

}  // namespace

// One joint can give up to three records, in the order support, master, spring: a supported master
// with six springs gives kinds 0, 1, 1.
void AddSupports(StaadModel& model) {
  for (const StaadJoint& joint : model.joints) {
    StaadSupport support;
    support.joint = joint.number;
    support.restraints = joint.restraints;
    support.displacements = joint.displacements;
    if (joint.supported != 0) {
      support.kind = 0;
      model.supports.push_back(support);
      // Raised here and not lowered; displacements of an unsupported joint leave it alone.
      if (!joint.displacements.empty()) model.settlement = true;
    }
    const bool master = joint.master < 0;
    if (master) {
      support.kind = 1;
      model.supports.push_back(support);
    }
    if (joint.springs.size() == kSpringCount) {
      StaadSupport spring;
      spring.kind = master ? 1 : 0;
      spring.joint = joint.number;
      spring.springs = joint.springs;
      spring.restraints = joint.restraints;
      model.supports.push_back(spring);
    }
  }
}

void AddSpectrum(const ExportModel& source, StaadModel& model) {
  const auto& p = source.parameters;
  StaadSpectrum spectrum;
  spectrum.intensity = SeismicIntensity(p.param302);
  spectrum.siteClass = p.param303;
  spectrum.group = p.param301.Int();
  spectrum.damping = p.dampingRatios[0];
  spectrum.liveFactor = p.liveMassFactor;
  model.spectra.push_back(spectrum);
}

void CopyAnalysisSettings(const ExportModel& source, StaadModel& model) {
  const auto& p = source.parameters;
  model.analysis.pDelta = p.param608.Int();
  model.analysis.modeCount = p.param308.Int();
  model.analysis.userSpectrum = p.param331.Int();
  model.analysis.spectrumPeriods = p.spectrumPeriods;
  model.analysis.spectrumValues = p.spectrumValues;
}

// The section step searches model.members for columns before it swaps tapered end depths, and the
// supports step walks model.joints, so both lists must be filled by then. The source changes too:
// the section step makes its dimensions absolute.
void BuildStaadModel(ExportModel& source, StaadModel& model) {
  ResetStaadNumbering(model);
  AddAllMembers(source, model);
  AddSlabShells(source, model);
  AddSlaveJoints(source, model);
  AddWallSurfaces(source, model);
  AddStaadMaterials(source, model);
  AddStaadSections(source, model);
  AddStaadLoads(source, model);
  AddSupports(model);
  AddSpectrum(source, model);
  CopyAnalysisSettings(source, model);
}

}  // namespace kvq::staad
