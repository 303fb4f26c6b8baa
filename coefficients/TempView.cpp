// The temperature page's view: the current natural floor in plan or 3D with the store's
// temperatures and fire protection beside its members, the gradients of the case shown, the
// section factors of steel members and the members' local axes, each on its own layer.
#include "coefficients/PageViewCodes.h"
#include "coefficients/Coefficients.h"
#include "coefficients/SectionFactors.h"
#include "coefficients/TempLabelPlace.h"
#include "coefficients/TempLabels.h"
#include "coefficients/TempPage.h"

#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/MemberKinds.h"
#include "building/Parameters.h"
#include "building/PlanDrawing.h"
#include "building/WepModel.h"
#include "host/Color.h"
#include "host/GraphicFunc.h"
#include "host/XData.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/Format.h"

#include <cstdlib>
#include <vector>

using namespace TemperatureLoad;

namespace kvq::coefficients {

namespace {

constexpr int kAllMembers = 0;
constexpr int kTemperatureParameter = 113;
constexpr wchar_t kTempLayer[] = L"VORN_TEMP";
constexpr wchar_t kGradLayer[] = L"VORN_TEMP_GRAD";
constexpr wchar_t kFactorLayer[] = L"VORN_FI";
constexpr wchar_t kAxesLayer[] = L"VORN_LCS";
// Entries of the configured colour table (byte offsets 60, 52, 56 and 40 of the host's table).
constexpr int kColourDefault = 15;
constexpr int kColourElastic3 = 13;
constexpr int kColourElastic6 = 14;
constexpr int kColourFactor = 10;
constexpr double kMarkerRadius = 400;
constexpr double kSlabTextPlan = 350;
constexpr double kSlabTextSpatial = 250;
constexpr double kSlabLabelRise = 500;
constexpr double kSpatialWidth = 0.7;
constexpr int kAlignCentred = 33;
constexpr int kHollowKindWithTopFlange = 3;
constexpr int kBeamParameter = 2006;
constexpr int kColumnParameter = 2007;
constexpr int kBraceParameter = 2008;

void SetRenderMode(int mode) { GraphicFunc::SetQ3dRendMode(mode == kPlanMode ? kPlanRender : kSpatialRender); }

// The kind and index on the current floor of a stored member id; false when the current floor
// does not hold it.
bool MemberOnCurrentFloor(std::int32_t id, int& kind, int& index) {
  // The index counts within the member's own standard floor, so it is usable only if that is the
  // floor loaded in the host. Otherwise it would pick a different member of the current floor.
  int standard = 0;
  if (kvqGetGJById(id, &standard, &kind, &index) != 1) return false;
  const ModelRelationData& host = *Get();
  return host.currentFloor && standard == *host.currentFloor;
}

void AddLayerIfMissing(const wchar_t* name) {
  hoxLayer layer;
  // A result of 0 means the layer was found, and it is then left as it is.
  if (GraphicFunc::GetLayerByName(name, layer) == 0) return;
  layer.SetName(name);
  GraphicFunc::AddLayer(layer, 1);
}

// Empties the layer and makes it current.
void RenewLayer(const wchar_t* name) {
  // The layer must exist before it can be made current, and what is drawn next goes onto it.
  // Callers therefore call this just before they add their texts.
  AddLayerIfMissing(name);
  GraphicFunc::DelEntitiesOnLayer(name);
  GraphicFunc::SetCurrentLayer(name);
}

// The data holds the kind code and then the member id, the pair by which a picked marker is
// recognised as its slab.
hoxXDataDict SlabData(std::int32_t id) {
  hoxXDataDict data;
  data.SetXDataset(kQotarSet, hoxXDataArray{hoxXData(static_cast<int>(kSlabKind)), hoxXData(static_cast<int>(id))});
  return data;
}

void Tag(int added, hoxEntityId id, const hoxXDataDict& data) {
  // The entity id is meaningful only after a successful add, which returns 0; tagging after a
  // failed one could hit the entity added before it.
  if (added == 0) GraphicFunc::SetXDataDictAt(id, data);
}

// A room's thickness: a hollow slab's depth where the room is one.
int RoomThickness(int room) {
  int thickness = 0;
  kvqGetRoomThick(room, &thickness);
  std::int32_t hollow[20] = {};
  kvqGetHollowSlabFromRoom(room, hollow);
  // A hollow slab replaces the plain thickness by a sum. With kind 3 and entries 1, 6 and 7
  // holding 200, 50 and 60 the result is 310; for other kinds entry 3 takes the place of entry 1.
  if (hollow[0] > 0)
    thickness = (hollow[0] == kHollowKindWithTopFlange ? hollow[1] : hollow[3]) + hollow[6] + hollow[7];
  return thickness;
}

struct SlabMarker {
  int colour = kColourDefault;
  std::wstring text;
};

SlabMarker MarkerOf(int room, std::int32_t id) {
  SpecialDefine::SSlab record;
  GetSSlab(id, record);
  // The last digit selects the case and the digits before it can carry a thickness: 1201 shows
  // 120, while 1202 shows the room's own thickness. The sign is dropped, so -1201 reads like 1201.
  const int code = std::abs(static_cast<int>(record.slabKindCode));
  switch (code % 10) {
    case 1: return {kColourDefault, kvq::FormatWide(L"%d", code / 10)};
    case 2: return {kColourDefault, kvq::FormatWide(L"%d", RoomThickness(room))};
    case 3: return {kColourElastic3, kvq::FormatWide(L"%d", RoomThickness(room))};
    case 4: return {kColourElastic6, kvq::FormatWide(L"%d", RoomThickness(room))};
    default: return {kColourDefault, L"0"};
  }
}

// The slab's centre and plane in 3D; false without an outline.
bool SlabPlace(int room, gePoint3d& centre, geVector3d& first, geVector3d& second, geVector3d& normal) {
  int count = 0;
  std::vector<float> points;
  MemberFrame frame;
  // An outline without points is refused as well, since it has no centroid.
  if (!GetSlabOutline3D(0, room, count, points, frame) || count == 0) return false;
  float x = 0, y = 0, z = 0;
  PointsCentroid(count, points.data(), x, y, z);
  centre = gePoint3d(x, y, z);
  const float *a1 = frame.Axis(1), *a2 = frame.Axis(2), *a3 = frame.Axis(3);
  first = geVector3d(a1[0], a1[1], a1[2]);
  second = geVector3d(a2[0], a2[1], a2[2]);
  normal = geVector3d(a3[0], a3[1], a3[2]);
  return true;
}

// Draws a circle and a number at the room's centre and tags both with the slab's id, so picking
// either one leads to the slab.
void DrawSlabMarker(int room, int mode) {
  std::int32_t id = 0;
  kvqGetRoomId(room, &id);
  const SlabMarker marker = MarkerOf(room, id);
  const hoxXDataDict data = SlabData(id);
  hoxEntityId entity = 0;
  if (mode == kPlanMode) {
    double x = 0, y = 0;
    kvqGetRoomCenter(room, &x, &y);
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[marker.colour]);
    Tag(GraphicFunc::AddCircle2d(x, y, kMarkerRadius, &entity), entity, data);
    // Only the circle carries the marker's colour; the number goes back to the default colour.
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kColourDefault]);
    Tag(GraphicFunc::AddText(marker.text.c_str(), gePoint2d(x, y), &entity, kAlignCentred, kSlabTextPlan), entity,
        data);
  } else if (mode == kSpatialMode) {
    gePoint3d centre;
    geVector3d first, second, normal;
    // This return comes before the first colour override, so there is none left to clear.
    if (!SlabPlace(room, centre, first, second, normal)) return;
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[marker.colour]);
    Tag(GraphicFunc::AddCircle3d(centre, kMarkerRadius, normal, &entity), entity, data);
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kColourDefault]);
    Tag(GraphicFunc::AddText(marker.text.c_str(), centre, &entity, kAlignCentred, kSlabTextSpatial, 0, kSpatialWidth,
                             first, second),
        entity, data);
  }
  GraphicFunc::ClearOverrideColor();
}

