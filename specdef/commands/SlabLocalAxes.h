#pragma once
// The local axes of picked slabs: the x' the engineer gives is projected onto each slab's plane,
// y' completing the slab's frame. The panel that gives x' and y' is handed in, so that the command
// does not depend on how the panel is made.
#include "geometry/GeVector.h"

#include <array>
#include <functional>

namespace kvq::specdef {

// The slab's local x and y from the slab frame's normal s and the panel's x' and normal n: s is
// reversed when s.z × n.z is negative, then y = s × x' and x = y × s (the projection of x' on the
// slab plane, scaled by |s|²), neither normalised.
void SlabAxesOnPlane(geVector3d s, const geVector3d& xPrime, const geVector3d& n, geVector3d& x, geVector3d& y);

// What the command uses of the slab axes panel: shown before the picks, read at each pick pass
// (false when it refuses its axes: that pass changes nothing), closed after them.
struct SlabAxesPanel {
  std::function<void()> show;
  std::function<bool(std::array<float, 3>& xPrime, std::array<float, 3>& yPrime)> axes;
  std::function<void()> close;
};

// The slab local-axes command with its panel: slabs are picked until the engineer ends the pick, and
// each slab a pass selects takes the axes, written into its record and redrawn.
void SlabLocalAxesCommand(const SlabAxesPanel& panel);

}  // namespace kvq::specdef
