#include "E2kLoadTotals.h"

#include "E2kModel.h"
#include "MgtNumberList.h"
#include "VectorMath.h"

#include <cmath>
#include <optional>
#include <utility>

namespace kvqtest::e2k {
namespace {

using mgt::Vector3;

std::optional<Vector3> GlobalDirection(const std::string& word) {
  if (word == "GRAV") return Vector3{0.0, 0.0, -1.0};
  if (word == "X") return Vector3{1.0, 0.0, 0.0};
  if (word == "Y") return Vector3{0.0, 1.0, 0.0};
  if (word == "Z") return Vector3{0.0, 0.0, 1.0};
  return std::nullopt;
}

constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// A frame object's local axis 2 or 3 (word "2" or "3"), as ETABS sets them: axis 1 from the first
// point to the second; axis 2 upward in the vertical plane through axis 1, or global +X for a vertical
// object, both turned by the angle about axis 1; axis 3 = 1 x 2.
std::optional<Vector3> FrameLocalAxis(const Vector3& along, double angleDegrees, const std::string& word) {
  if (word != "2" && word != "3") return std::nullopt;
  const Vector3 axis1 = mgt::Unit(along);
  const double plan = std::hypot(axis1[0], axis1[1]);
  Vector3 axis2 =
      plan < 1e-6 ? Vector3{1.0, 0.0, 0.0} : mgt::Unit(mgt::Cross(mgt::Cross(axis1, {0.0, 0.0, 1.0}), axis1));
  const Vector3 axis3 = mgt::Cross(axis1, axis2);
  const double turn = angleDegrees * kDegrees;
  axis2 = mgt::Plus(mgt::Scaled(axis2, std::cos(turn)), mgt::Scaled(axis3, std::sin(turn)));
  return word == "2" ? axis2 : mgt::Cross(axis1, axis2);
}

class TotalBuilder {
 public:
  TotalBuilder(const E2kFile& file, std::vector<E2kFinding>& findings)
      : file_(file), findings_(findings), model_(IndexE2kModel(file, ignored_)) {}

  std::map<std::string, LoadTotal> Run() {
    for (const std::string& pattern : model_.loadPatterns) totals_.try_emplace(pattern);
    for (const E2kLine* line : file_.Lines("LINEASSIGN")) {
      if (const std::optional<std::string> angle = line->ValueAfter("ANG"))
        angles_[{line->Token(0).text, line->Token(1).text}] = mgt::ParseDecimal(*angle).value_or(0.0);
    }
    for (const E2kLine& line : file_.lines) {
      if (line.keyword == "POINTLOAD") PointLoad(line);
      if (line.keyword == "LINELOAD") LineLoad(line);
      if (line.keyword == "AREALOAD") AreaLoad(line);
    }
    return totals_;
  }

 private:
  void Add(const E2kLine& line, const Vector3& force) {
    const std::optional<std::string> pattern = line.ValueAfter("LC");
    if (!pattern) {
      findings_.push_back({line.line, line.keyword + " names no load pattern (LC)"});
      return;
    }
    LoadTotal& total = totals_[*pattern];
    total.fx += force[0];
    total.fy += force[1];
    total.fz += force[2];
  }

  double Value(const E2kLine& line, const char* word, double absent = 0.0) {
    const std::optional<std::string> text = line.ValueAfter(word);
    if (!text) return absent;
    if (const std::optional<double> value = mgt::ParseDecimal(*text)) return *value;
    findings_.push_back({line.line, std::string(word) + " \"" + *text + "\" is not a number"});
    return 0.0;
  }

  // The angle the LINEASSIGN of a load line's object and story gives, 0 without one.
  double Angle(const E2kLine& line) const {
    const auto found = angles_.find({line.Token(0).text, line.Token(1).text});
    return found == angles_.end() ? 0.0 : found->second;
  }

  void NotTotalled(const E2kLine& line, const std::string& what) {
    findings_.push_back({line.line, line.keyword + " " + what + " is not totalled"});
  }

  // The points of an object placed on the story of a load line; none when anything is undefined.
  std::optional<std::vector<Vector3>> Corners(const E2kLine& line, const E2kObject& object) {
    std::vector<Vector3> corners;
    for (std::size_t k = 0; k < object.points.size(); ++k) {
      const E2kStory* story = model_.StoryBelow(line.Token(1).text, object.storiesBelow[k]);
      if (story == nullptr) return std::nullopt;
      const std::optional<Vector3> corner = model_.Place(object.points[k], *story);
      if (!corner) return std::nullopt;
      corners.push_back(*corner);
    }
    return corners;
  }