void DrawSlabGradLabel(int room, int mode, const std::wstring& text) {
  if (mode == kPlanMode) {
    double x = 0, y = 0;
    kvqGetRoomCenter(room, &x, &y);
    // The label is placed 500 above the centre because the marker's circle, of radius 400, already
    // holds the thickness there.
    GraphicFunc::AddText(text.c_str(), gePoint2d(x, y + kSlabLabelRise), nullptr, kAlignCentred, kSlabTextPlan);
  } else if (mode == kSpatialMode) {
    gePoint3d centre;
    geVector3d first, second, normal;
    if (SlabPlace(room, centre, first, second, normal))
      GraphicFunc::AddText(text.c_str(), centre, nullptr, kAlignCentred, kSlabTextSpatial, 0, kSpatialWidth, first,
                           second);
  }
}

// The room (from 1) of the current floor with that id; 0 none.
int RoomOfId(std::int32_t id) {
  // Slab labels are placed by room number but gradients are stored by member id, so the rooms are
  // searched in turn. An id the floor lacks gives 0, and the caller skips it.
  for (int room = 1; room <= Get()->roomCount; ++room) {
    std::int32_t roomId = 0;
    kvqGetRoomId(room, &roomId);
    if (roomId == id) return room;
  }
  return 0;
}

