// The wall edge-member reinforcement tables of the export model, from the design library's edge
// members: per edge member the mean distributed reinforcement of its bar sets, and per wall (under
// its first wall-beam key) the edge reinforcement per height.
#include "export/common/DesignLibrary.h"
#include "export/common/Export.h"
#include "export/common/ExportExtraction.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kvq::exporter {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr float kEdgeCover = 20.0f;
constexpr int kDistributedGradeCode = 3;

// The maps of the library's wall design that the export reads.
struct WallDesignTables {
  kvqhost::WallLabels namesOfMember;    // edge member (wall column) number -> its labels
  kvqhost::LabelInts wallKeysOfName;    // label -> wall keys
  kvqhost::LabelLayers barSetsOfName;   // label -> layer records: d1, d2, s1, s2, ...
  kvqhost::LabelValues edgeBarsOfName;  // label -> design vector
};

// The library's wall design; nothing when it answers that it has none.
std::optional<WallDesignTables> ReadWallDesign(kvqhost::EdgeMNumProc edgeMNum) {
  int floorCount = 0;
  std::vector<int> edgeCounts;
  kvqhost::LabelInts segmentsOfName;
  WallDesignTables tables;
  if (edgeMNum(&floorCount, &edgeCounts, &tables.namesOfMember, &segmentsOfName, &tables.wallKeysOfName,
               &tables.barSetsOfName, &tables.edgeBarsOfName) == 0)
    return std::nullopt;
  return tables;
}

double BarArea(double diameter) { return kPi * diameter * diameter / 4.0; }

// The mean over an edge member's names of the bar sets' areas per spacing; nothing when it has no
// names, or a bar set lacks its four numbers or has no positive spacing (a division the data
// cannot carry).
std::optional<WallEdgeReinforcement> DistributedReinforcement(const std::vector<std::wstring>& names,
                                                              const WallDesignTables& tables) {
  if (names.empty()) return std::nullopt;
  double sum1 = 0.0, sum2 = 0.0;
  double lastDiameter = 0.0;
  for (const std::wstring& name : names) {
    const auto sets = tables.barSetsOfName.find(name);
    if (sets == tables.barSetsOfName.end()) continue;
    for (const std::vector<double>& set : sets->second) {
      if (set.size() < 4) return std::nullopt;
      const double d1 = set[0], d2 = set[1], s1 = set[2], s2 = set[3];
      if (!(s1 > 0.0) || !(s2 > 0.0)) return std::nullopt;
      sum1 += BarArea(d1) / s1;
      sum2 += BarArea(d2) / s2;
      lastDiameter = d1;
    }
  }
  const double n = static_cast<double>(names.size());
  return WallEdgeReinforcement{kEdgeCover, static_cast<float>(lastDiameter), kDistributedGradeCode,
                               static_cast<float>(sum1 / n), static_cast<float>(sum2 / n)};
}

// A grade code as a whole number; nothing for a value no int holds.
std::optional<int> GradeCode(double value) {
  if (!(value > std::numeric_limits<int>::min() - 1.0 && value < std::numeric_limits<int>::max() + 1.0))
    return std::nullopt;
  return static_cast<int>(value);
}

// The edge reinforcement of a wall per height, (A + ⌊t / s⌋ × π d² / 4) / H; nothing when the
// bars list is short, the spacing or the wall's height span is not positive or the grade code is
// no whole number an int holds.
std::optional<WallEdgeReinforcement> EdgeReinforcement(const std::vector<double>& bars, const CPWA& wall) {
  if (bars.size() < 6) return std::nullopt;
  const double area = bars[0] + bars[2];
  const double diameter = bars[4], spacing = bars[5];
  const double height = WallHeightSpan(wall);
  const std::optional<int> grade = GradeCode(bars[1]);
  if (!(spacing > 0.0) || !(height > 0.0) || !grade) return std::nullopt;
  const double barCount = std::floor(wall.thickness / spacing);
  const auto perHeight = static_cast<float>((area + barCount * BarArea(diameter)) / height);
  return WallEdgeReinforcement{kEdgeCover, static_cast<float>(diameter), *grade, perHeight, perHeight};
}

}  // namespace

void ExtractWallEdgeMemberData(const CPDataSS& store, ExportModel& model) {
  const auto edgeMNum = DesignLibraryProcedure<kvqhost::EdgeMNumProc>(model, kEdgeMembersProcedure);
  if (edgeMNum == nullptr) return;
  const std::optional<WallDesignTables> tables = ReadWallDesign(edgeMNum);
  if (!tables) return;
  for (const auto& [member, names] : tables->namesOfMember) {
    if (const auto values = DistributedReinforcement(names, *tables))
      model.wallEdgeMembers2.try_emplace(member, *values);
    else
      kvq::services::ReportProblem(kStrExportEdgeMemberUnusable, member);
  }
  for (const auto& [name, bars] : tables->edgeBarsOfName) {
    const auto keys = tables->wallKeysOfName.find(name);
    if (keys == tables->wallKeysOfName.end()) continue;
    for (int key : keys->second) {
      const CPWA* wall = store.walls.Find(key);
      if (wall == nullptr) {
        ReportDanglingExportId(L"walls", key);
        continue;
      }
      if (const auto values = EdgeReinforcement(bars, *wall))
        model.wallEdgeMembers.try_emplace(wall->wallBeamKeys1[0], *values);
      else
        kvq::services::ReportProblem(kStrExportEdgeBarsUnusable, name.c_str(), key);
    }
  }
}

void ExtractWallEdgeMembers(const CPDataSS& store, ExportModel& model) {
  LoadRcDesignLibrary(model);
  ExtractWallEdgeMemberData(store, model);
}

}  // namespace kvq::exporter
