#include "host/HoxEntities.h"

#include <utility>

namespace {

void AddCoords(DrawingEntity& e, const gePoint3d& p) { e.coords.insert(e.coords.end(), {p.x, p.y, p.z}); }

}  // namespace

hoxExtrude::hoxExtrude(std::vector<gePoint2d> profile, const gePoint2d& origin, const gePoint3d& base,
                       const gePoint3d& top, int style) {
  extrude_.profile = std::move(profile);
  extrude_.origin = origin;
  extrude_.base = base;
  extrude_.top = top;
  extrude_.style = style;
}

bool hoxExtrude::Describe(DrawingEntity& entity) const {
  if (extrude_.profile.size() < 3) return false;
  entity.type = L"extrude";
  entity.extrude = extrude_;
  AddCoords(entity, extrude_.base);
  AddCoords(entity, extrude_.top);
  return true;
}

hoxVariableExtrude::hoxVariableExtrude(std::vector<gePoint2d> bottom, std::vector<gePoint2d> top,
                                       const gePoint2d& origin, const gePoint3d& basePoint, const gePoint3d& topPoint,
                                       int style)
    : hoxExtrude(std::move(bottom), origin, basePoint, topPoint, style) {
  extrude_.topProfile = std::move(top);
}

bool hoxVariableExtrude::Describe(DrawingEntity& entity) const {
  // The top profile pairs point for point with the bottom one.
  return extrude_.topProfile.size() == extrude_.profile.size() && hoxExtrude::Describe(entity);
}

bool hoxPlane::Describe(DrawingEntity& entity) const {
  if (points_.size() < 3) return false;
  entity.type = L"plane";
  for (const gePoint3d& p : points_) AddCoords(entity, p);
  return true;
}
