// The solid diagram: every solid element of a beam, column or wall as one extruded body, floor by
// floor of the settings' list. Members without solid elements, braces and slabs are not drawn.
#include "diagrams/DiagramState.h"
#include "diagrams/Drawing.h"
#include "host/GraphicFunc.h"
#include "host/HoxEntities.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Member.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"

namespace PreModelGraph {

namespace {

using namespace kvq::diagrams;

constexpr int kSolidStyle = 30;

double Along(const Point3f& from, const Point3f& to, const kvq::model::Axis3f& axis) {
  return (to.x - from.x) * axis[0] + (to.y - from.y) * axis[1] + (to.z - from.z) * axis[2];
}

gePoint3d At(const Point3f& point) { return {point.x, point.y, point.z}; }

// One extrusion per element: the bottom face, in the plane through its first node spanned by the
// member's third and second local axes, extruded from that node to the first node of the top face.
void DrawSolidElements(const CPDataSS& store, const CPGJ& member, const CPSupSolid& solid) {
  kvq::model::Axis3f first{}, second{}, third{};
  member.GetLocalAxes(first, second, third);
  const auto own = [&store](int32_t id) {
    const auto node = store.nodes.find(id);
    return node == store.nodes.end() ? Point3f{} : node->second.Position();
  };
  for (std::size_t element = 1; element <= solid.bricks.size(); ++element) {
    const kvq::model::SolidBrick& brick = solid.bricks[element - 1];
    const int32_t faceCount = MeshFaceNodeCount(solid, static_cast<int32_t>(element));
    const Point3f base = own(brick[0]);
    const Point3f top = own(brick[faceCount]);
    std::vector<gePoint2d> profile;
    for (int32_t k = 0; k < faceCount; ++k) {
      if (brick[k] == 0) continue;
      const Point3f corner = own(brick[k]);
      profile.push_back({Along(base, corner, third), Along(base, corner, second)});
    }
    GraphicFunc::AddExtrude(hoxExtrude(std::move(profile), {0, 0}, At(base), At(top), kSolidStyle));
  }
}

template <class Table>
void DrawSolidMembers(CDrawing& drawer, const CPDataSS& store, const Table& members, int layer, int floor) {
  drawer.SetLayer(layer);
  for (const auto& [id, member] : members)
    if (member.floor == floor && member.solid) DrawSolidElements(store, member, *member.solid);
}

}  // namespace

void CDrawingSolid::Draw() {
  const CPDataSS* store = DiagramStore();
  if (!store) return;
  for (int floor : ModuleDiagramSettings().floors) {
    DrawSolidMembers(*this, *store, store->beams, kBeamLayer, floor);
    DrawSolidMembers(*this, *store, store->columns, kColumnLayer, floor);
    DrawSolidMembers(*this, *store, store->walls, kWallLayer, floor);
  }
}

}  // namespace PreModelGraph
