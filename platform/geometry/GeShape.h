#pragma once
// Section shapes built from a shape kind and its dimension values (mm), and their properties.
// The value layout of every kind is listed in docs/geometry.md.
#include "geometry/GePolygon.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// Shape kinds of the host's section lists (the kinds the kit computes are marked in Known()).
enum geShapeKind : int {
  kShapeRect = 1,
  kShapeI = 2,
  kShapeCircle = 3,
  kShapeChannel = 5,
  kShapeCross = 6,
  kShapeBox = 7,
  kShapePipe = 8,
  kShapeFilledPipe = 12,
  kShapeRectEncasedI = 13,
  kShapeRectEncasedBox = 14,
  kShapeVariableRect = 21,
  kShapeAngle = 28,
  kShapeT = 29,
  kShapeRectEncasedPipe = 102,
  kShapeCircleEncasedPipe = 104,
  kShapeCustom = 405,
};

// A user-drawn outline with its weight per metre (kN/m), for shape kind 405.
class geCustomShape {
 public:
  geCustomShape() = default;
  geCustomShape(std::vector<gePolygon2d> rings, double weightPerMetre, double torsion = 0.0)
      : rings_(std::move(rings)), gpm_(weightPerMetre), torsion_(torsion) {}
  const std::vector<gePolygon2d>& Rings() const { return rings_; }
  double Gpm() const { return gpm_; }
  // The torsion constant of the outline when known; 0: Saint-Venant's approximation is used.
  double Torsion() const { return torsion_; }

 private:
  std::vector<gePolygon2d> rings_;  // outlines counter-clockwise, holes clockwise
  double gpm_ = 0.0;
  double torsion_ = 0.0;
};

class geShape {
 public:
  static constexpr int kValueCount = 10;

  geShape() = default;
  geShape(int kind, const std::array<double, kValueCount>& values) : kind_(kind), values_(values) {}
  static geShape Custom(std::shared_ptr<const geCustomShape> custom);
  // A shape of the given kind whose properties come from its outline.
  static geShape FromOutline(int kind, std::shared_ptr<const geCustomShape> outline);
  // A shape from a kind and up to ten integer values; none for a kind the kit does not know.
  static std::optional<geShape> CreateByValue(int kind, const int* values, int count);
  // A section kind made of rolled shapes of the section tables (geIsSteelTableKind), the shape
  // named by name; block holds the section's values (block[0]: the spacing of a double channel's
  // webs, mm). None when the tables have no such shape, or it is of a family the kind cannot use.
  static constexpr int kBlockSize = 26;
  static std::optional<geShape> CreateBy26Sect(int kind, const int block[kBlockSize], const wchar_t* name);

  int Kind() const { return kind_; }
  // Dimension value p1 … p10 (1-based as in the layouts), 0 outside.
  double Value(int i) const { return i >= 1 && i <= kValueCount ? values_[i - 1] : 0.0; }
  void SetValue(int i, double v) {
    if (i >= 1 && i <= kValueCount) values_[i - 1] = v;
  }
  const std::array<double, kValueCount>& Values() const { return values_; }
  const geCustomShape* CustomShape() const { return custom_.get(); }
  // The clear spacing of a double channel's webs (mm), as its section gave it; 0 for other kinds.
  // It is kept beside the values, which a double channel leaves empty.
  double ChannelSpacing() const { return channelSpacing_; }

  // True for a kind the kit computes, with dimensions that make a proper shape.
  bool IsValid() const;
  bool IsCircle() const;
  bool IsRect() const { return kind_ == kShapeRect; }
  bool IsVariH() const { return kind_ == kShapeVariableRect; }
  double B() const;
  double H() const;
  // Height at the second end: differs from H only for variable-height kinds.
  double H2() const;
  void SetH(double h);
  void SetH2(double h2);

  // Gross area, second moments about the centroidal axes parallel to x (Ic, bending in the height
  // direction) and to y (Ic2), and the torsion constant. 0 for an invalid shape.
  double Ac() const;
  double Ic() const;
  double Ic2() const;
  double Jc() const;
  // Outline rings about the centre of the bounding box: outlines counter-clockwise, holes
  // clockwise. pos (0 … 1) is the station along a variable-height member. Circles are drawn as
  // 72-gons; their properties use the exact formulas.
  std::vector<gePolygon2d> Outline(double pos = 0.0) const;

  // The steel part of a composite kind (none for the others).
  std::optional<geShape> SteelPart() const;
  // Inner size that the steel part encloses: a pipe's inner diameter, an I's web height, a box's
  // inner height.
  double InnerCore() const;

 private:
  int kind_ = 0;
  std::array<double, kValueCount> values_{};
  std::shared_ptr<const geCustomShape> custom_;
  double channelSpacing_ = 0.0;
};
