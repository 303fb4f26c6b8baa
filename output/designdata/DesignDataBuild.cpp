// Building the design data of a generation run, step by step in a fixed order: towers and their
// sums, link node pairs, the towers of basement nodes, the node records, the bar and design wall
// records of every floor with their groups, wall panels, coupling beams and the other member
// records; then the floors whose members took the default rebar grades are reported.
#include "output/designdata/DesignDataBuild.h"

#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"
#include "output/designdata/FloorLayer.h"
#include "output/designdata/WallRules.h"

#include <cstdint>
#include <cwchar>
#include <map>
#include <memory>

namespace {

using kvq::output::BuildContext;

void BuildBeforeBars(BuildContext& context) {
  kvq::output::BuildTowerFloors(context);
  kvq::output::BuildLinkNodePairs(context);
  kvq::output::FindBasementNodeTowers(context);
}

// The steps after the bars, the design walls (which are listed in their groups by then), the wall
// panels and the coupling beams (listed in theirs).
void BuildAfterWalls(BuildContext& context) {
  kvq::output::BuildSlabs(context);
  kvq::output::BuildLinks(context);
  kvq::output::ReportFloorsWithoutRebarLevels(context);
}

// The build as the writer goes: all before the bars at once but the node records, the node and bar
// records as the writer takes them, and the rest before the first section after the bars (the
// coupling beams in walls), but the coupling beam, design wall and panel records, which the writer
// takes as it goes. The coupling beams share the facts of their walls with the design walls.
class StreamedBuild final : public kvq::output::DesignDataSource {
 public:
  StreamedBuild(CToQelmData& set, bool qt3dRun, const PartNumberTables& partNumbers)
      : context_(set, *set.Source), wallFacts_(context_), partNumbers_(partNumbers) {
    context_.qt3dRun = qt3dRun;
    BuildBeforeBars(context_);
    nodes_ = kvq::output::NodeRecordsOf(context_);
    bars_ = kvq::output::BarRecordsOf(context_);
  }

  void BeforeSection(const wchar_t* section) override {
    if (std::wcscmp(section, L"WallBeamMap") != 0) return;
    walls_ = kvq::output::DesignWallRecordsOf(context_, wallFacts_);
    panels_ = kvq::output::PanelRecordsOf(context_);
    wallBeams_ = kvq::output::WallBeamRecordsOf(context_, wallFacts_);
    BuildAfterWalls(context_);
  }
  kvq::output::RecordStream<DsdNode>& Nodes() override { return *nodes_; }
  kvq::output::BarRecordStreams& Bars() override { return *bars_; }
  kvq::output::RecordStream<DsdWallBeam>& WallBeams() override { return *wallBeams_; }
  kvq::output::RecordStream<DsdWall>& Walls() override { return *walls_; }
  kvq::output::RecordStream<DsdPanel>& Panels() override { return *panels_; }
  const std::map<int32_t, int32_t>* PartNumbers() override { return partNumbers_.walls; }
  const std::map<int32_t, int32_t>* SlabPartNumbers() override { return partNumbers_.slabs; }

 private:
  BuildContext context_;
  kvq::output::WallFactsTable wallFacts_;
  const PartNumberTables partNumbers_;
  std::unique_ptr<kvq::output::RecordStream<DsdNode>> nodes_;
  std::unique_ptr<kvq::output::BarRecordStreams> bars_;
  std::unique_ptr<kvq::output::RecordStream<DsdWallBeam>> wallBeams_;
  std::unique_ptr<kvq::output::RecordStream<DsdWall>> walls_;
  std::unique_ptr<kvq::output::RecordStream<DsdPanel>> panels_;
};

}  // namespace

void BuildToQelmData(CToQelmData& set, bool qt3dRun) {
  if (set.Source == nullptr) return;
  BuildContext context(set, *set.Source);
  context.qt3dRun = qt3dRun;
  BuildBeforeBars(context);
  kvq::output::BuildNodes(context);
  kvq::output::BuildBars(context);
  kvq::output::WallFactsTable wallFacts(context);
  kvq::output::BuildDesignWalls(context, wallFacts);
  kvq::output::BuildPanels(context);
  kvq::output::BuildWallBeams(context, wallFacts);
  BuildAfterWalls(context);
}

kvq::output::DesignDataOutcome BuildAndWriteDesignData(CToQelmData& set, bool qt3dRun,
                                                       const std::filesystem::path& file,
                                                       const PartNumberTables& partNumbers) {
  if (set.Source == nullptr) {
    // Without a build there is no source to give the tables: the set holds them.
    const auto hold = [](auto& table, const std::map<int32_t, int32_t>* given) {
      if (given == nullptr) return;
      table.clear();
      table.insert(given->begin(), given->end());
    };
    hold(set.ElemNoMapA, partNumbers.walls);
    hold(set.ElemNoMapB, partNumbers.slabs);
    return kvq::output::WriteDesignData(set, file);
  }
  StreamedBuild build(set, qt3dRun, partNumbers);
  return kvq::output::WriteDesignData(set, file, &build);
}
