// The wall design the stand-in of the design library answers: edge members floor by floor, and the
// design labels of wall columns and wall beams.
#include "building/RcDesignWalls.h"

#include "core/ProcessState.h"
#include "core/Utf8.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace kvqhost::rcdesign {

namespace {

using EdgeMember = EdgeMemberDesign;

struct WallDesign {
  std::vector<int> edgeCounts;
  std::map<int, std::map<int, EdgeMember>> edgeMembers;  // floor index -> member index -> member
  WallLabels labelsOfWallColumn;
  LabelInts segmentsOfLabel;
  LabelInts wallBeamsOfLabel;
  LabelLayers layersOfLabel;
  LabelValues designOfLabel;
};

std::optional<WallDesign>& Design() {
  static std::optional<WallDesign> design;
  return design;
}

const kvq::core::ResetRegistration kResetWallDesign(L"design library wall data", kvq::core::ResetOrder::kHost,
                                                    [] { Design().reset(); });

// A plan point [x, y] (mm).
std::vector<double> PlanPoint(RecordReader& r, const char* key) {
  std::vector<double> point = r.Numbers(key);
  if (point.size() != 2 || std::fabs(point[0]) > kCoordinateBound || std::fabs(point[1]) > kCoordinateBound)
    throw ModelError(r.place(), std::string(key) + " must be one plan point [x, y]");
  return point;
}

EdgeLeg ReadLeg(RecordReader& r, EdgeMember& member) {
  member.legLengths.push_back(r.Float("length"));
  member.legWalls.push_back(r.Int("wallColumn"));
  EdgeLeg leg;
  leg.thickness = r.Int("thickness");
  leg.start = PlanPoint(r, "start");
  leg.startExtension = r.Number("startExtension", 0.0);
  leg.end = PlanPoint(r, "end");
  leg.endExtension = r.Number("endExtension", 0.0);
  for (const Point3& point : r.Points("points")) leg.points.emplace_back(point.x, point.y);
  leg.pointCount = static_cast<std::int32_t>(leg.points.size());
  leg.side = r.Text("side", L"");
  leg.nodeCount = r.Int("nodeCount");
  if (leg.nodeCount < 0) throw ModelError(r.place(), "nodeCount must not be negative");
  return leg;
}

void ReadEdgeMember(RecordReader& r, WallDesign& design) {
  const int floor = r.Int("floor");
  const int index = r.Int("index");
  EdgeMember member;
  member.grade = r.Int("grade");
  member.totalArea = r.Float("totalArea");
  r.Each("legs", [&member](RecordReader& leg) { member.legs.push_back(ReadLeg(leg, member)); });
  if (!design.edgeMembers[floor].emplace(index, std::move(member)).second)
    throw ModelError(r.place(), "an edge member is given twice");
}

void ReadLabel(RecordReader& r, WallDesign& design) {
  const std::wstring label = r.Text("label", L"");
  if (design.designOfLabel.count(label) != 0 || design.segmentsOfLabel.count(label) != 0)
    throw ModelError(r.place(), "a label is given twice");
  design.segmentsOfLabel[label] = r.Ints("segments");
  if (r.Has("wallBeams")) design.wallBeamsOfLabel[label] = r.Ints("wallBeams");
  if (r.Has("design")) design.designOfLabel[label] = r.Numbers("design");
  auto& layers = design.layersOfLabel[label];
  r.Each("layers", [&layers](RecordReader& layer) { layers.push_back(layer.Numbers("values")); });
}

int EdgeMNum(int* floorCount, std::vector<int>* edgeCounts, WallLabels* labelsOfWallColumn, LabelInts* segmentsOfLabel,
             LabelInts* wallBeamsOfLabel, LabelLayers* layersOfLabel, LabelValues* designOfLabel) {
  if (!Design()) return 0;
  const WallDesign& design = *Design();
  *floorCount = static_cast<int>(design.edgeCounts.size());
  *edgeCounts = design.edgeCounts;
  *labelsOfWallColumn = design.labelsOfWallColumn;
  *segmentsOfLabel = design.segmentsOfLabel;
  *wallBeamsOfLabel = design.wallBeamsOfLabel;
  *layersOfLabel = design.layersOfLabel;
  *designOfLabel = design.designOfLabel;
  return 1;
}

int WallEdgeMPJofFloor(int floor, std::map<int, int>* presence, std::map<int, int>* grade,
                       std::map<int, std::vector<float>>* legLengths, std::map<int, float>* totalArea,
                       std::map<int, std::vector<int>>* legWalls, std::map<int, std::vector<EdgeLeg>>* legs) {
  if (!Design()) return 0;
  const auto found = Design()->edgeMembers.find(floor);
  FillEdgeMemberMaps(found == Design()->edgeMembers.end() ? std::map<int, EdgeMember>{} : found->second, presence,
                     grade, legLengths, totalArea, legWalls, legs);
  if (presence->empty()) return 0;
  return 1;
}

}  // namespace

}  // namespace kvqhost::rcdesign

namespace kvqhost {

void FillEdgeMemberMaps(const std::map<int, EdgeMemberDesign>& members, std::map<int, int>* presence,
                        std::map<int, int>* grade, std::map<int, std::vector<float>>* legLengths,
                        std::map<int, float>* totalArea, std::map<int, std::vector<int>>* legWalls,
                        std::map<int, std::vector<EdgeLeg>>* legs) {
  presence->clear();
  grade->clear();
  legLengths->clear();
  totalArea->clear();
  legWalls->clear();
  legs->clear();
  for (const auto& [index, member] : members) {
    (*presence)[index] = 1;
    (*grade)[index] = member.grade;
    (*legLengths)[index] = member.legLengths;
    (*totalArea)[index] = member.totalArea;
    (*legWalls)[index] = member.legWalls;
    (*legs)[index] = member.legs;
  }
}

}  // namespace kvqhost

namespace kvqhost::rcdesign {

void ReadWallDesign(RecordReader& file) {
  Design().reset();
  const JsonValue* object = file.Child("wallDesign");
  if (object == nullptr) return;
  const Place place = file.place().Key("wallDesign");
  RecordReader r(*object, place);
  WallDesign design;
  design.edgeCounts = r.Ints("edgeCounts");
  r.Each("edgeMembers", [&design](RecordReader& member) { ReadEdgeMember(member, design); });
  r.Each("wallColumns", [&design](RecordReader& column) {
    const int number = column.Int("wallColumn");
    auto& labels = design.labelsOfWallColumn[number];
    if (const JsonValue* list = column.Child("labels")) {
      const Place place = column.place().Key("labels");
      for (const JsonValue& label : AsArray(*list, place)) {
        if (!label.IsString()) throw ModelError(place, "a label must be a text");
        labels.push_back(kvq::Utf8ToWide(label.Text()));
      }
    }
  });
  r.Each("labels", [&design](RecordReader& label) { ReadLabel(label, design); });
  r.Finish();
  Design() = std::move(design);
}

void AddWallProcedures(std::map<std::string, FARPROC>& procedures) {
  if (!Design()) return;
  procedures["EdgeMNum"] = reinterpret_cast<FARPROC>(&EdgeMNum);
  procedures["WallEdgeMPJofFloor"] = reinterpret_cast<FARPROC>(&WallEdgeMPJofFloor);
}

}  // namespace kvqhost::rcdesign
