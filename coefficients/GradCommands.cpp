// The temperature-gradient commands: gradients of picked members and slabs from the gradient
// panel, and the automatic gradients of the members on the outlines of floors and of the roof's
// slabs.
#include "coefficients/Coefficients.h"
#include "coefficients/GradPanels.h"
#include "coefficients/GradRules.h"
#include "coefficients/TempPage.h"

#include "building/KvqRooms.h"
#include "building/MemberKinds.h"
#include "geometry/GeVector.h"
#include "host/GraphicFunc.h"
#include "host/XData.h"
#include "services/FloorGraph.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

using namespace TemperatureLoad;
using namespace kvq::coefficients;

namespace {

// The place of the all-floors button in the automatic dialog's radio group; place 0 is the current
// floor.
constexpr int kAllFloorsChoice = 1;

using Edge = std::pair<std::int32_t, std::int32_t>;

// Makes the case the current one and redraws the view with it. Without a current floor (0) the
// number is still kept, but nothing is drawn.
void ShowCase(int number) {
  CurrentGradCase() = number;
  const int n = CPModuleInterface::GetCurFloor();
  if (n != 0) DrawGradView(n, TempDrawMode());
}

bool TakesGradient(int kind) {
  return kind == kSlabKind || kind == kWallKind || kind == kBraceKind || kind == kColumnKind || kind == kBeamKind;
}

// The pick lets through slabs, walls, braces, columns and beams.
class GradientKinds : public hoxCondition {
 public:
  bool Accepts(const DrawingEntity& entity) const override {
    // Element 0 of the identity set is the member's kind. An entity that has no such set, or an
    // empty one, cannot be picked.
    const hoxXDataArray* identity = entity.xdata.GetXDataset(kQotarSet);
    return identity && identity->size() >= 1 && TakesGradient(identity->at(0).I32());
  }
};

// -d when the outline runs from joint p to joint q, +d when from q to p, none when it has neither.
bool EdgeValue(const std::set<Edge>& edges, std::int32_t p, std::int32_t q, float d, float& value) {
  if (edges.contains({p, q})) {
    value = -d;
    return true;
  }
  if (edges.contains({q, p})) {
    value = d;
    return true;
  }
  // value is left as it was, so a caller may use it only after a true answer.
  return false;
}

// The dialog's case and perimeter values, handed unchanged to the outline functions. gradCase
// counts from 1; 0 means that the case list is empty.
struct OutlineValues {
  int gradCase = 0;
  float d = 0, e = 0;  // perimeter ΔT and its height
};

// The column's axis 3 in plan, from its frame along it from the bottom up (a vertical column's
// axis 3 is +x).
geVector2d ColumnAxis3(int index) {
  float top[3], bottom[3];
  // A column whose ends are not found is treated as a vertical one.
  if (!GetColumnEnds3D(0, index, top[0], top[1], top[2], bottom[0], bottom[1], bottom[2])) return geVector2d(1, 0);
  MemberFrame frame;
  MemberLocalFrame(bottom[0], bottom[1], bottom[2], top[0], top[1], top[2], 0, 0, 0, 0, frame, 0);
  // The height part of axis 3 is dropped, since the outline's edges it is compared with lie in
  // plan.
  return geVector2d(frame.Axis(3)[0], frame.Axis(3)[1]);
}

geVector2d Between(const kvqhost::HostJoint& from, const kvqhost::HostJoint& to) {
  return geVector2d(to.x - from.x, to.y - from.y);
}

// Gives gradients to the columns whose joint lies on the chain. The joints before and after it
// supply the incoming and outgoing edges, and ColumnOutlineGradient turns their angles to axis 3
// into ΔT2 and ΔT3. Columns off the chain are not touched.
void OutlineColumns(CVornTemp& store, std::int32_t key, const std::vector<std::int32_t>& chain,
                    const OutlineValues& values) {
  const ModelRelationData& host = *Get();
  const std::size_t count = chain.size();
  for (std::size_t c = 0; c < host.columns.size(); ++c) {
    const auto at = std::find(chain.begin(), chain.end(), host.columns[c].joint);
    if (at == chain.end()) continue;
    const std::size_t i = static_cast<std::size_t>(at - chain.begin());
    const kvqhost::HostJoint& p = JointRecord(chain[i]);
    // The chain is closed, so neighbours wrap round: with 4 joints and i = 0 the one before is (0
    // + 4 - 1) % 4 = 3. Adding count before subtracting keeps the unsigned index from running
    // below zero.
    const kvqhost::HostJoint& r = JointRecord(chain[(i + count - 1) % count]);
    const kvqhost::HostJoint& s = JointRecord(chain[(i + 1) % count]);
    // Columns are numbered from 1 in this call, while c counts from 0.
    const geVector2d axis = ColumnAxis3(static_cast<int>(c) + 1);
    const ColumnGradient g =
        ColumnOutlineGradient(Between(r, p).DirectionTo(axis), Between(p, s).DirectionTo(axis), values.d);
    // The one perimeter height serves both directions of a column.
    store.SetGradValue(values.gradCase, key, host.columns[c].id, g.dT2, g.dT3, values.e, values.e);
  }
}

// Finds a beam's or wall's two joints through its grid line and sets a gradient only if the
// outline has an edge between them. The value goes in as ΔT3 with its height, and ΔT2 and its
// height are 0.
void OutlineBarsAndWalls(CVornTemp& store, std::int32_t key, const std::set<Edge>& edges,
                         const OutlineValues& values) {
  const ModelRelationData& host = *Get();
  auto onGrid = [&](std::int32_t grid, std::int32_t id) {
    // Grid numbers count from 1, so 0 or a number past the list means no grid line, and the member
    // is passed over.
    if (grid < 1 || static_cast<std::size_t>(grid) > host.grids.size()) return;
    const kvqhost::HostGrid& line = host.grids[static_cast<std::size_t>(grid) - 1];
    float value = 0;
    if (EdgeValue(edges, line.jointI, line.jointJ, values.d, value))
      store.SetGradValue(values.gradCase, key, id, 0, value, 0, values.e);
  };
  for (const kvqhost::HostBeam& beam : host.beams) onGrid(beam.grid, beam.id);
  for (const kvqhost::HostWall& wall : host.walls) onGrid(wall.grid, wall.id);
}

// The outline gradients of natural floor j, whose standard floor is current, and its roof's.
void AutoGradFloor(CVornTemp& store, int j, const OutlineValues& values, float roofValue, float roofHeight) {
  const std::int32_t key = kvq::services::NaturalFloorKey(j);
  std::vector<kvq::services::GraphPoint> points;
  std::vector<kvq::services::GraphSegment> segments;
  CollectFloorGraph(points, segments);
  std::vector<kvq::services::SegmentLoop> loops;
  TraceClosedPolygons(points, segments, kvq::services::kEnclosedFaces, loops, nullptr);
  std::set<Edge> edges;
  for (const kvq::services::SegmentLoop& loop : loops) {
    std::vector<std::int32_t> chain;
    SegmentLoopToNodes(segments, loop, chain);
    if (chain.empty()) continue;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      const Edge edge{chain[i], chain[(i + 1) % chain.size()]};
      // An edge between two loops is met once in each direction. Only the first is kept: after (5,
      // 8) from one loop, (8, 5) from its neighbour is dropped, so the sign of a shared bar
      // follows the loop traced first.
      if (!edges.contains({edge.second, edge.first})) edges.insert(edge);
    }
    // edges grows from loop to loop, so bars of earlier loops are set again with the same value.
    // Columns go by this loop's chain alone, and one standing on two loops is set once for each.
    OutlineBarsAndWalls(store, key, edges, values);
    OutlineColumns(store, key, chain, values);
  }
  // Only the last natural floor carries the roof, so slabs get values there and on no other floor.
  if (j != kvq::services::NaturalFloorCount()) return;
  for (int room = 1; room <= Get()->roomCount; ++room) {
    std::int32_t id = 0;
    kvqGetRoomId(room, &id);
    // The roof value is stored with its sign turned: 15 in the dialog becomes ΔT3 = -15.
    store.SetGradValue(values.gradCase, key, id, 0, -roofValue, 0, roofHeight);
  }
}

}  // namespace

