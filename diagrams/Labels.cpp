// The labels of the 3D line diagram: per object kind, the lines its label switches ask for, on the
// kind's text layer; the layer current before comes back afterwards, and an empty label draws
// nothing and changes no layer.
#include "diagrams/BarMembers.h"
#include "diagrams/DiagramTexts.h"
#include "diagrams/LineGeometry.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/SectionLabel.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "specdef/SpecDef.h"

#include <cmath>

namespace kvq::diagrams {

namespace {

constexpr double kNodeTextHeight = 60;
constexpr double kMemberTextHeight = 200;
// Gravity totals of a node below this magnitude are not shown.
constexpr double kShownGravity = 0.0001;
// A node's spring is listed from this magnitude on.
constexpr double kListedSpring = 0.001;

CString IdLine(const CPObj& object) {
  CString line;
  line.Format(L"%d(%d)", object.id, object.numberOnFloor);
  return line;
}

// The identifiers and the section of a bar, by the bar kind's identifier switch.
LabelLines BarLines(const LineScene& scene, const CPBar& bar, DiagramSwitch idSwitch) {
  LabelLines lines;
  if (scene.On(idSwitch)) lines.Add(IdLine(bar));
  if (scene.On(kShowSections)) lines.Add(SectionLabelText(bar).c_str());
  return lines;
}

// The summary of a link property as a label shows it.
CString LinkText(const SpecialDefine::SNLProp& link) {
  CString text;
  NLPropSummaryText(link, text);
  return text;
}

// Makes the layer current, adds the text and makes the layer current before again.
template <class AddText>
void OnTextLayer(const LineScene& scene, int layer, AddText add) {
  const CurrentLayerKeeper keeper;
  scene.SetLayer(layer);
  add();
}

// The label text at the bar's middle: between its offset ends, or half-way along the plan arc of
// its nodes' stored positions at the height of node i. The text stands in the plane of the second
// local axis (the reversed one, or its upward one when that points down) and runs along the bar.
void PlaceMemberLabel(const LineScene& scene, const CPBar& bar, const CString& text) {
  const int32_t i = bar.NodeI(), j = bar.NodeJ();
  gePoint3d at;
  const CPJD* centre = bar.ArcCentreNode() != 0 ? scene.store.FindNode(bar.ArcCentreNode()) : nullptr;
  const CPJD* nodeI = scene.store.FindNode(i);
  const CPJD* nodeJ = scene.store.FindNode(j);
  if (centre && nodeI && nodeJ) {
    const gePoint2d middle =
        geArc2d(Plan(nodeI->Position()), Plan(nodeJ->Position()), Plan(centre->Position())).PointAt(0.5);
    at = {middle.x, middle.y, nodeI->z};
  } else {
    const Point3f endI = Moved(scene.store.GetNodeCoord(i), bar.endOffsetI);
    const Point3f endJ = Moved(scene.store.GetNodeCoord(j), bar.endOffsetJ);
    at = {(double(endI.x) + endJ.x) / 2, (double(endI.y) + endJ.y) / 2, (double(endI.z) + endJ.z) / 2};
  }
  kvq::model::Axis3f axis1{}, axis2{}, axis3{};
  bar.GetLocalAxes(axis1, axis2, axis3);
  geVector3d normal = Vector(axis2) * -1.0;
  if (normal.z < 0) normal = normal * -1.0;
  AddSpatialText(text, at, kMemberTextCode, kMemberTextHeight, normal, Vector(axis1));
}

void DrawBarLabel(const LineScene& scene, const CPBar& bar, int layer, const LabelLines& lines) {
  const CString text = lines.Finished();
  if (text.IsEmpty()) return;
  OnTextLayer(scene, layer, [&] { PlaceMemberLabel(scene, bar, text); });
}

// The plane of a wall's label: normal and direction. The first three corners give it; when they lie
// on one line, the upright plane through the first two corners, and when those two coincide or lie
// one above the other, the horizontal plane along x.
struct TextPlane {
  geVector3d normal;
  geVector3d direction;
};

TextPlane WallTextPlane(const gePoint3d& c1, const gePoint3d& c2, const gePoint3d& c3) {
  constexpr double kParallel = 1e-9;
  geVector3d u(c1, c2), w(c2, c3);
  u.Normalize();
  w.Normalize();
  geVector3d normal = u.CrossProduct(w);
  if (normal.Length() > kParallel) {
    normal.Normalize();
    return {normal, u};
  }
  normal = u.CrossProduct(kTextUp);
  if (normal.Length() > kParallel) {
    normal.Normalize();
    return {normal, u};
  }
  return {kTextUp, kTextAlongX};
}

// The node's link property, else its restrained and sprung degrees of freedom when it has a
// restraint record, else nothing.
void AddNodeLinkLine(const LineScene& scene, const CPJD& node, LabelLines& lines) {
  if (const SpecialDefine::SNLProp* link = scene.store.nodeLinks.Find(node.id)) {
    lines.Add(LinkText(*link));
    return;
  }
  const auto restraint = scene.store.nodeConstraints.find(node.id);
  if (restraint == scene.store.nodeConstraints.end()) return;
  kvq::model::DofValues springs{};
  if (const auto found = scene.store.nodeSprings.find(node.id); found != scene.store.nodeSprings.end())
    springs = found->second;
  std::array<bool, 6> listed{};
  for (int dof = 0; dof < 6; ++dof)
    listed[dof] = restraint->second[2 + dof] != 0 || std::fabs(springs[dof]) >= kListedSpring;
  lines.Add(DofListText(listed, springs, false));
}

}  // namespace

void DrawBeamLabel(const LineScene& scene, const CPBE& beam) {
  DrawBarLabel(scene, beam, kBeamLabelLayer, BarLines(scene, beam, kShowBeamIds));
}

void DrawColumnLabel(const LineScene& scene, const CPCL& column) {
  LabelLines lines = BarLines(scene, column, kShowColumnIds);
  if (scene.On(kShowColumnLengthCoefs)) {
    CString coefficients;
    coefficients.Format(L"%.2f,%.2f\\P%.2f,%.2f", column.muX, column.muY, column.muX2, column.muY2);
    lines.Add(coefficients);
  }
  DrawBarLabel(scene, column, kColumnLabelLayer, lines);
}

void DrawBraceLabel(const LineScene& scene, const CPBR& brace) {
  LabelLines lines = BarLines(scene, brace, kShowBraceIds);
  SpecialDefine::SNLProp link;
  if (scene.On(kShowLinkProps) && IsLinkBrace(brace) && GetSNLProp(brace.hostEntityId, link)) {
    const CString text = LinkText(link);
    if (!text.IsEmpty()) lines.Add(text);
  }
  DrawBarLabel(scene, brace, kBraceLabelLayer, lines);
}

void DrawWallLabel(const LineScene& scene, const CPWA& wall) {
  if (!scene.On(kShowWallIds)) return;
  if (FirstMissingNode(scene.store, {wall.corners[0], wall.corners[1], wall.corners[2], wall.corners[3]})) return;
  std::array<gePoint3d, 4> c;
  for (int k = 0; k < 4; ++k) c[k] = At(scene.store.GetNodeCoord(wall.corners[k]));
  const gePoint3d at((c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4,
                     (c[0].z + c[1].z + c[2].z + c[3].z) / 4);
  const TextPlane plane = WallTextPlane(c[0], c[1], c[2]);
  LabelLines lines;
  lines.Add(IdLine(wall));
  OnTextLayer(scene, kWallLabelLayer, [&] {
    AddSpatialText(lines.Finished(), at, kMemberTextCode, kMemberTextHeight, plane.normal, plane.direction);
  });
}

void DrawNodeLabel(const LineScene& scene, const CPJD& node) {
  LabelLines lines;
  if (scene.On(kShowNodeIds)) lines.Add(IdLine(node));
  if (scene.On(kShowNodeMass) &&
      (std::fabs(node.deadTotal) > kShownGravity || std::fabs(node.liveTotal) > kShownGravity ||
       std::fabs(node.liveMassTotal) > kShownGravity)) {
    CString totals;
    totals.Format(L"%.2f,%.2f", node.deadTotal, node.liveTotal);
    lines.Add(totals);
  }
  if (scene.On(kShowLinkProps)) AddNodeLinkLine(scene, node, lines);
  const CString text = lines.Finished();
  if (text.IsEmpty()) return;
  OnTextLayer(scene, kNodeLabelLayer, [&] {
    AddSpatialText(text, At(scene.store.GetNodeCoord(node.id)), kNodeTextCode, kNodeTextHeight, kTextUp, kTextAlongX);
  });
}

}  // namespace kvq::diagrams
