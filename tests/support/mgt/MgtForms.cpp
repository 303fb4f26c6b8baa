#include "MgtForms.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kvqtest::mgt {
namespace {

// The numbers of fields (or rows) a form allows.
using Counts = std::vector<int>;

std::string CountsText(const Counts& counts) {
  std::string text;
  int index = 0;
  for (const int count : counts) {
    if (index > 0) text += index + 1 == static_cast<int>(counts.size()) ? " or " : ", ";
    text += std::to_string(count);
    ++index;
  }
  return text;
}

bool Allowed(int count, const Counts& counts) { return std::find(counts.begin(), counts.end(), count) != counts.end(); }

void ExpectFields(const std::string& keyword, const MgtRow& row, const Counts& counts, std::vector<MgtFinding>& findings) {
  const int count = static_cast<int>(row.fields.size());
  if (Allowed(count, counts)) return;
  findings.push_back({row.line, keyword + " line takes " + CountsText(counts) + " fields, not " + std::to_string(count)});
}

void ExpectRows(const std::string& keyword, const MgtRecord& record, const Counts& counts, std::vector<MgtFinding>& findings) {
  const int count = static_cast<int>(record.rows.size());
  if (Allowed(count, counts)) return;
  findings.push_back({record.head().line, keyword + " record takes " + CountsText(counts) + " lines, not " +
                                              std::to_string(count)});
}

// The sections whose every row is one record, with the field counts their rows may carry.
struct SingleRowForm {
  std::string_view keyword;
  Counts fields;
};
const std::array kSingleRowForms = {
    SingleRowForm{"*VERSION", {1}},       SingleRowForm{"*UNIT", {4}},
    SingleRowForm{"*STRUCTYPE", {8, 9}},  SingleRowForm{"*NODE", {4}},
    SingleRowForm{"*LOCALAXIS", {8}},     SingleRowForm{"*STORY", {13}},
    SingleRowForm{"*GROUP", {3}},         SingleRowForm{"*BNDR-GROUP", {1}},
    SingleRowForm{"*LOAD-GROUP", {1}},    SingleRowForm{"*SECT-SCALE", {10}},
    SingleRowForm{"*THICKNESS", {5}},     SingleRowForm{"*CONSTRAINT", {3}},
    SingleRowForm{"*NL-LINK", {8}},       SingleRowForm{"*SPRING", {9}},
    SingleRowForm{"*ELASTICLINK", {15}},  SingleRowForm{"*NODALMASS", {7}},
    SingleRowForm{"*RIGIDLINK", {4}},     SingleRowForm{"*OFFSET", {8}},
    SingleRowForm{"*STLDCASE", {3}},      SingleRowForm{"*LOADTOMASS", {4}},
    SingleRowForm{"*CONLOAD", {8}},       SingleRowForm{"*BEAMLOAD", {19}},
    SingleRowForm{"*SPDISP", {9}},        SingleRowForm{"*NDTEMPER", {3}},
    SingleRowForm{"*STAGE-COLOR", {4}},   SingleRowForm{"*BUCK-CTRL", {2, 6}},
    SingleRowForm{"*USE-STLD", {}},       SingleRowForm{"*SELFWEIGHT", {}},
};

const SingleRowForm* FindSingleRowForm(const std::string& keyword) {
  for (const SingleRowForm& form : kSingleRowForms) {
    if (form.keyword == keyword) return &form;
  }
  return nullptr;
}

// The fields a keyword line carries after the keyword.
Counts InlineCounts(const std::string& keyword) {
  if (keyword == "*USE-STLD") return {1};
  if (keyword == "*SELFWEIGHT") return {4};
  if (keyword == "*LOADTOMASS") return {6};
  return {0};
}

// Rows whose form depends on a field of the row.
void CheckElement(const std::string& keyword, const MgtRow& row, std::vector<MgtFinding>& findings) {
  const std::string& type = row.Field(1);
  if (type == "BEAM") return ExpectFields(keyword, row, {7}, findings);
  if (type == "PLATE") return ExpectFields(keyword, row, {9}, findings);
  if (type == "WALL") return ExpectFields(keyword, row, {10}, findings);
  findings.push_back({row.line, "*ELEMENT line has the unknown element type \"" + type + "\""});
}

void CheckMaterial(const std::string& keyword, const MgtRow& row, std::vector<MgtFinding>& findings) {
  const std::string& type = row.Field(1);
  if (type == "SRC") return ExpectFields(keyword, row, {20, 21}, findings);  // two value sets, one continued line
  if (type == "CONC" || type == "STEEL" || type == "USER") return ExpectFields(keyword, row, {14, 15}, findings);
  findings.push_back({row.line, "*MATERIAL line has the unknown material type \"" + type + "\""});
}

void CheckPressure(const std::string& keyword, const MgtRow& row, std::vector<MgtFinding>& findings) {
  ExpectFields(keyword, row, {row.Field(3) == "EDGE" ? 13 : 15}, findings);
}

void CheckSection(const std::string& keyword, const MgtRecord& record, std::vector<MgtFinding>& findings) {
  const std::string& type = record.head().Field(1);
  if (type == "DBUSER") {
    ExpectFields(keyword, record.head(), {23, 24}, findings);
    return ExpectRows(keyword, record, {1}, findings);
  }
  if (type == "COMBINED") {
    ExpectFields(keyword, record.head(), {22}, findings);
    return ExpectRows(keyword, record, {1}, findings);
  }
  ExpectFields(keyword, record.head(), {17}, findings);  // SRC and TAPERED: a row of dimensions follows
  ExpectRows(keyword, record, {2}, findings);
  if (record.rows.size() > 1) ExpectFields(keyword, record.rows[1], {type == "SRC" ? 11 : 16}, findings);
}

void CheckGeneralSection(const std::string& keyword, const MgtRecord& record, std::vector<MgtFinding>& findings) {
  ExpectRows(keyword, record, {4}, findings);
  const std::array<Counts, 4> rows = {Counts{14}, Counts{6}, Counts{10}, Counts{8}};
  for (std::size_t at = 0; at < std::min(record.rows.size(), rows.size()); ++at) {
    ExpectFields(keyword, record.rows[at], rows[at], findings);
  }
}

void CheckLinkProperty(const std::string& keyword, const MgtRecord& record, std::vector<MgtFinding>& findings) {
  ExpectFields(keyword, record.head(), {10}, findings);
  ExpectRows(keyword, record, {7}, findings);  // the head and one row per degree of freedom
  for (std::size_t at = 1; at < record.rows.size(); ++at) {
    const MgtRow& row = record.rows[at];
    const bool nonlinear = row.Field(0) == "YES" && row.Field(3) == "YES";
    if (nonlinear) {
      ExpectFields(keyword, row, {5, 6, 9, 10}, findings);
    } else {
      ExpectFields(keyword, row, {4}, findings);
    }
  }
}

void CheckRelease(const std::string& keyword, const MgtRecord& record, std::vector<MgtFinding>& findings) {
  ExpectFields(keyword, record.head(), {9}, findings);
  ExpectRows(keyword, record, {2}, findings);
  if (record.rows.size() > 1) ExpectFields(keyword, record.rows[1], {7}, findings);
}

void CheckSpectrumCase(const std::string& keyword, const MgtRecord& record, std::vector<MgtFinding>& findings) {
  ExpectRows(keyword, record, {4, 6}, findings);
  const std::array<Counts, 5> rows = {Counts{9}, Counts{6}, Counts{1}, Counts{2, 3}, Counts{3}};
  for (std::size_t at = 0; at < std::min(record.rows.size(), rows.size()); ++at) {
    ExpectFields(keyword, record.rows[at], rows[at], findings);
  }
  if (record.rows.size() > 5 && record.rows[5].fields.size() % 2 != 0) {
    findings.push_back({record.rows[5].line, keyword + " story list has an odd number of fields"});
  }
}

void CheckStage(const std::string& keyword, const MgtRecord& record, std::vector<MgtFinding>& findings) {
  ExpectFields(keyword, record.head(), {4}, findings);
  ExpectRows(keyword, record, {3, 4}, findings);
  for (std::size_t at = 1; at < record.rows.size(); ++at) ExpectFields(keyword, record.rows[at], {2}, findings);
}

void CheckSpectrumFunction(const std::string& keyword, const MgtRecord& record, std::vector<MgtFinding>& findings) {
  ExpectFields(keyword, record.head(), {7}, findings);
  if (record.rows.size() < 2) return ExpectRows(keyword, record, {2}, findings);
  ExpectFields(keyword, record.rows[1], {6, 7}, findings);
  for (std::size_t at = 2; at < record.rows.size(); ++at) {
    const bool last = at + 1 == record.rows.size();
    ExpectFields(keyword, record.rows[at], last ? Counts{2, 4} : Counts{4}, findings);
  }
}

void CheckEigenControl(const std::string& keyword, const MgtRecord& record, std::vector<MgtFinding>& findings) {
  if (record.head().Field(0) != "RITZ") {
    ExpectFields(keyword, record.head(), {9}, findings);
    return ExpectRows(keyword, record, {1}, findings);
  }
  ExpectFields(keyword, record.head(), {3}, findings);
  ExpectRows(keyword, record, {2}, findings);
  if (record.rows.size() > 1) ExpectFields(keyword, record.rows[1], {6, 9}, findings);
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.starts_with(prefix); }

// The sections whose records take several rows: which rows open a record, and the record's check.
struct MultiRowForm {
  std::string_view keyword;
  bool (*opens)(const MgtRow&);
  void (*check)(const std::string&, const MgtRecord&, std::vector<MgtFinding>&);
};
const std::array kMultiRowForms = {
    MultiRowForm{"*SECTION",
                 [](const MgtRow& row) {
                   const std::string& type = row.Field(1);
                   return type == "DBUSER" || type == "SRC" || type == "COMBINED" || type == "TAPERED";
                 },
                 CheckSection},
    MultiRowForm{"*SECT-GENERAL", [](const MgtRow& row) { return StartsWith(row.Field(0), "SECT="); },
                 CheckGeneralSection},
    MultiRowForm{"*NL-PROP", [](const MgtRow& row) { return row.Field(1) == "FORCE"; }, CheckLinkProperty},
    MultiRowForm{"*FRAME-RLS", [](const MgtRow& row) { return row.Field(1) == "NO"; }, CheckRelease},
    MultiRowForm{"*SPLDCASE", [](const MgtRow& row) { return StartsWith(row.Field(0), "NAME="); },
                 CheckSpectrumCase},
    MultiRowForm{"*STAGE", [](const MgtRow& row) { return StartsWith(row.Field(0), "NAME="); }, CheckStage},
    MultiRowForm{"*SFUNCTION", [](const MgtRow& row) { return StartsWith(row.Field(0), "FUNC="); },
                 CheckSpectrumFunction},
    MultiRowForm{"*EIGEN-CTRL",
                 [](const MgtRow& row) {
                   const std::string& type = row.Field(0);
                   return type == "EIGEN" || type == "LANCZOS" || type == "RITZ";
                 },
                 CheckEigenControl},
};

const MultiRowForm* FindMultiRowForm(const std::string& keyword) {
  for (const MultiRowForm& form : kMultiRowForms) {
    if (form.keyword == keyword) return &form;
  }
  return nullptr;
}

}  // namespace

