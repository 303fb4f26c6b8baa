// The hover tip of the 3D diagram: the loads of the node, beam segment, column or wall whose tagged
// entity lies under the cursor, by load case. Braces, labels, meshes and untagged entities give no
// tip, nor does a number the store does not hold.
#include "diagrams/DiagramPanel.h"
#include "diagrams/DiagramState.h"
#include "diagrams/EntityTags.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"

#include <cmath>

namespace kvq::diagrams {

namespace {

constexpr int kPlanLength = 1;
constexpr int kSpatialLength = 0;

CString CaseName(const LoadCaseNames& names, int loadCase) {
  const auto name = names.find(loadCase);
  return name == names.end() ? CString() : name->second;
}

void NodeLoads(const CPJD& node, const LoadCaseNames& names, CString& tip) {
  for (const auto& [loadCase, load] : node.loads) {
    if (!load) continue;
    const auto& f = load->components;
    tip.AppendFormat(L"%s:fx:%.2f fy:%.2f fz:%.2f mx:%.2f my:%.2f mz:%.2f\n",
                     static_cast<const wchar_t*>(CaseName(names, loadCase)), f[0], f[1], f[2], f[3], f[4], f[5]);
  }
}

// Each load: its case, then its (position, value) points.
void BarLoads(const kvq::model::LineLoadList& loads, const LoadCaseNames& names, CString& tip) {
  for (const auto& [loadCase, load] : loads) {
    if (!load) continue;
    tip.AppendFormat(L"%s:", static_cast<const wchar_t*>(CaseName(names, loadCase)));
    for (int k = 0; k < load->UsedPoints(); ++k)
      tip.AppendFormat(L"%.2f,%.2f ", load->points[k][CPLoadLn::kPosition], load->points[k][CPLoadLn::kValue]);
    tip += L"\n";
  }
}

// A point load along the wall's grid line: its distance (m) from the wall's first corner.
double PointLoadPlace(const CPDataSS& store, const CPWA& wall, const CPWG& line, const CPLoadLn& load) {
  const Point3f corner = store.GetNodeCoord(wall.corners[kvq::model::kBottomI]);
  const Point3f start = store.GetNodeCoord(line.nodeI);
  const double along = std::hypot(start.x - corner.x, start.y - corner.y) * 0.001;
  const double position = load.points[0][CPLoadLn::kPosition];
  return position >= 0 ? along + position : along - position * line.Length(kSpatialLength) * 0.001;
}

// A distributed load along the grid line, as the height of the rectangle of the same resultant over
// the wall's plan length.
double EvenHeight(const CPWG& line, const CPLoadLn& load, double wallLength) {
  const double lineLength = line.Length(kPlanLength);
  const auto at = [&](int k) {
    const double position = load.points[k][CPLoadLn::kPosition];
    return position < 0 ? -position * lineLength : position * 1000.0;
  };
  double resultant = 0;
  for (int k = 0; k + 1 < load.UsedPoints(); ++k)
    resultant +=
        (load.points[k][CPLoadLn::kValue] + load.points[k + 1][CPLoadLn::kValue]) * std::fabs(at(k + 1) - at(k)) * 0.5;
  return resultant / wallLength;
}

void WallLoads(const CPDataSS& store, const CPWA& wall, const LoadCaseNames& names, CString& tip) {
  const double wallLength = wall.PlanLength();
  for (const auto& [lineId, loads] : wall.lineLoads) {
    const CPWG* line = store.FindGridLine(lineId);
    for (const auto& [loadCase, load] : loads) {
      if (line && load) {
        const CString caseName = CaseName(names, loadCase);
        const wchar_t* name = caseName;
        if (load->distribution == kvq::model::kConcentratedForce)
          tip.AppendFormat(L"%s:%.2f,%.2f", name, PointLoadPlace(store, wall, *line, *load),
                           load->points[0][CPLoadLn::kValue]);
        else if (load->distribution == kvq::model::kDistributedForce) {
          const double height = EvenHeight(*line, *load, wallLength);
          tip.AppendFormat(L"%s:0,%.2f -1,%.2f", name, height, height);
        }
      }
      tip += L"\n";
    }
  }
}

}  // namespace

void ShowDiagramTip(hoxXDataDict& data, CString& tip) {
  LoadCaseNames& names = DiagramTipCaseNames();
  if (names.empty()) FillBuiltInCaseNames(names, BuiltInCaseSet::kTip);
  const CPDataSS* store = DiagramStore();
  if (store) NameProjectCases(store->loads.usedCases, names);
  tip = CString();
  const hoxXDataArray* tag = data.GetXDataset(kDiagramTagSet);
  if (!tag || !store) return;
  const int kind = tag->at(0).I32();
  const int32_t number = tag->at(1).I32();
  if (kind == kTagNode) {
    if (const CPJD* node = store->FindNode(number)) NodeLoads(*node, names, tip);
  } else if (kind == kTagBeam) {
    if (const CPBeamEle* segment = store->beamElements.Find(number)) BarLoads(segment->lineLoads, names, tip);
  } else if (kind == kTagColumn) {
    if (const CPCL* column = store->columns.Find(number)) BarLoads(column->lineLoads, names, tip);
  } else if (kind == kTagWall) {
    if (const CPWA* wall = store->walls.Find(number)) WallLoads(*store, *wall, names, tip);
  }
  if (!tip.IsEmpty()) tip = LoadResString(kStrTipLoadsHead) + tip;
}

}  // namespace kvq::diagrams
