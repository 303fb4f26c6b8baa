#pragma once
// A column's or beam's section as the host data library hands it to the load rules: the shape
// family and the sizes they read, and whether the member is steel. Sizes in mm, the area in mm².
#include "geometry/GeSect.h"

class wepMemberSect {
 public:
  enum Family { kOther, kRectangle, kCircle, kRing, kH, kChannel, kBox };

  Family ShapeFamily() const { return family_; }
  // Round, solid or hollow: the shape factor of round members applies.
  bool IsRound() const { return family_ == kCircle || family_ == kRing; }
  double B() const { return b_; }
  double H() const { return h_; }
  double A() const { return a_; }
  double Tw() const { return tw_; }  // the web of an H or a channel
  double T() const { return t_; }    // the side wall of a box
  double Tr() const { return tr_; }  // the wall of a ring
  bool IsSteel() const { return steel_; }

 protected:
  // The section object and the material code of its record (5 steel); none: an empty section.
  wepMemberSect(const geSect* section, int material);

 private:
  Family family_ = kOther;
  double b_ = 0, h_ = 0, a_ = 0, tw_ = 0, t_ = 0, tr_ = 0;
  bool steel_ = false;
};

// Column section `sect` (1-based) of the project.
class wepColSect : public wepMemberSect {
 public:
  explicit wepColSect(int sect);
};

// Beam section `sect` (1-based) of the project.
class wepBeamSect : public wepMemberSect {
 public:
  explicit wepBeamSect(int sect);
};

// Brace section `sect` (1-based) of the project.
class wepBraceSect : public wepMemberSect {
 public:
  explicit wepBraceSect(int sect);
};
