#pragma once
// Section objects of the section library: a shape with a name, its encased steel part, and the
// beam and column flavours that members hold.
#include "geometry/GeShape.h"

#include <optional>
#include <string>

// The steel part of a composite section.
class geEncasedSteel {
 public:
  geEncasedSteel() = default;
  explicit geEncasedSteel(geShape shape) : shape_(std::move(shape)) {}

  const geShape& Shape() const { return shape_; }
  bool IsEmpty() const { return !shape_.IsValid(); }
  double A() const { return shape_.Ac(); }
  double I() const { return shape_.Ic(); }
  double I2() const { return shape_.Ic2(); }
  double J() const { return shape_.Jc(); }
  double AreaShear() const;
  double AreaShear2() const;
  // The inner size of the steel: a pipe's inner diameter (the core of a filled tube), an I's web
  // height, a box's inner height.
  double Hw() const { return shape_.InnerCore(); }

 private:
  geShape shape_;
};

class geSect {
 public:
  static constexpr int kValueCount = geShape::kValueCount;

  geSect() = default;
  explicit geSect(geShape shape, std::wstring name = {});
  virtual ~geSect() = default;
  geSect(const geSect&) = default;
  geSect& operator=(const geSect&) = default;

  // Sets the shape kind and its ten values (mm); values beyond the kind's layout are kept.
  void SetShapeValue(int kind, int v1 = 0, int v2 = 0, int v3 = 0, int v4 = 0, int v5 = 0, int v6 = 0, int v7 = 0,
                     int v8 = 0, int v9 = 0, int v10 = 0);
  void SetShape(geShape shape);
  const geShape& Shape() const { return shape_; }
  int ShapeType() const { return shape_.Kind(); }
  const std::wstring& Name() const { return name_; }
  void SetName(std::wstring name) { name_ = std::move(name); }

  // Prepares the section's properties and gives its ten shape values; returns the shape kind.
  int GetKVQParas(int values[kValueCount]) const;

  double B() const { return shape_.B(); }
  double H() const { return shape_.H(); }
  double H2() const { return shape_.H2(); }
  void SetH(double h) { shape_.SetH(h); }
  void SetH2(double h2) { shape_.SetH2(h2); }
  bool IsCircle() const { return shape_.IsCircle(); }
  bool IsRect() const { return shape_.IsRect(); }
  bool IsVariH() const { return shape_.IsVariH(); }
  // A concrete-filled steel tube: round (kind 12), or rectangular (kind 14 whose steel box is as
  // wide and as high as the section, so that the box is the outside).
  bool IsRingCFT() const;
  bool IsRectCFT() const;
  double Ac() const { return shape_.Ac(); }
  double Ic() const { return shape_.Ic(); }
  double Ic2() const { return shape_.Ic2(); }
  double Jc() const { return shape_.Jc(); }
  std::vector<gePolygon2d> Outline() const { return shape_.Outline(); }

  // The centroid measured from the outline's origin (the centre of its bounding box), mm.
  double BaryCenterX() const;
  double BaryCenterY() const;
  // The principal second moments and the angle (radians) of the first principal axis from x. The
  // first axis is the one nearer to x (|angle| at most a quarter turn): a section symmetric about
  // an axis gives angle 0, i1 = Ic and i2 = Ic2.
  void IcMain(double& i1, double& i2, double& angle) const;
  // Shear areas for shear along the height (the web's direction) and along the width, mm²: a solid
  // rectangle A / 1.2, a solid circle 0.9 A, a pipe A / 2, plated shapes the plates that carry the
  // shear (flanges at 5/6); A / 1.2 for any other shape.
  double AreaShear() const;
  double AreaShear2() const;
  // The height of the section's reference point above its outline origin for angles and Ts; the
  // kit places every outline about the centre of its bounding box, which is the reference, so 0.
  double OffsetY_28_29() const { return 0.0; }
  // Properties at the station pos (0 at the first end, 1 at the second) of a variable-height
  // section; the section's own for any other.
  double Ac(double pos) const;
  void IcMain(double pos, double& i1, double& i2, double& angle) const;
  double Jc(double pos) const;
  // Sets the width: the first value of rectangles, boxes and composite rectangles, the flanges of an
  // I or a T, the horizontal leg of an L; round and drawn shapes keep theirs.
  void SetB(double b);

  // The encased steel part of a composite section; none for other sections.
  const geEncasedSteel* EncasedSteel() const { return steel_ ? &*steel_ : nullptr; }
  const geCustomShape* CustomShape() const { return shape_.CustomShape(); }

 private:
  void RefreshSteel();

  geShape shape_;
  std::wstring name_;
  std::optional<geEncasedSteel> steel_;
};

class geBeamSect : public geSect {
 public:
  using geSect::geSect;
};

class geColSect : public geSect {
 public:
  using geSect::geSect;
  double H1() const { return H(); }
  // Outline at the station pos (0 at the first end, 1 at the second) of a variable-height section.
  std::vector<gePolygon2d> Boundary(double pos) const { return Shape().Outline(pos); }
};
