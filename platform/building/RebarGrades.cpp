// Strengths of the rebar grades, N/mm², each row with its source:
// - HPB300, HRB335, HRB400, HRB500: GB 50010-2010 (2015 edition), Table 4.2.2-1 (fyk, fstk) and
//   Table 4.2.3-1 (fy).
// - HPB235: GB 50010-2002, Table 4.2.2-1 (fyk 235) and Table 4.2.3-1 (fy 210); GB 1499.1-2008,
//   Table 6 (tensile strength 370).
// - CRB550: JGJ 95-2011, Table 3.1.2 (fyk 500, fstk 550) and Table 3.1.3 (fy 400).
// HTRB600 and HTRB630 (codes 7 and 8) have no source here and are not known.
#include "building/RebarGrades.h"

namespace {

struct RebarStrengths {
  int code;
  float fyk, fstk, fy;
};

constexpr RebarStrengths kRebarStrengths[] = {
    {1, 300, 420, 270},  // HPB300, GB 50010-2010
    {2, 335, 455, 300},  // HRB335, GB 50010-2010
    {3, 400, 540, 360},  // HRB400, GB 50010-2010
    {4, 500, 630, 435},  // HRB500, GB 50010-2010
    {5, 500, 550, 400},  // CRB550, JGJ 95-2011
    {6, 235, 370, 210},  // HPB235, GB 50010-2002 and GB 1499.1-2008
};

}  // namespace

wepRebarGrade::wepRebarGrade(int code, int, int) {
  for (const RebarStrengths& row : kRebarStrengths)
    if (row.code == code) {
      known_ = true;
      fyk_ = row.fyk;
      fstk_ = row.fstk;
      fy_ = row.fy;
    }
}
