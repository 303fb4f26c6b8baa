// The run's options, its product and the output stages the output layer installs.
#include "generation/RunProduct.h"

#include "model/DataStore.h"

namespace kvq::gen {

RunOptions RunOptions::FromMode(int mode) {
  RunOptions options;
  options.qt3d = mode % 10 != 0;
  options.elasticSlabs = (mode / 10) % 10 != 0;
  return options;
}

RunOptions RunOptions::Transfer(bool exportModel, MemberDivisionSettings division) {
  RunOptions options;
  options.writeFiles = false;
  options.exportTransfer = exportModel;
  options.division = division;
  return options;
}

void FeaNumbering::ClearHandOverTables() {
  PartNumberMap.clear();
  SlabPartNumberMap.clear();
  LinkMemberMap.clear();
  NodeLinkMap.clear();
  ElasticLinkMap.clear();
  SlabElementMap.clear();
}

RunResult::RunResult(std::shared_ptr<CPDataSS> store, const RunOptions& options,
                     std::shared_ptr<const RunHandoff> handoff)
    : store_(std::move(store)), options_(std::make_shared<const RunOptions>(options)), handoff_(std::move(handoff)) {}

RunResult RunResult::Lent(CPDataSS& store, const RunHandoff& handoff, const RunOptions& options) {
  // Aliasing pointers that own nothing: the lender keeps all three alive while the product is used.
  RunResult lent(std::shared_ptr<CPDataSS>(std::shared_ptr<void>(), &store), options,
                 std::shared_ptr<const RunHandoff>(std::shared_ptr<void>(), &handoff));
  lent.options_ = std::shared_ptr<const RunOptions>(std::shared_ptr<void>(), &options);
  return lent;
}

namespace {
OutputStages& Installed() {
  static OutputStages stages;
  return stages;
}
}  // namespace

void InstallOutputStages(OutputStages stages) { Installed() = std::move(stages); }
const OutputStages& InstalledOutputStages() { return Installed(); }

}  // namespace kvq::gen
