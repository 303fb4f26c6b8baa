#pragma once
// The host data library's structural-steel grade: chosen by its nominal yield strength, it answers
// the yield and design strengths that hold for a plate of a given thickness.
//
// The strengths are those of GB 50017-2017 "Standard for design of steel structures", Table 4.4.1
// (design strength f and yield strength f_y by thickness, N/mm²), for Q235, Q345, Q390, Q420, Q460
// and the building-structure plate Q345GJ, which the analysis materials carry as the yield 355.
// A yield strength the table does not hold chooses no grade: SetByFy says so and the strengths
// stay 0, so a caller never works with a guessed strength.

class wepSteelGrade {
 public:
  // Chooses the grade of that nominal yield strength (N/mm², 345 for Q345); false, and no grade,
  // when the table has none.
  bool SetByFy(double fy);
  bool IsSet() const { return rows_ != nullptr; }
  // The nominal yield strength chosen, 0 when none.
  double NominalFy() const { return nominalFy_; }

  // Yield strength f_y for a plate of the thickness (mm): the table's row whose thickness range
  // holds it, the thickest row beyond the last range; 0 without a grade.
  double Fy_GG(double thickness) const;
  // Design strength f for the thickness, by the same row; 0 without a grade.
  double F_GG(double thickness) const;

  struct Row {
    double upToThickness;  // mm, the row's upper thickness bound (inclusive)
    double designStrength;
    double yieldStrength;
  };

 private:
  const Row* RowFor(double thickness) const;

  double nominalFy_ = 0;
  const Row* rows_ = nullptr;
  int rowCount_ = 0;
};
