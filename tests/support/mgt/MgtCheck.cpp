#include "MgtCheck.h"

#include "MgtModel.h"
#include "MgtNumberList.h"

#include <algorithm>
#include <functional>

namespace kvqtest::mgt {
namespace {

class ReferenceCheck {
 public:
  ReferenceCheck(const MgtFile& file, std::vector<MgtFinding>& findings)
      : file_(file), findings_(findings), model_(IndexMgtModel(file, findings)) {}

  void Run() {
    IndexNumbers();
    CheckElements();
    ForEachRow("*SECT-SCALE", [&](const MgtRow& row) { Numbers(row, 0, model_.sections, "section"); });
    for (const char* keyword : {"*OFFSET", "*FRAME-RLS", "*BEAMLOAD"}) {
      ForEachRecordHead(keyword, [&](const MgtRow& row) { Numbers(row, 0, beamNumbers_, "beam element"); });
    }
    ForEachRow("*PRESSURE", [&](const MgtRow& row) { Numbers(row, 0, plateNumbers_, "plate element"); });
    for (const char* keyword : {"*CONSTRAINT", "*SPRING", "*NODALMASS", "*LOCALAXIS", "*CONLOAD", "*SPDISP",
                                "*NDTEMPER"}) {
      ForEachRow(keyword, [&](const MgtRow& row) { Numbers(row, 0, nodeNumbers_, "node"); });
    }
    ForEachRow("*NL-LINK", [&](const MgtRow& row) {
      Numbers(row, 1, nodeNumbers_, "node");
      Numbers(row, 2, nodeNumbers_, "node");
      Name(row.line, row.Field(3), model_.linkProperties, "link property");
    });
    ForEachRow("*ELASTICLINK", [&](const MgtRow& row) {
      Numbers(row, 1, nodeNumbers_, "node");
      Numbers(row, 2, nodeNumbers_, "node");
    });
    ForEachRow("*RIGIDLINK", [&](const MgtRow& row) {
      Numbers(row, 0, nodeNumbers_, "node");
      Numbers(row, 2, nodeNumbers_, "node");
    });
    CheckGroups();
    CheckLoadCases();
    CheckStages();
    CheckSpectrumCases();
  }

 private:
  void ForEachRecordHead(const std::string& keyword, const std::function<void(const MgtRow&)>& check) const {
    for (const MgtBlock* block : file_.Blocks(keyword)) {
      for (const MgtRecord& record : block->records) check(record.head());
    }
  }
  void ForEachRow(const std::string& keyword, const std::function<void(const MgtRow&)>& check) const {
    for (const MgtBlock* block : file_.Blocks(keyword)) {
      for (const MgtRecord& record : block->records) {
        for (const MgtRow& row : record.rows) check(row);
      }
    }
  }

  // The numbers of the nodes, of every element, of beams (BEAM) and of plates (PLATE, WALL).
  void IndexNumbers() {
    for (const auto& [number, position] : model_.nodes) nodeNumbers_.insert(number);
    for (const auto& [number, element] : model_.elements) {
      elementNumbers_.insert(number);
      (element.type == "BEAM" ? beamNumbers_ : plateNumbers_).insert(number);
    }
  }

  void Undefined(int line, const std::string& what, const std::string& name) {
    findings_.push_back({line, what + " " + name + " is not defined"});
  }

  void Number(int line, int number, const std::set<int>& defined, const std::string& what) {
    if (!defined.contains(number)) Undefined(line, what, std::to_string(number));
  }

  // Every number of the list in a field is defined.
  void Numbers(const MgtRow& row, std::size_t index, const std::set<int>& defined, const std::string& what) {
    const std::string& text = row.Field(index);
    const std::optional<std::vector<int>> numbers = ExpandNumberList(text);
    if (!numbers || numbers->empty()) {
      findings_.push_back({row.line, what + " list \"" + text + "\" is not a list of numbers"});
      return;
    }
    for (const int number : *numbers) Number(row.line, number, defined, what);
  }

  void Name(int line, const std::string& name, const std::set<std::string>& defined, const std::string& what) {
    if (!defined.contains(name)) Undefined(line, what, "\"" + name + "\"");
  }

  // A group field names a declared group when it is not empty.
  void OptionalGroup(int line, const std::string& name, const std::set<std::string>& defined, const std::string& what) {
    if (!name.empty()) Name(line, name, defined, what);
  }

