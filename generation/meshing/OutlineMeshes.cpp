#include "generation/meshing/OutlineMeshes.h"

#include <bit>

namespace kvq::gen {

namespace {

using kvq::model::MeshPoint;

// The same position to the bit: -0 and 0 differ, as they may in the mesher's angles.
bool SamePosition(const MeshPoint& a, const MeshPoint& b) {
  return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
         std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
         std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

}  // namespace

std::size_t OutlineMeshes::KeyOf(const MeshPoint* boundary, std::size_t count, bool plane) {
  // FNV-1a over the bits of the coordinates.
  uint64_t key = 14695981039346656037ull ^ (plane ? 1u : 0u);
  const auto mix = [&key](uint32_t bits) { key = (key ^ bits) * 1099511628211ull; };
  for (std::size_t k = 0; k < count; ++k) {
    mix(std::bit_cast<uint32_t>(boundary[k].x));
    mix(std::bit_cast<uint32_t>(boundary[k].y));
    mix(std::bit_cast<uint32_t>(boundary[k].z));
  }
  return static_cast<std::size_t>(key);
}

OutlineMeshes::Made OutlineMeshes::Find(const std::vector<MeshPoint>& boundary, bool plane) const {
  const auto [first, last] = entries_.equal_range(KeyOf(boundary.data(), boundary.size(), plane));
  for (auto at = first; at != last; ++at) {
    const Entry& entry = at->second;
    if (entry.plane != plane || entry.made.boundaryCount != boundary.size()) continue;
    const std::vector<MeshPoint>& points = entry.made.mesh->points;
    bool same = true;
    for (std::size_t k = 0; k < boundary.size() && same; ++k) same = SamePosition(points[k], boundary[k]);
    if (same) return entry.made;
  }
  return {};
}

void OutlineMeshes::Add(const CPSup& mesh, std::size_t boundaryCount, std::size_t firstFace, bool plane) {
  entries_.emplace(KeyOf(mesh.points.data(), boundaryCount, plane), Entry{{&mesh, boundaryCount, firstFace}, plane});
}

}  // namespace kvq::gen
