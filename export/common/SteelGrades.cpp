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

}  // namespace

SteelStrengths SteelGradeStrengths(int grade) {
  for (const GradeRow& row : kGradeRows)
    if (row.grade == grade) return row.strengths;
  return kOtherGrade;
}

}  // namespace kvq::exporter
