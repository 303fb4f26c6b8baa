// Steel grade strengths written into the peers' material tables.
#include "export/common/SteelGrades.h"

namespace kvq::exporter {

namespace {

struct GradeRow {
  int grade;
  SteelStrengths strengths;
};

// The module's material table for Q235 to Q690 (MPa). Any other grade is written with the
// strengths of the last entry below, as the peers' material cards have always received them.
constexpr GradeRow kGradeRows[] = {
    {235, {375, 260, 430}}, {345, {470, 380, 560}}, {390, {490, 430, 590}},
    {420, {520, 460, 620}}, {460, {550, 510, 660}}, {500, {610, 550, 700}},
    {550, {670, 600, 750}}, {620, {710, 680, 820}}, {690, {770, 750, 890}},
};
constexpr SteelStrengths kOtherGrade{325, 260, 430};

// Steel grade codes of the analysis materials with their names and grades: the Chinese grades from
// 80201, the European ones from 80251 and the American ones from 80271.
struct CodeRow {
  int code;
  const wchar_t* name;
  int grade;
};
constexpr CodeRow kCodeRows[] = {
    {80201, L"Q235", 235},   {80202, L"Q345", 345},   {80203, L"Q390", 390},      {80204, L"Q420", 420},
    {80205, L"Q460", 460},   {80206, L"Q500", 500},   {80207, L"Q550", 550},      {80208, L"Q620", 620},
    {80209, L"Q690", 690},   {80210, L"Q235GJ", 235}, {80211, L"Q345GJ", 345},    {80212, L"Q390GJ", 390},
    {80213, L"Q420GJ", 420}, {80214, L"Q460GJ", 460}, {80215, L"Q355", 355},      {80251, L"S235", 235},
    {80252, L"S275", 275},   {80253, L"S355", 355},   {80254, L"S450", 450},      {80271, L"A36", 36},
    {80272, L"A53", 53},     {80273, L"A500B42", 500}, {80274, L"A500B46", 500},  {80275, L"A500C46", 500},
    {80276, L"A500C50", 500}, {80277, L"A572", 572},  {80278, L"A992", 992},
};

const CodeRow* FindCode(int code) {
  for (const CodeRow& row : kCodeRows)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

SteelStrengths SteelGradeStrengths(int grade) {
  for (const GradeRow& row : kGradeRows)
    if (row.grade == grade) return row.strengths;
  return kOtherGrade;
}

int SteelGradeFromCode(int code) {
  const CodeRow* row = FindCode(code);
  return row != nullptr ? row->grade : code;
}

const wchar_t* SteelGradeCodeName(int code) {
  const CodeRow* row = FindCode(code);
  return row != nullptr ? row->name : nullptr;
}

}  // namespace kvq::exporter
