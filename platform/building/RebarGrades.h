#pragma once
// The host library's rebar grade class: the strengths of a rebar grade code, from the table in
// RebarGrades.cpp, which names the standard of each value. Codes: 1 HPB300, 2 HRB335, 3 HRB400,
// 4 HRB500, 5 CRB550, 6 HPB235, 7 HTRB600, 8 HTRB630. A code the table holds no values for is not
// known (Known() false, every strength 0): its strengths are the engineer's to give.
class wepRebarGrade {
 public:
  wepRebarGrade(int code, int, int);
  bool Known() const { return known_; }
  // Characteristic (standard) yield strength fyk, N/mm².
  float Fyk() const { return fyk_; }
  // Characteristic ultimate strength fstk, N/mm².
  float Fy1() const { return fstk_; }
  // Design tensile strength fy, N/mm².
  float Fd1() const { return fy_; }

 private:
  bool known_ = false;
  float fyk_ = 0, fstk_ = 0, fy_ = 0;
};
