// Structural-steel strengths by plate thickness, GB 50017-2017 Table 4.4.1.
#include "building/SteelGrade.h"

#include <array>

namespace {

using Row = wepSteelGrade::Row;

// GB 50017-2017 Table 4.4.1, columns f (design strength in tension, compression and bending) and
// f_y (yield strength), N/mm², per thickness range of the plate.
constexpr Row kQ235[] = {{16, 215, 235}, {40, 205, 225}, {100, 200, 215}};
constexpr Row kQ345[] = {{16, 305, 345}, {40, 295, 335}, {63, 290, 325}, {80, 280, 315}, {100, 270, 305}};
constexpr Row kQ390[] = {{16, 345, 390}, {40, 330, 370}, {63, 310, 350}, {100, 295, 330}};
constexpr Row kQ420[] = {{16, 375, 420}, {40, 355, 400}, {63, 320, 380}, {100, 305, 360}};
constexpr Row kQ460[] = {{16, 410, 460}, {40, 390, 440}, {63, 355, 420}, {100, 340, 400}};
// Q345GJ (the same table's building-structure plate), rows for more than 16 up to 50 mm and more
// than 50 up to 100 mm; a thinner plate takes the first row.
constexpr Row kQ345GJ[] = {{50, 325, 345}, {100, 300, 335}};

struct Grade {
  double fy;
  const Row* rows;
  int count;
};

template <std::size_t N>
constexpr Grade GradeOf(double fy, const Row (&rows)[N]) {
  return {fy, rows, static_cast<int>(N)};
}

constexpr std::array<Grade, 6> kGrades{GradeOf(235, kQ235), GradeOf(345, kQ345), GradeOf(355, kQ345GJ),
                                       GradeOf(390, kQ390), GradeOf(420, kQ420), GradeOf(460, kQ460)};

}  // namespace

bool wepSteelGrade::SetByFy(double fy) {
  for (const Grade& grade : kGrades)
    if (grade.fy == fy) {
      nominalFy_ = fy;
      rows_ = grade.rows;
      rowCount_ = grade.count;
      return true;
    }
  nominalFy_ = 0;
  rows_ = nullptr;
  rowCount_ = 0;
  return false;
}

const wepSteelGrade::Row* wepSteelGrade::RowFor(double thickness) const {
  if (rows_ == nullptr) return nullptr;
  for (int i = 0; i < rowCount_; ++i)
    if (thickness <= rows_[i].upToThickness) return &rows_[i];
  return &rows_[rowCount_ - 1];
}

double wepSteelGrade::Fy_GG(double thickness) const {
  const Row* row = RowFor(thickness);
  return row != nullptr ? row->yieldStrength : 0.0;
}

double wepSteelGrade::F_GG(double thickness) const {
  const Row* row = RowFor(thickness);
  return row != nullptr ? row->designStrength : 0.0;
}
