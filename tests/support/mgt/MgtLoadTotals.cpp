#include "MgtLoadTotals.h"

#include "MgtModel.h"
#include "MgtNumberList.h"
#include "VectorMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <numbers>
#include <optional>

namespace kvqtest::mgt {
namespace {

double Decimal(const MgtRow& row, std::size_t index) { return ParseDecimal(row.Field(index)).value_or(0.0); }

std::optional<Vector3> GlobalDirection(const std::string& word) {
  if (word == "GX") return Vector3{1.0, 0.0, 0.0};
  if (word == "GY") return Vector3{0.0, 1.0, 0.0};
  if (word == "GZ") return Vector3{0.0, 0.0, 1.0};
  return std::nullopt;
}

// The element axes of a beam: x from node I to node J; with beta 0, z lies in the vertical plane
// through x and points up (for a vertical element z is global X), y = z × x; beta turns y and z
// about x.
std::array<Vector3, 3> BeamAxes(const Vector3& from, const Vector3& to, double betaDegrees) {
  const Vector3 x = Unit(Minus(to, from));
  const bool vertical = std::hypot(x[0], x[1]) < 1e-6;
  const Vector3 z0 = vertical ? Vector3{1.0, 0.0, 0.0} : Unit(Minus(Vector3{0.0, 0.0, 1.0}, Scaled(x, x[2])));
  const Vector3 y0 = Cross(z0, x);
  const double beta = betaDegrees * std::numbers::pi / 180.0;
  const Vector3 y = Plus(Scaled(y0, std::cos(beta)), Scaled(z0, std::sin(beta)));
  const Vector3 z = Plus(Scaled(y0, -std::sin(beta)), Scaled(z0, std::cos(beta)));
  return {x, y, z};
}

class TotalBuilder {
 public:
  TotalBuilder(const MgtFile& file, std::vector<MgtFinding>& findings)
      : file_(file), findings_(findings), model_(IndexMgtModel(file, ignored_)) {}

  std::map<std::string, LoadTotal> Run() {
    for (const MgtBlock* block : file_.Blocks("*USE-STLD")) {
      if (!block->inlineFields.empty()) totals_.try_emplace(block->inlineFields.front());
    }
    for (const MgtBlock& block : file_.blocks) {
      if (block.loadCase.empty()) continue;
      for (const MgtRecord& record : block.records) {
        const MgtRow& row = record.head();
        if (block.keyword == "*CONLOAD") NodalLoad(block.loadCase, row);
        if (block.keyword == "*BEAMLOAD") BeamLoad(block.loadCase, row);
        if (block.keyword == "*PRESSURE") Pressure(block.loadCase, row);
      }
    }
    return totals_;
  }

 private:
  void Add(const std::string& loadCase, const Vector3& force) {
    LoadTotal& total = totals_[loadCase];
    total.fx += force[0];
    total.fy += force[1];
    total.fz += force[2];
  }

  std::vector<int> List(const MgtRow& row) {
    std::optional<std::vector<int>> numbers = ExpandNumberList(row.Field(0));
    if (!numbers) findings_.push_back({row.line, "the load's list \"" + row.Field(0) + "\" is not a list of numbers"});
    return numbers.value_or(std::vector<int>());
  }

  const Vector3* Node(int number, int line) {
    const auto found = model_.nodes.find(number);
    if (found != model_.nodes.end()) return &found->second;
    findings_.push_back({line, "the load's node " + std::to_string(number) + " is not defined"});
    return nullptr;
  }

  const MgtElement* Element(int number, int line, bool beam) {
    const auto found = model_.elements.find(number);
    if (found == model_.elements.end() || (found->second.type == "BEAM") != beam) {
      findings_.push_back({line, std::string(beam ? "beam" : "plate") + " element " + std::to_string(number) +
                                     " of the load is not defined"});
      return nullptr;
    }
    return &found->second;
  }

  // The corner positions of an element; none when a node is missing.
  std::optional<std::vector<Vector3>> Corners(const MgtElement& element, int line) {
    std::vector<Vector3> corners;
    for (const int number : element.nodes) {
      if (number == 0 && corners.size() == 3) break;  // a triangle
      const Vector3* position = Node(number, line);
      if (position == nullptr) return std::nullopt;
      corners.push_back(*position);
    }
    return corners;
  }

  void NodalLoad(const std::string& loadCase, const MgtRow& row) {
    const Vector3 force{Decimal(row, 1), Decimal(row, 2), Decimal(row, 3)};
    for (const int number : List(row)) {
      if (Node(number, row.line) != nullptr) Add(loadCase, force);
    }
  }

  void BeamLoad(const std::string& loadCase, const MgtRow& row) {
    const std::string& type = row.Field(2);
    if (type == "CONMOMENT" || type == "UNIMOMENT") return;
    if (type != "CONLOAD" && type != "UNILOAD") {
      findings_.push_back({row.line, "beam load type \"" + type + "\" is not totalled"});
      return;
    }
    for (const int number : List(row)) {
      const MgtElement* element = Element(number, row.line, true);
      if (element == nullptr) continue;
      const std::optional<std::vector<Vector3>> ends = Corners(*element, row.line);
      if (!ends) continue;
      const double length = Length(Minus((*ends)[1], (*ends)[0]));
      const std::optional<Vector3> direction = BeamLoadDirection(row.Field(3), *element, *ends, row.line);
      if (!direction) continue;
      double along = length;
      if (row.Field(4) == "YES") {  // the value is per length projected on the plane normal to the load
        const double cosine = Dot(Unit(Minus((*ends)[1], (*ends)[0])), *direction);
        along = length * std::sqrt(std::max(0.0, 1.0 - cosine * cosine));
      }
      Add(loadCase, Scaled(*direction, BeamLoadMagnitude(type, row, along)));
    }
  }

