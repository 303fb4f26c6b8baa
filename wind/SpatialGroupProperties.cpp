// The truss-beam and lattice-column groups of a floor, read from the properties the engineer gave
// the 3D members: the kind ("SSST_CT"), the group id ("SSST_ID") and the group's values.
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "services/NaturalFloors.h"
#include "win/NumberText.h"
#include "wind/SpatialGroups.h"

#include <string>

namespace kvq::wind {

namespace {

constexpr int kBraceKind = 13;

// A group value: a number property, or the leading number of a text one; none when the member has
// no such property.
std::optional<double> GroupValue(int id, const wchar_t* name) {
  int type = 0;
  std::wstring text;
  if (kvqGetLayerPropertyText(id, name, &type, text) == 0) return std::nullopt;
  if (type == kvqhost::kPropertyText) return _wtof(text.c_str());
  double value = 0;
  kvqGetLayerProperty(id, name, &type, nullptr, &value, nullptr);
  return value;
}

void ReadValue(int id, const wchar_t* name, float& field) {
  if (const std::optional<double> value = GroupValue(id, name)) field = static_cast<float>(*value);
}

// The first three numbers of a number-list text property.
void ReadAxis(int id, const wchar_t* name, std::vector<double>& axis) {
  int type = 0;
  std::wstring text;
  if (kvqGetLayerPropertyText(id, name, &type, text) == 0 || type != kvqhost::kPropertyText) return;
  ParseNumberList(text.c_str(), axis);
  if (axis.size() > 3) axis.resize(3);
}

SpatialGroup GroupRecord(int id, int groupId, bool lattice) {
  SpatialGroup group;
  group.id = groupId;
  ReadValue(id, L"SSST_DF_X", group.shieldingX);
  ReadValue(id, L"SSST_DF_Y", group.shieldingY);
  ReadValue(id, L"SSST_TX_X", group.shapeX);
  ReadValue(id, L"SSST_TX_Y", group.shapeY);
  ReadValue(id, L"SSST_FZ", group.betaZ);
  if (const std::optional<double> shape = GroupValue(id, L"SSST_Shape")) group.shape = static_cast<int>(*shape);
  ReadValue(id, L"SSST_Width", group.width);
  ReadValue(id, L"SSST_Height", group.height);
  if (!lattice) return group;
  ReadValue(id, L"SSST_TX4_Sg", group.diagonalShape);
  ReadAxis(id, L"SSST_AxisX", group.axisX);
  ReadAxis(id, L"SSST_AxisY", group.axisY);
  return group;
}

}  // namespace

FloorSpatialGroups ReadSpatialGroups(int floor, const std::set<int>& joints) {
  FloorSpatialGroups groups;
  const ModelRelationData& host = *Get();
  const double base = kvq::services::NaturalFloorBase(floor) * 1000;
  for (std::size_t n = 0; n < host.braces.size(); ++n) {
    const kvqhost::HostBrace& brace = host.braces[n];
    if (!joints.contains(brace.jointI)) continue;
    int type = 0;
    std::wstring kind;
    kvqGetLayerPropertyText(brace.id, L"SSST_CT", &type, kind);
    const bool truss = kind == L"TrussBeam", lattice = kind == L"TrussColumn";
    if (!truss && !lattice) continue;
    const int groupId = static_cast<int>(GroupValue(brace.id, L"SSST_ID").value_or(0));
    std::map<int, SpatialGroup>& list = truss ? groups.trussBeams : groups.latticeColumns;
    auto [at, added] = list.try_emplace(groupId);
    if (added) at->second = GroupRecord(brace.id, groupId, lattice);
    int heightI = 0, heightJ = 0;
    kvqGetGjHh(kBraceKind, static_cast<int>(n) + 1, &heightI, &heightJ);
    for (auto [joint, height] : {std::pair{brace.jointI, heightI}, std::pair{brace.jointJ, heightJ}}) {
      const kvqhost::HostJoint& record = JointRecord(joint);
      at->second.nodes.try_emplace(record.id, GroupNode{record.x, record.y, base + height});
    }
    groups.grouped.insert(static_cast<int>(n) + 1);
  }
  return groups;
}

}  // namespace kvq::wind