bool IsKnownKeyword(const std::string& keyword) {
  return keyword == "*ELEMENT" || keyword == "*MATERIAL" || keyword == "*PRESSURE" || FindSingleRowForm(keyword) ||
         FindMultiRowForm(keyword);
}

bool IsLoadSection(const std::string& keyword) {
  return keyword == "*CONLOAD" || keyword == "*BEAMLOAD" || keyword == "*SELFWEIGHT" || keyword == "*SPDISP" ||
         keyword == "*PRESSURE" || keyword == "*NDTEMPER";
}

bool OpensRecord(const std::string& keyword, const MgtRow& row) {
  const MultiRowForm* form = FindMultiRowForm(keyword);
  return form == nullptr || form->opens(row);
}

void CheckBlockForms(const MgtBlock& block, std::vector<MgtFinding>& findings) {
  const std::string& keyword = block.keyword;
  if (!IsKnownKeyword(keyword)) {
    findings.push_back({block.line, "unknown keyword " + keyword});
    return;
  }
  const Counts inlineCounts = InlineCounts(keyword);
  if (!Allowed(static_cast<int>(block.inlineFields.size()), inlineCounts)) {
    findings.push_back({block.line, keyword + " keyword line takes " + CountsText(inlineCounts) + " data fields, not " +
                                        std::to_string(block.inlineFields.size())});
  }
  if (const MultiRowForm* form = FindMultiRowForm(keyword)) {
    for (const MgtRecord& record : block.records) form->check(keyword, record, findings);
    return;
  }
  for (const MgtRecord& record : block.records) {
    const MgtRow& row = record.head();
    if (keyword == "*ELEMENT") {
      CheckElement(keyword, row, findings);
    } else if (keyword == "*MATERIAL") {
      CheckMaterial(keyword, row, findings);
    } else if (keyword == "*PRESSURE") {
      CheckPressure(keyword, row, findings);
    } else if (const SingleRowForm* form = FindSingleRowForm(keyword); form->fields.size() == 0) {
      findings.push_back({row.line, keyword + " takes no data lines"});
    } else {
      ExpectFields(keyword, row, form->fields, findings);
    }
  }
}

}  // namespace kvqtest::mgt