// Writes the section factor with two decimals at each steel column, beam and brace segment of the
// floor record; other materials get nothing. The segment number given to PlaceStyledLabel is used
// there to find the host's record, so both lists must be in the same order.
void DrawFactors(const wepModelFloor& record, int mode) {
  const ModelRelationData& host = *Get();
  const int columnCode = kvqGetPvel(kColumnParameter)->Int();
  // Members are numbered from 1 for the label, while the record's segments count from 0, hence the
  // i - 1.
  for (int i = 1; i <= record.NumColSeg(); ++i) {
    const wepColSect section(record.ColSegAt(i - 1)->record.sect);
    if (section.IsSteel())
      PlaceStyledLabel(host, kColumnKind, record.naturalFloor, i, mode,
                       kvq::FormatWide(L"%.2f", ColumnSectionFactor(section, columnCode)), kFactorLabelStyle);
  }
  // The beam factor takes one more input than the others, whether a slab adjoins the beam, which
  // is looked up for each segment.
  const int beamCode = kvqGetPvel(kBeamParameter)->Int();
  for (int i = 1; i <= record.NumBeamSeg(); ++i) {
    const wepBeamSect section(record.BeamSegAt(i - 1)->record.sect);
    if (section.IsSteel())
      PlaceStyledLabel(host, kBeamKind, record.naturalFloor, i, mode,
                       kvq::FormatWide(L"%.2f", BeamSectionFactor(section, beamCode, BeamHasSlab(record, i))),
                       kFactorLabelStyle);
  }
  // Braces go through the column's factor function, but with the code from their own parameter.
  const int braceCode = kvqGetPvel(kBraceParameter)->Int();
  for (int i = 1; i <= record.NumBraceSeg(); ++i) {
    const wepBraceSect section(record.BraceSegAt(i - 1)->record.sect);
    if (section.IsSteel())
      PlaceStyledLabel(host, kBraceKind, record.naturalFloor, i, mode,
                       kvq::FormatWide(L"%.2f", ColumnSectionFactor(section, braceCode)), kFactorLabelStyle);
  }
}

}  // namespace

// The flag is returned by reference so that commands can set it; RedrawTempView reads it at each
// redraw to restore the axes.
int& ShowLocalAxesFlag() {
  static int flag = 0;
  return flag;
}

