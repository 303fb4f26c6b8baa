// The current floor drawn in 3D on the six 3D model layers, every entity tagged with its member.
#include "building/ModelRelationData.h"
#include "host/GraphicFunc.h"
#include "specdef/view3d/FloorGeometry.h"
#include "specdef/view3d/View3D.h"

using namespace kvq::specdef;

namespace {

struct ModelLayer {
  const wchar_t* name;
  int colour;  // entry of hoxColor::ColorCFG
};

constexpr ModelLayer kWallLayer{L"VORN_3DMOD_WALL", 10};
constexpr ModelLayer kHoleLayer{L"VORN_3DMOD_HOLE", 9};
constexpr ModelLayer kBeamLayer{L"VORN_3DMOD_BEAM", 11};
constexpr ModelLayer kColumnLayer{L"VORN_3DMOD_COLM", 14};
constexpr ModelLayer kBraceLayer{L"VORN_3DMOD_BRAC", 13};
constexpr ModelLayer kNodeLayer{L"VORN_3DMOD_NODE", 15};
constexpr ModelLayer kModelLayers[] = {kWallLayer, kHoleLayer, kBeamLayer, kColumnLayer, kBraceLayer, kNodeLayer};

// The "QOTAR" data each entity gets: the member kind and host id as 32-bit integers.
class MemberTag {
 public:
  void Set(int kind, int hostId) { dict_.SetXDataset(kQotarSet, {kind, hostId}); }
  void Attach(hoxEntityId entity) const { GraphicFunc::SetXDataDictAt(entity, dict_); }

 private:
  hoxXDataDict dict_;
};

void Line(Vec3 a, Vec3 b, const MemberTag& tag) {
  hoxEntityId id = 0;
  if (GraphicFunc::AddLine3d(a.x, a.y, a.z, b.x, b.y, b.z, &id) == 0) tag.Attach(id);
}

// The four edges of a panel; on an arc wall the bottom and top edges are horizontal arcs about the
// centre at the panel's bottom and top elevations.
void DrawPanelEdges(const WallQuad3D& quad, const gePoint2d* centre, float bottom, float top, const MemberTag& tag) {
  for (int k = 0; k < 4; ++k) {
    const Vec3 from = CornerOf(quad, k), to = CornerOf(quad, (k + 1) % 4);
    if (centre && (k == 0 || k == 2)) {
      hoxEntityId id = 0;
      const geArc2d arc(gePoint2d(from.x, from.y), gePoint2d(to.x, to.y), *centre);
      if (GraphicFunc::AddArc3d(arc, k == 0 ? bottom : top, &id) == 0) tag.Attach(id);
    } else {
      Line(from, to, tag);
    }
  }
}

void DrawBeams(int selector, MemberTag& tag) {
  GraphicFunc::SetCurrentLayer(kBeamLayer.name);
  const auto& beams = Get()->beams;
  for (int b = 1; b <= static_cast<int>(beams.size()); ++b) {
    Vec3 i, j, c;
    int centre = 0;
    if (!GetBeamEnds3D(selector, b, i.x, i.y, i.z, j.x, j.y, j.z, c.x, c.y, c.z, centre)) continue;
    tag.Set(kBeamKind, beams[b - 1].id);
    if (centre == 0) {
      Line(i, j, tag);
      continue;
    }
    MemberFrame frame;
    MemberLocalFrame(i.x, i.y, i.z, j.x, j.y, j.z, centre, c.x, c.y, c.z, frame, 0);
    const Vec3 normal = AxisOf(frame, 2);
    hoxEntityId id = 0;
    const geArc2d arc(gePoint2d(i.x, i.y), gePoint2d(j.x, j.y), gePoint2d(c.x, c.y));
    if (GraphicFunc::AddArc3d(arc, c.z, normal.x, normal.y, normal.z, &id) == 0) tag.Attach(id);
  }
}

void DrawColumns(int selector, MemberTag& tag) {
  GraphicFunc::SetCurrentLayer(kColumnLayer.name);
  const auto& columns = Get()->columns;
  for (int n = 1; n <= static_cast<int>(columns.size()); ++n) {
    Vec3 top, bottom;
    if (!GetColumnEnds3D(selector, n, top.x, top.y, top.z, bottom.x, bottom.y, bottom.z)) continue;
    tag.Set(kColumnKind, columns[n - 1].id);
    Line(top, bottom, tag);
  }
}

void DrawBraces(int selector, MemberTag& tag) {
  GraphicFunc::SetCurrentLayer(kBraceLayer.name);
  const auto& braces = Get()->braces;
  for (int n = 1; n <= static_cast<int>(braces.size()); ++n) {
    Vec3 i, j;
    if (!GetBraceEnds3D(selector, n, i.x, i.y, i.z, j.x, j.y, j.z)) continue;
    tag.Set(kBraceKind, braces[n - 1].id);
    Line(i, j, tag);
  }
}

void DrawWalls(int selector, MemberTag& tag) {
  const auto& walls = Get()->walls;
  for (int n = 1; n <= static_cast<int>(walls.size()); ++n) {
    tag.Set(kWallKind, walls[n - 1].id);
    GraphicFunc::SetCurrentLayer(kWallLayer.name);
    WallQuad3D panel, opening;
    int centreJoint = 0, hasOpening = 0;
    float xC = 0, yC = 0, topI = 0;
    if (!GetWallQuad3D(selector, n, panel, centreJoint, xC, yC, topI, hasOpening, opening)) continue;
    const gePoint2d centre(xC, yC);
    const gePoint2d* arcCentre = centreJoint != 0 ? &centre : nullptr;
    DrawPanelEdges(panel, arcCentre, panel.Corner(0)[2], topI, tag);
    if (!hasOpening) continue;
    GraphicFunc::SetCurrentLayer(kHoleLayer.name);
    DrawPanelEdges(opening, arcCentre, opening.Corner(0)[2], opening.Corner(3)[2], tag);
  }
}

void DrawNodes(int selector, MemberTag& tag) {
  GraphicFunc::SetCurrentLayer(kNodeLayer.name);
  const auto& joints = Get()->joints;
  for (int n = 1; n <= static_cast<int>(joints.size()); ++n) {
    Vec3 p;
    if (!GetNodePos3D(selector, n, p.x, p.y, p.z)) continue;
    tag.Set(kNodeKind, joints[n - 1].id);
    hoxEntityId id = 0;
    if (GraphicFunc::AddPoint3d(p.x, p.y, p.z, &id) == 0) tag.Attach(id);
  }
}

}  // namespace

void CreateModelLayers3D() {
  for (const ModelLayer& wanted : kModelLayers) {
    hoxLayer layer;
    if (GraphicFunc::GetLayerByName(wanted.name, layer) == 0) continue;
    layer.SetName(wanted.name);
    layer.SetColor(hoxColor::ColorCFG[wanted.colour]);
    GraphicFunc::SetLayer(layer, 1);
  }
}

void DrawFloor3D(int floorSelector, int drawNodes) {
  CreateModelLayers3D();
  if (!ResolveFloorSelector(floorSelector)) return;
  // Members and nodes all stand at the height the selector gives, so that the nodes the engineer
  // picks lie on the members they join.
  MemberTag tag;
  DrawBeams(floorSelector, tag);
  DrawColumns(floorSelector, tag);
  DrawBraces(floorSelector, tag);
  DrawWalls(floorSelector, tag);
  if (drawNodes != 0) DrawNodes(floorSelector, tag);
}
