// Construction-stage and floor groups, and the joints that frames and areas make at points without
// a node.
#include "export/common/CoordinateRounding.h"
#include "export/sap2000/SapAreas.h"
#include "export/sap2000/SapFrames.h"
#include "win/Format.h"

namespace kvq::sap2000 {

std::wstring GroupNumber(int number) {
  if (number < 10) return kvq::FormatWide(L"00%d", number);
  if (number < 100) return kvq::FormatWide(L"0%d", number);
  return kvq::FormatWide(L"%d", number);
}

void AddToStageGroup(SapModel& model, int stage, int label, int objectKind) {
  static const wchar_t* const kTypes[] = {L"Frame", L"Area", L"Joint"};
  if (model.settings.constructionSequence == 0 || objectKind < 0 || objectKind > 2) return;
  if (objectKind == kJointObject && !model.stagedObjects.insert(label).second) return;
  SapGroup& group = model.stageGroups.try_emplace(stage, SapGroup{stage, {}}).first->second;
  group.members.push_back({kTypes[objectKind], label});
}

void AddToFloorGroups(SapModel& model, int label, bool isArea, int floor) {
  if (model.settings.grouping == 0) return;
  const std::wstring_view type = isArea ? L"Area" : L"Frame";
  std::map<int, SapGroup>& groups = isArea ? model.areaFloorGroups : model.barFloorGroups;
  groups.try_emplace(floor, SapGroup{floor, {}}).first->second.members.push_back({type, label});
  model.elementFloorGroups.try_emplace(floor, SapGroup{floor, {}}).first->second.members.push_back({type, label});
}

namespace {

// The joint made at a point (to the nearest tenth of a mm) of an index of made joints, made and
// indexed when the index has none there.
std::optional<int> FindOrAddListedJoint(SapModel& model, std::map<std::array<int, 3>, int>& made,
                                        const std::array<float, 3>& at, int floor) {
  using kvq::exporter::PositionTenths;
  const std::array<int, 3> point{PositionTenths(at[0]), PositionTenths(at[1]), PositionTenths(at[2])};
  if (auto found = made.find(point); found != made.end()) return found->second;
  const std::optional<int> number = NextFloorNumber(model.jointCounters, floor);
  if (!number) return std::nullopt;
  const auto millimetres = [](int tenths) { return static_cast<float>(tenths / 10.0); };
  model.joints.try_emplace(*number, SapJoint{*number, millimetres(point[0]), millimetres(point[1]),
                                             millimetres(point[2]), L"No"});
  made.emplace(point, *number);
  return number;
}

}  // namespace

std::optional<int> FindOrAddJointAt(SapModel& model, float x, float y, float z, int floor) {
  return FindOrAddListedJoint(model, model.frameExtraJoints, {x, y, z}, floor);
}

std::optional<int> FindOrAddAreaJointAt(SapModel& model, float x, float y, float z, int floor) {
  return FindOrAddListedJoint(model, model.areaExtraJoints, {x, y, z}, floor);
}

}  // namespace kvq::sap2000