int& ShowSectionFactorsFlag() {
  static int flag = 0;
  return flag;
}

int& CurrentGradCase() {
  static int number = 0;
  return number;
}

int TempDrawMode() {
  int mode = 0;
  SwitchDrawMode(2, &mode);
  return mode;
}

void EnterTempPage() {
  // Entering again while the page is open does nothing, so the store is not read again over the
  // values in memory.
  if (CPModuleInterface::IsMode(kModeTemperature)) return;
  CPModuleInterface::SetMode(kModeTemperature);
  wepProjectInfo::Instance().LoadProjectInfo();
  Get()->ReadModel();
  CPModuleInterface::FillFloorCombo(kNaturalFloorList);
  // The model and the store must both be loaded before the redraw, which draws the floor from one
  // and the labels from the other.
  GetTemperatureStore()->LoadTemp();
  RedrawTempView();
}

void UpdateTemperatureParameter() {
  kvqSetPvel(kTemperatureParameter, GetTemperatureStore()->HasTemperatureLoads() ? 1 : 0);
}

void RedrawTempView() {
  const int n = CPModuleInterface::GetCurFloor();
  // Floor 0 means none is current: nothing is cleared or drawn, and the redraw hook is not set.
  if (n == 0) return;
  const int mode = TempDrawMode();
  SetRenderMode(mode);
  GraphicFunc::ClearCurrentMdl();
  GraphicFunc::OpenCurrentDB(1);
  // The standard floor behind natural floor n must be loaded before any label is placed, because
  // members are matched against the host's current floor.
  Get()->ReadFlr(kvq::services::NaturalFloorStandard(n));
  if (mode == kPlanMode) {
    qotPlanDrawMode planMode(kPlanDrawPredefined);
    // Clearing this one option bit keeps the plan's own labels out of the drawing; the other
    // options stay as they were.
    planMode.Settings().options &= static_cast<std::uint16_t>(~qotPlanDrawMode::kPlanLabels);
    DrawPlan(n, planMode, kPlanDrawPredefined);
    // The host's sections and floor are read again after the plan is drawn, before DrawTempLabels
    // takes joints, offsets and section sizes from them.
    Get()->ReloadSectsAndFlr();
  } else if (mode == kSpatialMode) {
    DrawFloor3D(-n, 1);
  }
  DrawTempLabels(n, mode);
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetRedrawFunc(RedrawTempView);
  // Both calls open and close the drawing database themselves, so they come after the close above.
  // Each also removes its layer when its flag is 0.
  ShowLocalAxes(ShowLocalAxesFlag());
  DrawSectionFactorView(ShowSectionFactorsFlag());
}

// Opens no database itself: the caller must have one open, and the floor's model loaded. Two
// passes cover the store, first the members with temperatures and then those with protection
// alone.
void DrawTempLabels(int floor, int drawMode) {
  RenewLayer(kTempLayer);
  const CVornTemp& store = *GetTemperatureStore();
  const ModelRelationData& host = *Get();
  auto place = [&](std::int32_t id, const std::wstring& text) {
    int kind = 0, index = 0;
    if (!text.empty() && MemberOnCurrentFloor(id, kind, index))
      PlaceMemberLabel(host, kind, floor, index, drawMode, text);
  };
  // The keys are ordered by floor and then by id, so the smallest possible id finds the floor's
  // first entry, and the loop ends at the first key of another floor.
  for (auto it = store.memberTemps.lower_bound({floor, INT32_MIN});
       it != store.memberTemps.end() && it->first.first == floor; ++it) {
    const auto protection = store.fireProtection.find(it->first);
    place(it->first.second,
          TempLabelText(&it->second, protection == store.fireProtection.end() ? nullptr : &protection->second));
  }
  for (auto it = store.fireProtection.lower_bound({floor, INT32_MIN});
       it != store.fireProtection.end() && it->first.first == floor; ++it)
    if (!store.memberTemps.contains(it->first)) place(it->first.second, ProtectionLine(it->second));
}

