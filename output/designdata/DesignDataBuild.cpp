// Building the design data of a generation run, step by step in a fixed order: towers, nodes and
// their sums, link node pairs, the member records of every floor with their groups, wall panels,
// and the basement towers; then the floors whose members took the default rebar grades are reported.
#include "output/designdata/DesignDataBuild.h"

#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"
#include "output/designdata/FloorLayer.h"

void BuildToQelmData(CToQelmData& set, bool qt3dRun) {
  if (set.Source == nullptr) return;
  kvq::output::BuildContext context(set, *set.Source);
  context.qt3dRun = qt3dRun;
  kvq::output::BuildTowerFloors(context);
  kvq::output::BuildNodesAndTowerSums(context);
  kvq::output::BuildLinkNodePairs(context);
  kvq::output::BuildBars(context);
  kvq::output::BuildWalls(context);
  kvq::output::BuildSlabs(context);
  kvq::output::BuildLinks(context);
  kvq::output::BuildPanels(context);
  kvq::output::AssignBasementTowers(context);
  kvq::output::ReportFloorsWithoutRebarLevels(context);
}
