#include "MgtModel.h"


namespace kvqtest::mgt {
namespace {

// Records where each number or name of one kind was defined, and reports a second definition.
class Definitions {
 public:
  Definitions(std::string what, std::vector<MgtFinding>& findings) : what_(std::move(what)), findings_(findings) {}

  // False when the name was defined before; `shown` is the name as a finding writes it.
  bool Define(const std::string& name, int line, const std::string& shown) {
    const auto [at, added] = lines_.try_emplace(name, line);
    if (!added) {
      findings_.push_back({line, what_ + " " + shown + " is defined twice (first on line " +
                                     std::to_string(at->second) + ")"});
    }
    return added;
  }

  // A numbered definition: the number, when it is one, is not 0 and is new.
  std::optional<int> DefineNumber(const std::string& text, int line) {
    const std::optional<int> number = ParseWhole(text);
    if (!number) {
      findings_.push_back({line, what_ + " number \"" + text + "\" is not a whole number"});
      return std::nullopt;
    }
    if (*number == 0) findings_.push_back({line, what_ + " is numbered 0"});
    if (!Define(std::to_string(*number), line, std::to_string(*number))) return std::nullopt;
    return number;
  }

  void DefineNames(const MgtFile& file, const std::string& keyword, std::set<std::string>& names,
                   const std::string& prefix = std::string()) {
    for (const MgtBlock* block : file.Blocks(keyword)) {
      for (const MgtRecord& record : block->records) {
        const std::string name = TextAfter(record.head().Field(0), prefix);
        if (Define(name, record.head().line, "\"" + name + "\"")) names.insert(name);
      }
    }
  }

  void DefineNumbers(const MgtFile& file, const std::string& keyword, std::set<int>& numbers,
                     const std::string& prefix = std::string()) {
    for (const MgtBlock* block : file.Blocks(keyword)) {
      for (const MgtRecord& record : block->records) {
        const MgtRow& head = record.head();
        if (const std::optional<int> number = DefineNumber(TextAfter(head.Field(0), prefix), head.line)) {
          numbers.insert(*number);
        }
      }
    }
  }

 private:
  std::string what_;
  std::vector<MgtFinding>& findings_;
  std::map<std::string, int> lines_;
};

void IndexNodes(const MgtFile& file, MgtModel& model, std::vector<MgtFinding>& findings) {
  Definitions nodes("node", findings);
  for (const MgtBlock* block : file.Blocks("*NODE")) {
    for (const MgtRecord& record : block->records) {
      const MgtRow& row = record.head();
      const std::optional<int> number = nodes.DefineNumber(row.Field(0), row.line);
      if (!number) continue;
      Vector3& position = model.nodes[*number];
      for (std::size_t axis = 0; axis < 3; ++axis) position[axis] = ParseDecimal(row.Field(axis + 1)).value_or(0.0);
    }
  }
}

void IndexElements(const MgtFile& file, MgtModel& model, std::vector<MgtFinding>& findings) {
  Definitions elements("element", findings);
  for (const MgtBlock* block : file.Blocks("*ELEMENT")) {
    for (const MgtRecord& record : block->records) {
      const MgtRow& row = record.head();
      const std::optional<int> number = elements.DefineNumber(row.Field(0), row.line);
      if (!number) continue;
      MgtElement element;
      element.line = row.line;
      element.type = row.Field(1);
      element.material = ParseWhole(row.Field(2)).value_or(0);
      element.property = ParseWhole(row.Field(3)).value_or(0);
      const std::size_t nodeCount = element.type == "BEAM" ? 2 : 4;
      for (std::size_t at = 0; at < nodeCount; ++at) element.nodes.push_back(ParseWhole(row.Field(4 + at)).value_or(0));
      if (element.type == "BEAM") element.angle = ParseDecimal(row.Field(6)).value_or(0.0);
      model.elements.emplace(*number, std::move(element));
    }
  }
}

}  // namespace

MgtModel IndexMgtModel(const MgtFile& file, std::vector<MgtFinding>& findings) {
  MgtModel model;
  IndexNodes(file, model, findings);
  IndexElements(file, model, findings);
  Definitions("material", findings).DefineNumbers(file, "*MATERIAL", model.materials);
  Definitions sections("section", findings);  // *SECTION and *SECT-GENERAL share the numbers
  sections.DefineNumbers(file, "*SECTION", model.sections);
  sections.DefineNumbers(file, "*SECT-GENERAL", model.sections, "SECT=");
  Definitions("thickness", findings).DefineNumbers(file, "*THICKNESS", model.thicknesses);
  Definitions("link property", findings).DefineNames(file, "*NL-PROP", model.linkProperties);
  Definitions("load case", findings).DefineNames(file, "*STLDCASE", model.loadCases);
  Definitions("story", findings).DefineNames(file, "*STORY", model.stories);
  Definitions("spectrum function", findings).DefineNames(file, "*SFUNCTION", model.functions, "FUNC=");
  Definitions("structure group", findings).DefineNames(file, "*GROUP", model.structureGroups);
  Definitions("boundary group", findings).DefineNames(file, "*BNDR-GROUP", model.boundaryGroups);
  Definitions("load group", findings).DefineNames(file, "*LOAD-GROUP", model.loadGroups);
  Definitions("construction stage", findings).DefineNames(file, "*STAGE", model.stages, "NAME=");
  return model;
}

}  // namespace kvqtest::mgt
