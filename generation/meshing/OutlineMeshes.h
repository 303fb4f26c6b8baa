#pragma once
// The slab meshes made so far, found again by their outline. The host's slab mesher gives the same
// points and elements for the same boundary, so a slab whose boundary points equal, bit for bit,
// those of a slab meshed before can take that slab's inner points and faces instead of meshing
// anew: the floors of one plan repeat their slabs. The meshes it is given must stay as they are
// while it is in use.
#include "model/PlateMesh.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kvq::gen {

class OutlineMeshes {
 public:
  // A mesh made from the same outline: boundary is its first points (those the mesher kept as
  // given), the rest of its points and its faces from firstFace on what the mesher added; plane
  // tells a plane mesh from one in space. Null when none was added.
  struct Made {
    const CPSup* mesh = nullptr;
    std::size_t boundaryCount = 0;
    std::size_t firstFace = 0;
  };
  Made Find(const std::vector<kvq::model::MeshPoint>& boundary, bool plane) const;
  // A mesh whose first boundaryCount points are the outline it was made from and whose faces from
  // firstFace on the mesher made.
  void Add(const CPSup& mesh, std::size_t boundaryCount, std::size_t firstFace, bool plane);

 private:
  struct Entry {
    Made made;
    bool plane = false;
  };
  static std::size_t KeyOf(const kvq::model::MeshPoint* boundary, std::size_t count, bool plane);

  std::unordered_multimap<std::size_t, Entry> entries_;  // by the outline's key
};

}  // namespace kvq::gen