void OnCmdTEMP_SETGRAD() {
  EnterTempPage();
  CVornTemp& store = *GetTemperatureStore();
  CDlgTempGrade& panel = GetTempGradePanel()->m_dlg;
  // The list and the callback must both be in place before Refill, which fills the combo from the
  // one and reports the first case through the other.
  panel.SetCases(&store.gradCases);
  panel.SetCaseChanged(ShowCase);
  panel.Refill();
  ShowTempGradePanel();
  RepeatPicks(L"", [&](const hoxSelection& selection) {
    const std::int32_t key = kvq::services::NaturalFloorKey(CPModuleInterface::GetCurFloor());
    // The controls are read anew for each pick, so the case and values may be changed between
    // picks.
    panel.UpdateData(TRUE);
    bool any = false;
    for (const auto& [kind, id] : PickedMembers(selection)) {
      if (!TakesGradient(kind)) continue;
      any = true;
      store.SetGradValue(panel.SelectedCase(), key, id, panel.m_fValue1, panel.m_fValue2, panel.m_fHeight1,
                         panel.m_fHeight2);
    }
    if (any) DrawGradView(CPModuleInterface::GetCurFloor(), TempDrawMode());
  }, std::make_shared<GradientKinds>());
  CloseTempGradePanel();
  UpdateTemperatureParameter();
}

// Fills one case for the current floor or for all. AutoGradFloor works on the standard floor that
// is read in, so each natural floor's own is read before its outline is traced, and the earlier
// one is read back at the end.
void OnCmdTEMP_AUTOGRAD() {
  EnterTempPage();
  CVornTemp& store = *GetTemperatureStore();
  CDlgTempGradAuto dialog;
  dialog.SetCases(&store.gradCases);
  // Cancelling sets no gradients, but cases added or deleted in the dialog have already changed
  // the store's list.
  if (dialog.DoModal() != IDOK) return;
  const OutlineValues values{dialog.SelectedCase(), dialog.m_fValue1, dialog.m_fHeight1};
  CurrentGradCase() = values.gradCase;
  ModelRelationData& host = *Get();
  // The number itself is copied before the loop reads other floors; 0 means there is none to go
  // back to.
  const int remembered = host.currentFloor ? *host.currentFloor : 0;
  const int n = CPModuleInterface::GetCurFloor();
  for (int j = 1; j <= kvq::services::NaturalFloorCount(); ++j) {
    // For the current floor alone only j == n passes; with n = 0 no floor does.
    if (dialog.m_nFloors != kAllFloorsChoice && j != n) continue;
    host.ReadFlr(kvq::services::NaturalFloorStandard(j));
    AutoGradFloor(store, j, values, dialog.m_fValue2, dialog.m_fHeight2);
  }
  if (remembered != 0) host.ReadFlr(remembered);
  UpdateTemperatureParameter();
  if (n != 0) DrawGradView(n, TempDrawMode());
}
