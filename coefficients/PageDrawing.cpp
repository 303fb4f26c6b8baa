/*
 * Draws a page's floor afresh and writes labels into the drawing. DrawPageFloor comes first: it
 * reads the floor, clears the old model and leaves the database open for what follows. Label
 * layers are then renewed and texts added. Bar labels work from end points the caller supplies,
 * while wall labels look the panel up by its number on the floor read last.
 */
#include "coefficients/PageDrawing.h"

#include "building/ModelRelationData.h"
#include "building/PlanDrawing.h"
#include "host/Color.h"
#include "host/GraphicFunc.h"
#include "host/Layer.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"

namespace kvq::coefficients {

namespace {

constexpr int kAlignStanding = 17;
constexpr int kAlignWallSpatial = 4;
constexpr double kSpatialWidthFactor = 0.7;

hoxLayer LayerOf(const LayerSpec& spec) {
  hoxLayer layer;
  layer.SetName(spec.name);
  layer.SetColor(hoxColor::ColorCFG[spec.colour]);
  return layer;
}

geVector3d AxisVector(const MemberFrame& frame, int k) {
  const float* axis = frame.Axis(k);
  return geVector3d(axis[0], axis[1], axis[2]);
}

}  // namespace

int DrawPageFloor(int n, int joints3D) {
  const int mode = CurrentSpecDrawMode();
  GraphicFunc::SetQ3dRendMode(mode == kPlanMode ? kPlanRender : kSpatialRender);
  Get()->ReadFlr(kvq::services::NaturalFloorStandard(n));
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  // A mode that is neither plan nor 3D draws nothing, so the view stays cleared, with the database
  // open all the same.
  if (mode == kPlanMode) {
    DrawPlan(n, qotPlanDrawMode(kPlanDrawPredefined), 0);
    Get()->ReloadSectsAndFlr();
    GraphicFunc::SetCurrentTextStyle(L"Standard");
  } else if (mode == kSpatialMode) {
    DrawFloor3D(-n, joints3D);
  }
  return mode;
}

void RenewLayer(const LayerSpec& spec) {
  // Deleting first takes the labels of the previous drawing away, so they do not pile up under the
  // new ones.
  GraphicFunc::DeleteLayer(spec.name, 1);
  GraphicFunc::AddLayer(LayerOf(spec), 1);
}

void SpatialBarText(const std::wstring& text, const float a[3], const float b[3], double height) {
  MemberFrame frame;
  MemberLocalFrame(a[0], a[1], a[2], b[0], b[1], b[2], 0, 0, 0, 0, frame, 0);
  // The text sits at the midpoint: ends (0, 0, 0) and (6000, 0, 3000) put it at (3000, 0, 1500).
  GraphicFunc::AddText(text.c_str(), gePoint3d((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2), nullptr,
                       kAlignStanding, height, 0, kSpatialWidthFactor, AxisVector(frame, 1), AxisVector(frame, 2));
}

void SpatialWallText(const std::wstring& text, int n, double height) {
  WallQuad3D quad, opening;
  int centre = 0, hasOpening = 0;
  float xC = 0, yC = 0, zTop = 0;
  // The quad is used only after this call succeeds.
  if (!GetWallQuad3D(0, n, quad, centre, xC, yC, zTop, hasOpening, opening)) return;
  float x = 0, y = 0, z = 0;
  quad.Centre(x, y, z);
  MemberFrame frame;
  quad.LocalFrame(frame);
  GraphicFunc::AddText(text.c_str(), gePoint3d(x, y, z), nullptr, kAlignWallSpatial, height, 0, kSpatialWidthFactor,
                       AxisVector(frame, 1), AxisVector(frame, 2));
}

}  // namespace kvq::coefficients