void PlaceMemberLabel(const ModelRelationData& host, int kind, int floor, int memberIndex, int drawMode,
                      const std::wstring& text) {
  PlaceStyledLabel(host, kind, floor, memberIndex, drawMode, text, kTempLabelStyle);
}

// Draws a marker in each room of the floor, then the labels of the chosen case. The markers do not
// depend on the case's values, so rooms without a gradient show one too.
void DrawGradView(int floor, int drawMode) {
  const CVornTemp& store = *GetTemperatureStore();
  const int c = CurrentGradCase();
  // Case numbers start at 1. With 0, or a number beyond the stored cases, only the old labels are
  // removed.
  if (c < 1 || c > static_cast<int>(store.gradCases.size())) {
    GraphicFunc::DelEntitiesOnLayer(kGradLayer);
    return;
  }
  GraphicFunc::OpenCurrentDB(1);
  RenewLayer(kGradLayer);
  // Gradients are filed under a floor key and not under the floor number that DrawTempLabels
  // searches with, so the number is converted first.
  const std::int32_t key = kvq::services::NaturalFloorKey(floor);
  const ModelRelationData& host = *Get();
  for (int room = 1; room <= host.roomCount; ++room) DrawSlabMarker(room, drawMode);
  const TempGradCase& gradCase = store.gradCases[static_cast<std::size_t>(c - 1)];
  for (auto it = gradCase.values.lower_bound({key, INT32_MIN}); it != gradCase.values.end() && it->first.first == key;
       ++it) {
    const std::wstring text = GradLabelText(it->second);
    int kind = 0, index = 0;
    if (text.empty() || !MemberOnCurrentFloor(it->first.second, kind, index)) continue;
    if (kind == kSlabKind) {
      // Slabs need the room number, not the index found above; room 0 means no match and draws
      // nothing.
      if (const int room = RoomOfId(it->first.second)) DrawSlabGradLabel(room, drawMode, text);
    } else {
      PlaceStyledLabel(host, kind, floor, index, drawMode, text, kGradLabelStyle);
    }
  }
  GraphicFunc::CloseCurrentDB();
}

void DrawSectionFactorView(int on) {
  const int n = CPModuleInterface::GetCurFloor();
  // Without a current floor even switching off does nothing, unlike ShowLocalAxes, which removes
  // its layer first.
  if (n == 0) return;
  if (!on) {
    GraphicFunc::DeleteLayer(kFactorLayer, 1);
    return;
  }
  AddLayerIfMissing(kFactorLayer);
  GraphicFunc::SetCurrentLayer(kFactorLayer);
  const int mode = TempDrawMode();
  SetRenderMode(mode);
  GraphicFunc::OpenCurrentDB(1);
  GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kColourFactor]);
  // Natural floors count from 1 and the project's records from 0. If there is no record nothing is
  // written, but the colour and the database are still released below.
  if (wepModelFloor* record = wepProjectInfo::Instance().FloorAt(n - 1)) DrawFactors(*record, mode);
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::CloseCurrentDB();
}

void ShowLocalAxes(int on) {
  if (!on) {
    GraphicFunc::DeleteLayer(kAxesLayer, 1);
    return;
  }
  AddLayerIfMissing(kAxesLayer);
  GraphicFunc::SetCurrentLayer(kAxesLayer);
  const int n = CPModuleInterface::GetCurFloor();
  if (n == 0) return;
  const int mode = TempDrawMode();
  SetRenderMode(mode);
  GraphicFunc::OpenCurrentDB(1);
  // The floor is passed negated, as for DrawFloor3D, and the member argument asks for all members.
  DrawMemberLocalAxes(-n, kAllMembers, mode);
  GraphicFunc::CloseCurrentDB();
}

}  // namespace kvq::coefficients
