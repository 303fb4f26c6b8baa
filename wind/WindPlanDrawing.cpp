#include "wind/WindView.h"

#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/MemberKinds.h"
#include "building/ModelRelationData.h"
#include "host/Color.h"
#include "host/GraphicFunc.h"
#include "host/Layer.h"
#include "services/NaturalFloors.h"
#include "wind/HostWindLoads.h"

#include <cmath>
#include <map>
#include <set>

namespace kvq::wind {

namespace {

constexpr double kTorsionShown = 0.001;  // |Mz| above which an automatic node load shows T:
constexpr int kPortalSubCases[] = {600, 700};
constexpr wchar_t kMemberLoadFormat[] = L"X:%.2f,Y:%.2f (kN/m)";

void AddLayers() {
  const std::pair<const wchar_t*, hoxColor> layers[] = {{kLayerHostLoads, hoxColor::ColorCFG[13]},
                                                        {kLayerAutomatic, hoxColor::ColorCFG[7]},
                                                        {kLayerUser, hoxColor::ColorCFG[15]},
                                                        {kLayerDevices, hoxColor(208, 181, 138)}};
  for (const auto& [name, colour] : layers) {
    hoxLayer layer;
    layer.SetName(name);
    layer.SetColor(colour);
    GraphicFunc::AddLayer(layer, 1);
  }
}

// The loads of the case on the floor, when the case's list reaches it.
template <class Load>
const std::map<std::int32_t, Load>* FloorList(const CaseFloorLoads<Load>& loads, int caseId, int floor) {
  const auto found = loads.find(caseId);
  if (found == loads.end() || found->second.size() < static_cast<std::size_t>(floor)) return nullptr;
  return &found->second[static_cast<std::size_t>(floor) - 1];
}

CString MemberLoadText(float x, float y) {
  CString text;
  text.Format(kMemberLoadFormat, static_cast<double>(x), static_cast<double>(y));
  return text;
}

// Host joint wind loads first (unless the engineer's load replaces them), then the automatic loads
// of the joints not labelled yet, then the engineer's loads.
void DrawNodeLoads(const SpecialWindData& data, int caseId, const WindCanvas& canvas,
                   const std::map<std::int32_t, NodeLoad>& automatic) {
  const int floor = canvas.floor;
  const std::vector<kvqhost::HostJoint> joints = Get()->joints;  // the loads' reads may refresh the tables
  std::map<int, int> jointById;                                  // host id -> 1-based joint number
  for (std::size_t k = 0; k < joints.size(); ++k) jointById.emplace(joints[k].id, static_cast<int>(k) + 1);
  auto hasUserLoad = [&](int id) { return data.NodeLoadOverrides.contains({floor, id, caseId}); };

  std::set<int> labelled;
  GraphicFunc::SetCurrentLayer(kLayerHostLoads);
  if (HasHostWindLoads(caseId))
    for (std::size_t k = 0; k < joints.size(); ++k) {
      const int id = joints[k].id;
      if (hasUserLoad(id)) continue;
      if (const auto load = HostJointWindLoad(HostLoadsOf(id), caseId)) {
        JointLoadTexts(canvas, static_cast<int>(k) + 1, *load);
        labelled.insert(id);
      }
    }

  GraphicFunc::SetCurrentLayer(kLayerAutomatic);
  for (const auto& [id, load] : automatic) {
    const auto joint = jointById.find(id);
    if (joint == jointById.end() || labelled.contains(id) || hasUserLoad(id)) continue;
    CString text;
    if (std::fabs(load[2]) > kTorsionShown)
      text.Format(L"X:%.2f,Y:%.2f,T:%.2f", static_cast<double>(load[0]), static_cast<double>(load[1]),
                  static_cast<double>(load[2]));
    else
      text.Format(L"X:%.2f,Y:%.2f", static_cast<double>(load[0]), static_cast<double>(load[1]));
    JointText(canvas, joint->second, 0, text);
  }

  GraphicFunc::SetCurrentLayer(kLayerUser);
  for (const auto& [key, load] : data.NodeLoadOverrides) {
    const auto [loadFloor, id, loadCase] = key;
    const auto joint = jointById.find(id);
    if (loadFloor == floor && loadCase == caseId && joint != jointById.end())
      JointLoadTexts(canvas, joint->second, load);
  }
}

// Each member's load of the case, with its portal-frame sub-case loads as further lines; on the
// engineer's layer when any of the lines is the engineer's.
void DrawMemberLoads(const SpecialWindData& data, int caseId, const WindCanvas& canvas,
                     const std::map<std::int32_t, MemberLoad>& loads) {
  for (const auto& [member, load] : loads) {
    CString text = MemberLoadText(load[2], load[1]);
    bool userSet = data.UserMemberLoadKeys.contains({caseId, canvas.floor, member});
    for (const int series : kPortalSubCases) {
      const int subCase = series + caseId % 100;
      const auto* subLoads = FloorList(data.MemberLoads, subCase, canvas.floor);
      if (subLoads == nullptr) continue;
      const auto subLoad = subLoads->find(member);
      if (subLoad == subLoads->end()) continue;
      text += L"\\P";
      text += MemberLoadText(subLoad->second[2], subLoad->second[1]);
      userSet = userSet || data.UserMemberLoadKeys.contains({subCase, canvas.floor, member});
    }
    GraphicFunc::SetCurrentLayer(userSet ? kLayerUser : kLayerAutomatic);
    MemberText(canvas, member, text);
  }
}

// The engineer's room shape factors of the floor, "(positive side)/(negative side)" at the room.
void DrawRoomFactors(const SpecialWindData& data, const WindCanvas& canvas) {
  GraphicFunc::SetCurrentLayer(kLayerUser);
  const std::int32_t floorId = services::NaturalFloorId(canvas.floor);
  const ModelRelationData& host = *Get();
  for (const auto& [key, factors] : data.RoomShapeFactors) {
    int standard = 0, kind = 0, number = 0;
    if (key.first != floorId || kvqGetGJById(key.second, &standard, &kind, &number) == 0 || kind != kSlabKind ||
        !host.HoldsFloor(standard))
      continue;
    double x = 0, y = 0;
    kvqGetRoomCenter(number, &x, &y);
    CString text;
    text.Format(L"%.2f/%.2f", static_cast<double>(factors[0]), static_cast<double>(factors[1]));
    PointText(canvas, x, y, text);
  }
}

// The wind loads the engineer gave the floor's columns in the host model.
void DrawHostColumnLoads(int caseId, const WindCanvas& canvas) {
  if (!HasHostWindLoads(caseId)) return;
  GraphicFunc::SetCurrentLayer(kLayerHostLoads);
  const std::vector<kvqhost::HostColumn> columns = Get()->columns;  // the loads' reads may refresh the tables
  for (const kvqhost::HostColumn& column : columns)
    if (const auto load = HostMemberWindLoad(HostLoadsOf(column.id), caseId))
      MemberText(canvas, column.id, MemberLoadText((*load)[1], (*load)[2]));
}

}  // namespace

void DrawWindPlan(const SpecialWindData& data, int caseId, int floor, bool spatial) {
  const int standard = services::NaturalFloorStandard(floor);
  if (standard == 0) return;
  ModelRelationData& host = *Get();
  host.ReadFlr(standard);
  AddLayers();
  const WindCanvas canvas{floor, spatial};
  if (const auto* automatic = FloorList(data.NodeLoads, caseId, floor)) {
    DrawNodeLoads(data, caseId, canvas, *automatic);
    DrawDeviceLoads(data, caseId, canvas);
  }
  if (const auto* memberLoads = FloorList(data.MemberLoads, caseId, floor))
    DrawMemberLoads(data, caseId, canvas, *memberLoads);
  if (!spatial) DrawRoomFactors(data, canvas);
  DrawHostColumnLoads(caseId, canvas);
}

}  // namespace kvq::wind
