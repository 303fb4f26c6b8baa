// The data-file writer over a run's product, and the output stages it serves to the generation.
#include "output/feadat/FeaWriter.h"

#include "model/DataStore.h"
#include "output/feadat/SectionSupport.h"

namespace kvq::output {

FeaWriter::FeaWriter(const kvq::gen::RunResult& run, kvq::gen::FeaNumbering& numbering, CSSStdioFile* file,
                     bool writingStiffFile)
    : run(run),
      options(run.Options()),
      data(&run.StoreForWriters()),
      memberDivisionNodes(run.Handoff().memberDivisionNodes),
      mergedNodes(run.Handoff().mergedNodes),
      groupG1Nodes(run.Handoff().groupG1Nodes),
      numbering(numbering),
      outFile(file),
      writingStiffFile(writingStiffFile ? 1 : 0) {}

FeaWriter::~FeaWriter() = default;

const NodeNumberTable& FeaWriter::NodeNumbers() {
  if (!nodeNumbers_) nodeNumbers_ = std::make_unique<NodeNumberTable>(numbering.NodeNumberMap);
  return *nodeNumbers_;
}

void FeaWriter::ForgetNodeNumbers() { nodeNumbers_.reset(); }

void FeaWriter::KeepNodeNumbers(NodeNumberTable table) {
  nodeNumbers_ = std::make_unique<NodeNumberTable>(std::move(table));
}

namespace {

// Runs one of the writer's whole-file members over the run, starting from the numbering given.
template <void (FeaWriter::*write)()>
kvq::gen::FeaNumbering WriteFile(const kvq::gen::RunResult& run, kvq::gen::FeaNumbering numbering) {
  FeaWriter writer(run, numbering);
  (writer.*write)();
  return numbering;
}

// The generation finds its output stages here once the module is loaded.
const bool kInstalled = [] {
  kvq::gen::InstallOutputStages({&WriteFile<&FeaWriter::WriteFea>, &WriteFile<&FeaWriter::WriteFeaStiff>,
                                 &WriteFile<&FeaWriter::WriteFeaDebug>});
  return true;
}();

}  // namespace

}  // namespace kvq::output
