#pragma once
// Entities the module describes as objects before adding them (GraphicFunc::AddEntity,
// AddExtrude, AddPlane): extrusions of a plane profile, tapered extrusions with a second profile at
// the top, and plane faces.
#include "geometry/GePoint3dArray.h"
#include "host/DrawingDatabase.h"

#include <vector>

class hoxEntity {
 public:
  virtual ~hoxEntity() = default;
  // The entity's type and geometry written into a new entity of the drawing; false when the
  // description cannot make one (too few points), and nothing is added then.
  virtual bool Describe(DrawingEntity& entity) const = 0;
};

// A plane profile (its points relative to the origin) carried from the base point to the top point.
class hoxExtrude : public hoxEntity {
 public:
  hoxExtrude(std::vector<gePoint2d> profile, const gePoint2d& origin, const gePoint3d& base, const gePoint3d& top,
             int style);
  bool Describe(DrawingEntity& entity) const override;

 protected:
  DrawingExtrude extrude_;
};

// An extrusion whose profile changes from the bottom profile at the base to the top profile at the
// top (both relative to the origin, point for point).
class hoxVariableExtrude : public hoxExtrude {
 public:
  hoxVariableExtrude(std::vector<gePoint2d> bottom, std::vector<gePoint2d> top, const gePoint2d& origin,
                     const gePoint3d& basePoint, const gePoint3d& topPoint, int style);
  bool Describe(DrawingEntity& entity) const override;
};

// A plane face through the points, in their order.
class hoxPlane : public hoxEntity {
 public:
  explicit hoxPlane(const gePoint3dArray& points) : points_(points.Points()) {}
  bool Describe(DrawingEntity& entity) const override;

 private:
  std::vector<gePoint3d> points_;
};

// A text style as the module describes it: a name, font files and the host's flag word.
class hoxTextStyle {
 public:
  void SetName(const wchar_t* name) { name_ = name ? name : L""; }
  void SetFont(const wchar_t* font) { style_.font = font ? font : L""; }
  void SetBigFont(const wchar_t* font) { style_.bigFont = font ? font : L""; }
  void SetFlags(int flags) { style_.flags = flags; }
  const std::wstring& GetName() const { return name_; }
  const DrawingTextStyle& Style() const { return style_; }
  void SetStyle(const DrawingTextStyle& style) { style_ = style; }

 private:
  std::wstring name_;
  DrawingTextStyle style_;
};