  void PointLoad(const E2kLine& line) {
    if (line.ValueAfter("TYPE") != "FORCE") return;
    Add(line, {Value(line, "FX"), Value(line, "FY"), Value(line, "FZ")});
  }

  void LineLoad(const E2kLine& line) {
    const std::string type = line.ValueAfter("TYPE").value_or("");
    if (type != "POINTF" && type != "UNIFF" && type != "TRAPF") {
      if (type != "TEMP" && type != "POINTM" && type != "UNIFM" && type != "TRAPM") NotTotalled(line, "type \"" + type + "\"");
      return;
    }
    const auto object = model_.lines.find(line.Token(0).text);
    if (object == model_.lines.end()) return;
    const std::optional<std::vector<Vector3>> ends = Corners(line, object->second);
    if (!ends) return;
    const Vector3 along = mgt::Minus((*ends)[1], (*ends)[0]);
    const std::string word = line.ValueAfter("DIR").value_or("");
    std::optional<Vector3> direction = GlobalDirection(word);
    if (!direction && word == "1") direction = mgt::Unit(along);
    if (!direction) direction = FrameLocalAxis(along, Angle(line), word);
    if (!direction) {
      NotTotalled(line, "direction \"" + word + "\"");
      return;
    }
    const double length = mgt::Length(along);
    double force = 0.0;
    if (type == "POINTF") force = Value(line, "FVAL");
    if (type == "UNIFF") force = Value(line, "FVAL") * (Value(line, "RDEND", 1.0) - Value(line, "RDSTART")) * length;
    if (type == "TRAPF") {
      force = (Value(line, "FSTART") + Value(line, "FEND")) / 2.0 * (Value(line, "RDEND") - Value(line, "RDSTART")) * length;
    }
    Add(line, mgt::Scaled(*direction, force));
  }

  void AreaLoad(const E2kLine& line) {
    const std::string type = line.ValueAfter("TYPE").value_or("");
    if (type != "UNIFF") {
      if (type != "TEMP") NotTotalled(line, "type \"" + type + "\"");
      return;
    }
    const auto object = model_.areas.find(line.Token(0).text);
    if (object == model_.areas.end()) return;
    const std::optional<std::vector<Vector3>> corners = Corners(line, object->second);
    if (!corners) return;
    // Twice the area vector (Newell): the sum of the cross products of consecutive corners.
    Vector3 doubled{0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < corners->size(); ++k) {
      doubled = mgt::Plus(doubled, mgt::Cross((*corners)[k], (*corners)[(k + 1) % corners->size()]));
    }
    const std::string word = line.ValueAfter("DIR").value_or("");
    std::optional<Vector3> direction = GlobalDirection(word);
    if (!direction && word == "3") direction = mgt::Unit(doubled);
    if (!direction) {
      NotTotalled(line, "direction \"" + word + "\"");
      return;
    }
    Add(line, mgt::Scaled(*direction, Value(line, "FVAL") * mgt::Length(doubled) / 2.0));
  }

  const E2kFile& file_;
  std::vector<E2kFinding>& findings_;
  std::vector<E2kFinding> ignored_;  // definition faults are the reference check's
  E2kModel model_;
  std::map<std::string, LoadTotal> totals_;
  std::map<std::pair<std::string, std::string>, double> angles_;  // by object label and story
};

}  // namespace

std::map<std::string, LoadTotal> E2kLoadTotals(const E2kFile& file, std::vector<E2kFinding>& findings) {
  return TotalBuilder(file, findings).Run();
}

mgt::StoreExportSettings SettingsShownByE2k(const E2kFile& file) {
  mgt::StoreExportSettings settings;
  bool massFromLoads = false;
  for (const E2kLine* line : file.Lines("MASSOPTIONS")) massFromLoads = massFromLoads || line->ValueAfter("SOURCE") == "LOADS";
  settings.selfWeightLoads = !massFromLoads;
  for (const E2kLine* line : file.Lines("AREALOAD")) {
    if (line->ValueAfter("DIR") == "GRAV") settings.floorLoadMode = 1;
  }
  settings.baseNodesUnloaded = true;
  settings.nodalWindLoads = file.Lines("WIND").empty();
  settings.slabNodalLoadsDropped = true;
  return settings;
}

std::map<std::string, LoadTotal> InNewtons(const std::map<std::string, LoadTotal>& kiloNewtons) {
  std::map<std::string, LoadTotal> newtons;
  for (const auto& [name, total] : kiloNewtons) newtons[name] = {total.fx * 1000.0, total.fy * 1000.0, total.fz * 1000.0};
  return newtons;
}

}  // namespace kvqtest::e2k
