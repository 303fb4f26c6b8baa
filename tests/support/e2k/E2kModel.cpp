#include "E2kModel.h"

#include "MgtNumberList.h"

#include <algorithm>

namespace kvqtest::e2k {
namespace {

// One STORY line as written, before its tower's block is complete.
struct WrittenStory {
  int line = 0;
  std::string name;  // as written: "STORY3", "BASE"
  int tower = 0;
  bool isBase = false;
  double value = 0.0;  // HEIGHT, or ELEV of a base
};

class ModelIndex {
 public:
  ModelIndex(const E2kFile& file, std::vector<E2kFinding>& findings) : file_(file), findings_(findings) {}

  E2kModel Run() {
    Stories();
    for (const E2kLine* line : file_.Lines("POINT")) Point(*line);
    for (const E2kLine* line : file_.Lines("LINE")) Line(*line);
    for (const E2kLine* line : file_.Lines("AREA")) Area(*line);
    for (const E2kLine& line : file_.lines) Name(line);
    return std::move(model_);
  }

 private:
  double Number(const E2kLine& line, const E2kToken& token) {
    if (const std::optional<double> value = mgt::ParseDecimal(token.text)) return *value;
    findings_.push_back({line.line, line.keyword + " " + line.Token(0).text + ": \"" + token.text + "\" is not a number"});
    return 0.0;
  }

  // Records a name once; a second definition is a finding naming the first.
  template <typename Definition>
  bool Define(std::map<std::string, Definition>& table, const std::string& name, const Definition& definition,
              const char* what) {
    const auto [at, added] = table.emplace(name, definition);
    if (!added) {
      findings_.push_back({definition.line, std::string(what) + " \"" + name + "\" is already defined on line " +
                                                std::to_string(at->second.line)});
    }
    return added;
  }

  void Stories() {
    std::vector<WrittenStory> written;
    int tower = 0;
    for (const E2kLine* line : file_.Lines("STORY")) {
      if (const std::optional<std::string> tag = line->ValueAfter("TOWER")) {
        model_.towerForm = true;
        const std::optional<int> number = tag->starts_with("T") ? mgt::ParseWhole(tag->substr(1)) : std::nullopt;
        if (!number) findings_.push_back({line->line, "tower \"" + *tag + "\" is not named T<number>"});
        tower = number.value_or(0);
      }
      WrittenStory story{line->line, line->Token(0).text, tower, false, 0.0};
      if (const std::optional<std::string> elevation = line->ValueAfter("ELEV")) {
        story.isBase = true;
        story.value = Number(*line, {*elevation, false});
      } else if (const std::optional<std::string> height = line->ValueAfter("HEIGHT")) {
        story.value = Number(*line, {*height, false});
      } else {
        findings_.push_back({line->line, "story \"" + story.name + "\" has neither HEIGHT nor ELEV"});
      }
      written.push_back(story);
    }
    if (model_.towerForm && !written.empty() && written.front().tower == 0) {
      findings_.push_back({written.front().line, "the first story of the tower form names no tower"});
    }
    // Each tower's block is written from its highest story down.
    std::map<int, std::vector<WrittenStory>> blocks;
    for (const WrittenStory& story : written) blocks[story.tower].insert(blocks[story.tower].begin(), story);
    std::map<std::string, double> elevationByPlainName;
    std::vector<int> order;
    for (const auto& [number, block] : blocks) {
      if (!block.empty() && block.front().isBase) order.insert(order.begin(), number); else order.push_back(number);
    }
    for (const int number : order) {
      const std::vector<WrittenStory>& block = blocks[number];
      double elevation = 0.0;
      for (std::size_t index = 0; index < block.size(); ++index) {
        const WrittenStory& story = block[index];
        if (story.isBase) {
          elevation = story.value;
        } else if (index == 0 && elevationByPlainName.count(story.name) > 0) {
          elevation = elevationByPlainName[story.name];
        } else {
          elevation += story.value;
        }
        if (story.isBase && index != 0) findings_.push_back({story.line, "story \"" + story.name + "\" with ELEV is not the lowest of its block"});
        elevationByPlainName.emplace(story.name, elevation);
        const std::string name = model_.towerForm ? "T" + std::to_string(number) + "-" + story.name : story.name;
        if (Define(model_.stories, name, E2kStory{story.line, number, static_cast<int>(index), elevation}, "story")) {
          model_.towerStories[number].push_back(name);
        }
      }
    }
  }

