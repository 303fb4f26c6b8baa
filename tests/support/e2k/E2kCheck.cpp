#include "E2kCheck.h"

#include "E2kModel.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace kvqtest::e2k {
namespace {

class ReferenceCheck {
 public:
  ReferenceCheck(const E2kFile& file, std::vector<E2kFinding>& findings)
      : file_(file), findings_(findings), model_(IndexE2kModel(file, findings)) {}

  void Run() {
    for (const E2kLine& line : file_.lines) Check(line);
  }

 private:
  void Check(const E2kLine& line) {
    const std::string& keyword = line.keyword;
    if (keyword == "LINE" || keyword == "AREA") Points(line);
    if (keyword == "STORY" || keyword == "GRIDSYSTEM") Named(line, "TOWER", model_.towers, "tower");
    if (keyword == "LINEASSIGN") LineAssign(line);
    if (keyword == "AREAASSIGN") AreaAssign(line);
    if (keyword == "POINTASSIGN") PointAssign(line);
    if (keyword == "GROUP") Group(line);
    if (keyword == "POINTLOAD" || keyword == "LINELOAD" || keyword == "AREALOAD") Load(line);
    if (keyword == "FRAMESECTION") FrameSection(line);
    if (keyword == "NONPRISMATICSECTION") {
      Named(line, "STARTSEC", SectionNames(), "frame section");
      Named(line, "ENDSEC", SectionNames(), "frame section");
    }
    if (keyword == "SHELLPROP") Named(line, "MATERIAL", model_.materials, "material");
    if (keyword == "CONCRETESECTION") {
      Defined(line, line.Token(0).text, SectionNames(), "frame section");
      Named(line, "LONGBARMATERIAL", model_.materials, "material");
      Named(line, "CONFINEBARMATERIAL", model_.materials, "material");
    }
    if (keyword == "SDSECTION") {
      Defined(line, line.Token(0).text, SectionNames(), "frame section");
      Named(line, "BASEMATERIAL", model_.materials, "material");
      Named(line, "MATERIAL", model_.materials, "material");
    }
    if (keyword == "LOADCASE" && line.section == "LOAD CASES") {
      Named(line, "LOADPAT", model_.loadPatterns, "load pattern");
      Named(line, "FUNC", model_.functions, "function");
      Named(line, "MODALCASE", model_.loadCases, "load case");
    }
    if (keyword == "RSCASE") {
      for (const char* word : {"FUNC1", "FUNC2", "FUNCZ"}) Named(line, word, model_.functions, "function");
    }
    if (keyword == "COMBO") Named(line, "LOADCASE", CombinableCases(), "load case");
    if (keyword == "WIND" || keyword == "WINDEXPOSURE" || keyword == "SEISMIC") {
      Defined(line, line.Token(0).text, model_.loadPatterns, "load pattern");
    }
    for (const char* word : {"TOPSTORY", "BOTTOMSTORY"}) {
      if (const std::optional<std::string> story = line.ValueAfter(word)) Story(line, *story);
    }
    if (keyword == "MASSOPTIONS") Named(line, "LOAD", model_.loadPatterns, "load pattern");
    if (keyword == "STATICNLCASE") {
      if (const std::optional<std::string> story = line.ValueAfter("STORY")) Story(line, *story);
      Named(line, "ACTIVEGROUP", model_.groups, "group");
      Named(line, "LOAD", model_.loadPatterns, "load pattern");
    }
    if (keyword == "CONCRETEDATA") {
      Label(line, line.Token(0).text, model_.lines, "line");
      Story(line, line.Token(1).text);
    }
    if (keyword == "SPANDRELDATA") {
      Defined(line, line.Token(0).text, model_.spandrels, "spandrel");
      Story(line, line.Token(1).text);
    }
    if (keyword == "WALLPREFERENCE") {
      Named(line, "REBARMATERIAL", model_.materials, "material");
      Named(line, "REBARSHEARMATERIAL", model_.materials, "material");
    }
  }

  void Add(const E2kLine& line, std::string message) { findings_.push_back({line.line, std::move(message)}); }

  template <typename Names>
  void Defined(const E2kLine& line, const std::string& name, const Names& names, const char* what) {
    if (names.count(name) == 0) Add(line, std::string(what) + " \"" + name + "\" is not defined");
  }
  // The value after a word, when the line has the word.
  template <typename Names>
  void Named(const E2kLine& line, const char* word, const Names& names, const char* what) {
    if (const std::optional<std::string> name = line.ValueAfter(word)) Defined(line, *name, names, what);
  }

  const std::map<std::string, std::string>& SectionNames() const { return model_.frameSectionShapes; }

  // Load cases, and combinations of combinations; in an ETABS 9.2 file, whose combinations add the
  // static load cases directly, the load patterns too.
  std::set<std::string> CombinableCases() const {
    std::set<std::string> names = model_.loadCases;
    names.insert(model_.combinations.begin(), model_.combinations.end());
    if (file_.version == E2kVersion::kEtabs92) names.insert(model_.loadPatterns.begin(), model_.loadPatterns.end());
    return names;
  }

  const E2kStory* Story(const E2kLine& line, const std::string& name) {
    const auto found = model_.stories.find(name);
    if (found != model_.stories.end()) return &found->second;
    Add(line, "story \"" + name + "\" is not declared");
    return nullptr;
  }

  void Point(const E2kLine& line, const std::string& name) {
    if (name == "0") Add(line, "point 0 stands for a node that has no point");
    else Defined(line, name, model_.points, "point");
  }

  void Points(const E2kLine& line) {
    const auto& objects = line.keyword == "LINE" ? model_.lines : model_.areas;
    const auto object = objects.find(line.Token(0).text);
    if (object == objects.end() || object->second.line != line.line) return;
    for (const std::string& point : object->second.points) Point(line, point);
  }