  std::optional<Vector3> BeamLoadDirection(const std::string& word, const MgtElement& element,
                                           const std::vector<Vector3>& ends, int line) {
    if (std::optional<Vector3> global = GlobalDirection(word)) return global;
    const std::array<Vector3, 3> axes = BeamAxes(ends[0], ends[1], element.angle);
    if (word == "LX") return axes[0];
    if (word == "LY") return axes[1];
    if (word == "LZ") return axes[2];
    findings_.push_back({line, "beam load direction \"" + word + "\" is not totalled"});
    return std::nullopt;
  }

  // The force of a beam load: the sum of point forces, or the distributed values integrated over
  // the relative distances D1 to D4 times the element length.
  static double BeamLoadMagnitude(const std::string& type, const MgtRow& row, double length) {
    std::array<double, 4> distance{};
    std::array<double, 4> value{};
    for (std::size_t k = 0; k < 4; ++k) {
      distance[k] = Decimal(row, 10 + 2 * k);
      value[k] = Decimal(row, 11 + 2 * k);
    }
    double total = 0.0;
    if (type == "CONLOAD") {
      for (const double point : value) total += point;
      return total;
    }
    for (std::size_t k = 0; k < 3; ++k) {
      total += (value[k] + value[k + 1]) / 2.0 * std::max(distance[k + 1] - distance[k], 0.0);
    }
    return total * length;
  }

  void Pressure(const std::string& loadCase, const MgtRow& row) {
    const bool edge = row.Field(3) == "EDGE";
    for (const int number : List(row)) {
      const MgtElement* element = Element(number, row.line, false);
      if (element == nullptr) continue;
      const std::optional<std::vector<Vector3>> corners = Corners(*element, row.line);
      if (!corners) continue;
      if (edge) {
        EdgePressure(loadCase, row, *corners);
      } else {
        FacePressure(loadCase, row, *corners);
      }
    }
  }

  void EdgePressure(const std::string& loadCase, const MgtRow& row, const std::vector<Vector3>& corners) {
    const std::optional<int> edge = ParseWhole(row.Field(4));
    const std::optional<Vector3> direction = GlobalDirection(row.Field(5));
    if (!edge || *edge < 1 || *edge > static_cast<int>(corners.size()) || !direction) {
      findings_.push_back({row.line, "edge pressure on edge \"" + row.Field(4) + "\" in \"" + row.Field(5) +
                                         "\" is not totalled"});
      return;
    }
    const Vector3& from = corners[*edge - 1];
    const Vector3& to = corners[*edge % corners.size()];
    Add(loadCase, Scaled(*direction, Decimal(row, 9) * Length(Minus(to, from))));
  }

  void FacePressure(const std::string& loadCase, const MgtRow& row, const std::vector<Vector3>& corners) {
    // Twice the area vector: the cross product of the diagonals (of the two sides of a triangle).
    const Vector3 doubled = corners.size() == 3 ? Cross(Minus(corners[1], corners[0]), Minus(corners[2], corners[0]))
                                                : Cross(Minus(corners[2], corners[0]), Minus(corners[3], corners[1]));
    const double area = Length(doubled) / 2.0;
    const Vector3 normal = Unit(doubled);
    const std::string& word = row.Field(4);
    std::optional<Vector3> direction = GlobalDirection(word);
    if (!direction && word == "LZ") direction = normal;
    if (!direction) {
      findings_.push_back({row.line, "face pressure direction \"" + word + "\" is not totalled"});
      return;
    }
    double loaded = area;
    if (row.Field(8) == "YES") loaded = area * std::abs(Dot(normal, *direction));  // on the projected area
    double cornerSum = 0.0;
    bool cornerValues = false;
    for (std::size_t k = 0; k < corners.size(); ++k) {
      cornerSum += Decimal(row, 10 + k);
      cornerValues = cornerValues || Decimal(row, 10 + k) != 0.0;
    }
    const double pressure = cornerValues ? cornerSum / static_cast<double>(corners.size()) : Decimal(row, 9);
    Add(loadCase, Scaled(*direction, pressure * loaded));
  }

  const MgtFile& file_;
  std::vector<MgtFinding>& findings_;
  std::vector<MgtFinding> ignored_;  // definition faults are the reference check's
  MgtModel model_;
  std::map<std::string, LoadTotal> totals_;
};

}  // namespace

std::map<std::string, LoadTotal> MgtLoadTotals(const MgtFile& file, std::vector<MgtFinding>& findings) {
  return TotalBuilder(file, findings).Run();
}

std::vector<MgtFinding> CompareLoadTotals(const std::map<std::string, LoadTotal>& file,
                                          const std::map<std::string, LoadTotal>& store, double relative,
                                          const char* unit) {
  std::map<std::string, std::pair<LoadTotal, LoadTotal>> cases;
  for (const auto& [name, total] : file) cases[name].first = total;
  for (const auto& [name, total] : store) cases[name].second = total;
  std::vector<MgtFinding> findings;
  for (const auto& [name, totals] : cases) {
    const auto& [inFile, inStore] = totals;
    for (const auto& [component, a, b] : {std::tuple{"FX", inFile.fx, inStore.fx}, std::tuple{"FY", inFile.fy, inStore.fy},
                                          std::tuple{"FZ", inFile.fz, inStore.fz}}) {
      if (std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b))) continue;
      char text[200];
      std::snprintf(text, sizeof text, "load case %s: %s totals %.3f %s in the file, %.3f %s in the store",
                    name.c_str(), component, a, unit, b, unit);
      findings.push_back({0, text});
    }
  }
  return findings;
}

}  // namespace kvqtest::mgt
