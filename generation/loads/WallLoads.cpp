// The loads of a wall, all on the list of its first boundary grid line: transferred and infill-wall
// loads, the engineer's loads (out-of-plane ones become nodal loads at its top corners), wind,
// civil air defence, the structural-load library and temperatures; and its transferred end values.
#include "generation/driver/CPProcSS.h"
#include "generation/loads/HostMemberLoads.h"
#include "generation/loads/MemberKindLoads.h"
#include "generation/loads/MemberLoadTarget.h"
#include "generation/loads/TransferredMemberLoads.h"
#include "generation/loads/WindAndTemperatureLoads.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadsStringIds.h"

#include <cmath>
#include "building/MemberKinds.h"

namespace kvq::gen {

namespace {

// Surface loads of wall bands: the meshed walls take them, not the wall's line.
constexpr int kBandLoadTypes[] = {75, 79, 80};
constexpr int kOutOfPlaneUniform = 21, kOutOfPlanePoint = 24;

bool IsBandLoad(int type) {
  for (int band : kBandLoadTypes)
    if (type == band) return true;
  return false;
}

// An out-of-plane load: half of its total at each top corner, normal to the wall in plan.
void AddOutOfPlaneLoad(MemberLoadTarget& target, const CPWA& wall, int type, int32_t loadCase,
                       const kvqhost::HostLoadDef& definition) {
  const int32_t a = wall.corners[kvq::model::kTopI], b = wall.corners[kvq::model::kTopJ];
  const Point3f pa = target.store.GetNodeCoord(a), pb = target.store.GetNodeCoord(b);
  const double dx = double(pb.x) - pa.x, dy = double(pb.y) - pa.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d <= 0.0) {
    LogWarning(LoadResString(kStrWallTopWithoutLength), target.Description().GetString());
    return;
  }
  const double q = type == kOutOfPlaneUniform ? definition.r[0] * target.length : definition.r[0];
  CPLoadJD load;
  load.origin = kLibraryLoad;
  load.components[0] = static_cast<float>(q * (-dy / d) * 0.5);
  load.components[1] = static_cast<float>(q * (dx / d) * 0.5);
  CPLoadJD* stored = AddNodalLoad(target.store, loadCase, load);
  if (stored == nullptr) return;
  for (int32_t node : {a, b})
    if (CPJD* corner = target.store.FindNode(node)) corner->loads.push_back({loadCase, stored});
}

void AddHostLoads(MemberLoadTarget& target, const CPWA& wall) {
  for (const HostLoad& host : HostLoadsOf(kWallKind, wall.numberOnFloor, wall.hostEntityId, wall)) {
    const MemberLoadRecord<double> record = MemberRecordOf(host.definition);
    const int type = LoadTypeOf(record);
    if (IsBandLoad(type)) continue;
    const int32_t loadCase = HostLoadCase(host.loadCase);
    if (type == kOutOfPlaneUniform || type == kOutOfPlanePoint)
      AddOutOfPlaneLoad(target, wall, type, loadCase, host.definition);
    else
      target.ConvertAndAdd(loadCase, record, kHostInputLoad);
  }
}

// Wind loads; a load without a start distance starts at the wall's opening.
void AddWindLoads(MemberLoadTarget& target, const CPWA& wall) {
  for (HostLoad host : WallWindLoadsOf(wall.numberOnFloor, wall)) {
    double& start = host.definition.r[2];
    if (std::fabs(start) < 0.001) start += wall.openingStart * 0.001;
    target.ConvertAndAdd(HostLoadCase(host.loadCase), MemberRecordOf(host.definition), kHostInputLoad);
  }
}

}  // namespace

void CollectWallLoads(CPProcSS& pipeline, CPWA& wall) {
  const CPWG* line = wall.boundary.empty() ? nullptr : pipeline.data->FindGridLine(wall.boundary.front());
  if (line == nullptr) {
    LogWarning(LoadResString(kStrWallWithoutBoundary), DescriptionOf(wall).GetString());
    return;
  }
  MemberLoadTarget target(pipeline, wall, wall.lineLoads[line->id], line->Length(0) * 0.001f, wall.loadingValue);
  if (pipeline.transLoadCache.fromLoadFile) {
    AddTransferredPlaneLoads(target);
    AddInfillWallLoads(target);
  }
  AddHostLoads(target, wall);
  AddWindLoads(target, wall);
  AddAirDefenceLoads(target);
  target.AddLibraryLoads(pipeline.structLoadCache.FindWallLoads(wall.hostEntityId));
  AddUniformTemperatures(target);
  pipeline.transLoadCache.WallTransferredLoads(wall.numberOnFloor, wall.transferredValues[0],
                                               wall.transferredValues[1]);
}

}  // namespace kvq::gen
