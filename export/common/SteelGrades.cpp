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

// Steel grade codes of the analysis materials: the Chinese grades from 80201, the European ones
// from 80251 and the American ones from 80271.
struct CodeRow {
  int firstCode, lastCode;
  int grade;
};
constexpr CodeRow kCodeRows[] = {
    {80201, 80201, 235}, {80202, 80202, 345}, {80203, 80203, 390}, {80204, 80204, 420}, {80205, 80205, 460},
    {80206, 80206, 500}, {80207, 80207, 550}, {80208, 80208, 620}, {80209, 80209, 690}, {80215, 80215, 355},
    {80251, 80251, 235}, {80252, 80252, 275}, {80253, 80253, 355}, {80254, 80254, 450}, {80271, 80271, 36},
    {80272, 80272, 53},  {80273, 80276, 500}, {80277, 80277, 572}, {80278, 80278, 992},
};

}  // namespace

SteelStrengths SteelGradeStrengths(int grade) {
  for (const GradeRow& row : kGradeRows)
    if (row.grade == grade) return row.strengths;
  return kOtherGrade;
}

int SteelGradeFromCode(int code) {
  for (const CodeRow& row : kCodeRows)
    if (code >= row.firstCode && code <= row.lastCode) return row.grade;
  return code;
}

}  // namespace kvq::exporter