  void CheckElements() {
    for (const auto& [number, element] : model_.elements) {
      Number(element.line, element.material, model_.materials, "material");
      const bool beam = element.type == "BEAM";
      Number(element.line, element.property, beam ? model_.sections : model_.thicknesses, beam ? "section" : "thickness");
      for (std::size_t at = 0; at < element.nodes.size(); ++at) {
        const bool triangleCorner = !beam && at == 3 && element.nodes[at] == 0;
        if (!triangleCorner) Number(element.line, element.nodes[at], nodeNumbers_, "node");
      }
    }
  }

  void CheckGroups() {
    ForEachRow("*GROUP", [&](const MgtRow& row) {
      for (const auto& [index, defined, what] :
           {std::tuple{1, &nodeNumbers_, "node"}, std::tuple{2, &elementNumbers_, "element"}}) {
        const std::optional<std::vector<int>> numbers = ExpandNumberList(row.Field(index));
        if (!numbers) {
          findings_.push_back({row.line, std::string(what) + " list of the group is not a list of numbers"});
          continue;
        }
        for (const int number : *numbers) Number(row.line, number, *defined, what);
      }
    });
    ForEachRow("*CONSTRAINT", [&](const MgtRow& row) {
      OptionalGroup(row.line, row.Field(2), model_.boundaryGroups, "boundary group");
    });
    for (const char* keyword : {"*CONLOAD", "*BEAMLOAD", "*PRESSURE"}) {
      ForEachRow(keyword, [&](const MgtRow& row) {
        if (row.fields.size() > 2) OptionalGroup(row.line, row.fields.back(), model_.loadGroups, "load group");
      });
    }
    for (const MgtBlock* block : file_.Blocks("*SELFWEIGHT")) {
      OptionalGroup(block->line, block->InlineField(3), model_.loadGroups, "load group");
    }
  }

  void CheckLoadCases() {
    for (const MgtBlock* block : file_.Blocks("*USE-STLD")) {
      Name(block->line, block->InlineField(0), model_.loadCases, "load case");
    }
    ForEachRow("*LOADTOMASS", [&](const MgtRow& row) {
      Name(row.line, row.Field(0), model_.loadCases, "load case");
      Name(row.line, row.Field(2), model_.loadCases, "load case");
    });
    ForEachRow("*BUCK-CTRL", [&](const MgtRow& row) {
      if (row.fields.size() < 6) return;
      Name(row.line, row.Field(0), model_.loadCases, "load case");
      Name(row.line, row.Field(3), model_.loadCases, "load case");
    });
  }

  void CheckStages() {
    ForEachRow("*STAGE", [&](const MgtRow& row) {
      const std::string& field = row.Field(0);
      if (field.starts_with("AELEM=")) Name(row.line, TextAfter(field, "AELEM="), model_.structureGroups, "structure group");
      if (field.starts_with("ABNDR=")) Name(row.line, TextAfter(field, "ABNDR="), model_.boundaryGroups, "boundary group");
      if (field.starts_with("ALOAD=")) Name(row.line, TextAfter(field, "ALOAD="), model_.loadGroups, "load group");
    });
    ForEachRow("*STAGE-COLOR", [&](const MgtRow& row) {
      Name(row.line, row.Field(0), model_.stages, "construction stage");
    });
  }

  void CheckSpectrumCases() {
    for (const MgtBlock* block : file_.Blocks("*SPLDCASE")) {
      for (const MgtRecord& record : block->records) {
        if (record.rows.size() > 2) {
          Name(record.rows[2].line, record.rows[2].Field(0), model_.functions, "spectrum function");
        }
        if (record.rows.size() > 5) {
          const MgtRow& stories = record.rows[5];
          for (std::size_t at = 0; at < stories.fields.size(); at += 2) {
            Name(stories.line, stories.fields[at], model_.stories, "story");
          }
        }
      }
    }
  }

  const MgtFile& file_;
  std::vector<MgtFinding>& findings_;
  MgtModel model_;
  std::set<int> nodeNumbers_;
  std::set<int> elementNumbers_;
  std::set<int> beamNumbers_;
  std::set<int> plateNumbers_;
};

void SortByLine(std::vector<MgtFinding>& findings) {
  std::stable_sort(findings.begin(), findings.end(),
                   [](const MgtFinding& a, const MgtFinding& b) { return a.line < b.line; });
}

}  // namespace

std::vector<MgtFinding> CheckMgtReferences(const MgtFile& file) {
  std::vector<MgtFinding> findings;
  ReferenceCheck(file, findings).Run();
  SortByLine(findings);
  return findings;
}

std::vector<MgtFinding> AllMgtFindings(const MgtFile& file) {
  std::vector<MgtFinding> findings = file.findings;
  const std::vector<MgtFinding> references = CheckMgtReferences(file);
  findings.insert(findings.end(), references.begin(), references.end());
  SortByLine(findings);
  return findings;
}

}  // namespace kvqtest::mgt
