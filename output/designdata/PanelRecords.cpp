// The records of wall panels: one for every wall of the store, made when the writer takes it.
#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"

#include "model/DataStore.h"
#include "model/Wall.h"

#include <cstddef>
#include <memory>

namespace kvq::output {

namespace {

// The walls' panels in id order: each its wall's four corners and its numbered sub-regions.
class PanelStream final : public RecordStream<DsdPanel> {
 public:
  explicit PanelStream(const BuildContext& context)
      : set_(context.set), walls_(context.store.walls), next_(walls_.begin()) {}

  std::size_t Count() override { return walls_.Size(); }

  DsdPanel* Next(int32_t& id) override {
    if (next_ == walls_.end()) return nullptr;
    const auto& [wallId, wall] = *next_;
    record_.Corners = wall.corners;
    record_.SubRegions = SubRegionsOf(set_, wallId);
    id = wallId;
    ++next_;
    return &record_;
  }

 private:
  const CToQelmData& set_;
  const kvq::model::ObjectTable<CPWA>& walls_;
  kvq::model::ObjectTable<CPWA>::const_iterator next_;
  DsdPanel record_;
};

}  // namespace

std::unique_ptr<RecordStream<DsdPanel>> PanelRecordsOf(const BuildContext& context) {
  return std::make_unique<PanelStream>(context);
}

void BuildPanels(BuildContext& context) { Keep(*PanelRecordsOf(context), context.set.PanelMap); }

}  // namespace kvq::output
