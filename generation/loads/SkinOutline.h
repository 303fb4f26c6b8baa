#pragma once
// The outline of a cladding skin as the skin-load step uses it: the host skin's outline points
// with the analysis node at each, and its triangles as corner indexes, all arrays from 1 as the
// geometry kit's skin routine takes them.
#include <array>
#include <cstdint>
#include <vector>

class CPDataSS;
class CPProcSS;
class CPSB;

namespace kvq::gen {

struct SkinOutline {
  // Outline points, mm; element 0 unused.
  std::vector<double> x{0.0}, y{0.0}, z{0.0};
  // The analysis node at each outline point (0 where none); element 0 unused.
  std::vector<int32_t> nodes{0};
  // Corner indexes of the triangles, from 1; element 0 unused.
  std::vector<int> first{0}, second{0}, third{0};

  int PointCount() const { return static_cast<int>(x.size()) - 1; }
  int TriangleCount() const { return static_cast<int>(first.size()) - 1; }
  // |signed area| of the outline's plan projection, mm².
  double PlanArea() const;
  // Length of the closed outline in space, mm.
  double Perimeter() const;
};

// The outline of the skin slab from the host's skin record of the slab's number on the current
// floor; false (reported) when the host has no such skin. The host gives the triangles as their
// corner points: each is taken as the outline point it stands on (within the coincident-node
// tolerance), and a triangle with a corner off the outline is left out (reported). With the host's
// surface direction, every triangle runs so that its normal points to the side it gives.
bool ReadSkinOutline(const CPProcSS& pipeline, const CPSB& slab, SkinOutline& outline);

}  // namespace kvq::gen