  const E2kObject* Label(const E2kLine& line, const std::string& label, const std::map<std::string, E2kObject>& objects,
                         const char* what) {
    const auto found = objects.find(label);
    if (found != objects.end()) return &found->second;
    Add(line, std::string(what) + " \"" + label + "\" has no connectivity");
    return nullptr;
  }

  // An object placed on a story: each of its points must stand on a story of the story's tower, at
  // or above the lowest (a negative number of stories below would lift it over the highest).
  void Placed(const E2kLine& line, const std::string& label, const E2kObject* object, const std::string& storyName) {
    const E2kStory* story = Story(line, storyName);
    if (object == nullptr || story == nullptr) return;
    for (const int below : object->storiesBelow) {
      if (model_.StoryBelow(storyName, below) != nullptr) continue;
      const int count = below < 0 ? -below : below;
      Add(line, "\"" + label + "\" on \"" + storyName + "\" reaches " + std::to_string(count) +
                    (count == 1 ? " story" : " stories") +
                    (below < 0 ? " above it, over the highest story" : " below it, under the lowest story"));
      return;
    }
  }

  void SectionOnce(const E2kLine& line, const char* what) {
    if (!line.ValueAfter("SECTION")) return;
    const auto key = std::make_pair(line.Token(0).text, line.Token(1).text);
    const auto [at, added] = sectionAssigns_[what].emplace(key, line.line);
    if (!added) {
      Add(line, std::string(what) + " \"" + key.first + "\" on \"" + key.second + "\" already has a section on line " +
                    std::to_string(at->second));
    }
  }

  void LineAssign(const E2kLine& line) {
    const std::string& label = line.Token(0).text;
    Placed(line, label, Label(line, label, model_.lines, "line"), line.Token(1).text);
    if (const std::optional<std::string> section = line.ValueAfter("SECTION"); section && *section != "NONE") {
      Defined(line, *section, SectionNames(), "frame section");
    }
    Named(line, "LINKPROP", model_.linkProperties, "link property");
    SectionOnce(line, "line");
  }

  void AreaAssign(const E2kLine& line) {
    const std::string& label = line.Token(0).text;
    Placed(line, label, Label(line, label, model_.areas, "area"), line.Token(1).text);
    Named(line, "SECTION", model_.shellProperties, "shell property");
    for (const auto& [word, names, what] : {std::tuple{"PIER", &model_.piers, "pier"},
                                            std::tuple{"SPANDREL", &model_.spandrels, "spandrel"}}) {
      const std::optional<std::string> name = line.ValueAfter(word);
      if (!name) continue;
      if (name->empty()) Add(line, std::string("area \"") + label + "\" has an empty " + what + " label");
      else Defined(line, *name, *names, what);
    }
    SectionOnce(line, "area");
  }

  void PointAssign(const E2kLine& line) {
    Point(line, line.Token(0).text);
    Story(line, line.Token(1).text);
    Named(line, "DIAPH", model_.diaphragms, "diaphragm");
    Named(line, "SPRINGPROP", model_.pointSprings, "point spring");
    Named(line, "LINKPROP", model_.linkProperties, "link property");
  }

  // GROUP "S1" LINE "B1" "STORY1" / GROUP "S1" AREA "W1" "STORY1"
  void Group(const E2kLine& line) {
    const std::string& kind = line.Token(1).text;
    if (kind != "LINE" && kind != "AREA") return;
    const std::string& label = line.Token(2).text;
    const E2kObject* object = Label(line, label, kind == "LINE" ? model_.lines : model_.areas, kind == "LINE" ? "line" : "area");
    Placed(line, label, object, line.Token(3).text);
  }

  void Load(const E2kLine& line) {
    const std::string& name = line.Token(0).text;
    if (line.keyword == "POINTLOAD") {
      Point(line, name);
      Story(line, line.Token(1).text);
    } else {
      const bool isLine = line.keyword == "LINELOAD";
      Placed(line, name, Label(line, name, isLine ? model_.lines : model_.areas, isLine ? "line" : "area"),
             line.Token(1).text);
    }
    Named(line, "LC", model_.loadPatterns, "load pattern");
  }

  void FrameSection(const E2kLine& line) {
    const std::string& name = line.Token(0).text;
    const std::optional<std::string> shape = line.ValueAfter("SHAPE");
    Named(line, "MATERIAL", model_.materials, "material");
    if (!shape) {
      Defined(line, name, SectionNames(), "frame section");
    } else if (*shape == "SD Section") {
      Defined(line, name, model_.sdSections, "section-designer section");
    } else if (*shape == "Nonprismatic") {
      Defined(line, name, model_.nonprismaticSections, "nonprismatic section");
    }
  }

  const E2kFile& file_;
  std::vector<E2kFinding>& findings_;
  E2kModel model_;
  std::map<std::string, std::map<std::pair<std::string, std::string>, int>> sectionAssigns_;
};

void SortByLine(std::vector<E2kFinding>& findings) {
  std::stable_sort(findings.begin(), findings.end(), [](const E2kFinding& a, const E2kFinding& b) { return a.line < b.line; });
}

}  // namespace

std::vector<E2kFinding> CheckE2kReferences(const E2kFile& file) {
  std::vector<E2kFinding> findings;
  ReferenceCheck(file, findings).Run();
  SortByLine(findings);
  return findings;
}

std::vector<E2kFinding> AllE2kFindings(const E2kFile& file) {
  std::vector<E2kFinding> findings = file.findings;
  const std::vector<E2kFinding> references = CheckE2kReferences(file);
  findings.insert(findings.end(), references.begin(), references.end());
  SortByLine(findings);
  return findings;
}

}  // namespace kvqtest::e2k