  void Point(const E2kLine& line) {
    if (line.tokens.size() != 3 && line.tokens.size() != 4) {
      findings_.push_back({line.line, "POINT takes a name, x, y and an optional offset"});
      return;
    }
    E2kPoint point{line.line, Number(line, line.tokens[1]), Number(line, line.tokens[2]), 0.0};
    if (line.tokens.size() == 4) point.dz = Number(line, line.tokens[3]);
    Define(model_.points, line.Token(0).text, point, "point");
  }

  // LINE "label" TYPE "i" "j" storiesBelow
  void Line(const E2kLine& line) {
    if (line.tokens.size() != 5) {
      findings_.push_back({line.line, "LINE takes a label, a type, two points and a number of stories"});
      return;
    }
    const E2kObject object{line.line, line.tokens[1].text, {line.tokens[2].text, line.tokens[3].text},
                           {static_cast<int>(Number(line, line.tokens[4])), 0}};
    Define(model_.lines, line.Token(0).text, object, "line");
  }

  // AREA "label" TYPE count point1 .. pointN below1 .. belowN
  void Area(const E2kLine& line) {
    const std::optional<int> count = mgt::ParseWhole(line.Token(2).text);
    if (!count || *count < 3 || line.tokens.size() != 3 + 2 * static_cast<std::size_t>(*count)) {
      findings_.push_back({line.line, "AREA takes a label, a type, a point count and that many points and numbers"});
      return;
    }
    E2kObject object{line.line, line.tokens[1].text, {}, {}};
    for (int k = 0; k < *count; ++k) {
      object.points.push_back(line.tokens[3 + k].text);
      object.storiesBelow.push_back(static_cast<int>(Number(line, line.tokens[3 + *count + k])));
    }
    Define(model_.areas, line.Token(0).text, object, "area");
  }

  void Name(const E2kLine& line) {
    const std::string& name = line.Token(0).text;
    const std::string& keyword = line.keyword;
    if (keyword == "TOWER") model_.towers.insert(name);
    if (keyword == "MATERIAL") model_.materials.insert(name);
    if (keyword == "DIAPHRAGM") {
      if (!model_.diaphragms.insert(name).second) findings_.push_back({line.line, "diaphragm \"" + name + "\" is already defined"});
    }
    if (keyword == "FRAMESECTION") {
      if (const std::optional<std::string> shape = line.ValueAfter("SHAPE")) model_.frameSectionShapes.emplace(name, *shape);
    }
    if (keyword == "NONPRISMATICSECTION") model_.nonprismaticSections.insert(name);
    if (keyword == "SDSECTION" && line.Has("TYPE")) model_.sdSections.insert(name);
    if (keyword == "SHELLPROP") model_.shellProperties.insert(name);
    if (keyword == "LINKPROP" && line.Has("TYPE")) model_.linkProperties.insert(name);
    if (keyword == "POINTSPRING") model_.pointSprings.insert(name);
    if (keyword == "PIERNAME") model_.piers.insert(name);
    if (keyword == "SPANDRELNAME") model_.spandrels.insert(name);
    if (keyword == "LOADPATTERN" || (keyword == "LOADCASE" && line.section != "LOAD CASES")) model_.loadPatterns.insert(name);
    if ((keyword == "LOADCASE" && line.section == "LOAD CASES") || keyword == "RSCASE") model_.loadCases.insert(name);
    if (keyword == "FUNCTION") model_.functions.insert(name);
    if (keyword == "GROUP") model_.groups.insert(name);
    if (keyword == "COMBO") model_.combinations.insert(name);
  }

  const E2kFile& file_;
  std::vector<E2kFinding>& findings_;
  E2kModel model_;
};

}  // namespace

const E2kStory* E2kModel::StoryBelow(const std::string& story, int below) const {
  const auto found = stories.find(story);
  if (found == stories.end()) return nullptr;
  const std::vector<std::string>& names = towerStories.at(found->second.tower);
  const int index = found->second.index - below;
  if (index < 0 || index >= static_cast<int>(names.size())) return nullptr;
  return &stories.at(names[index]);
}

std::optional<Vector3> E2kModel::Place(const std::string& point, const E2kStory& story) const {
  const auto found = points.find(point);
  if (found == points.end()) return std::nullopt;
  return Vector3{found->second.x, found->second.y, story.elevation - found->second.dz};
}

E2kModel IndexE2kModel(const E2kFile& file, std::vector<E2kFinding>& findings) {
  return ModelIndex(file, findings).Run();
}

}  // namespace kvqtest::e2k
