#pragma once
// Directed edges a → b of a planar mesh, each with the triangle on its left, kept per starting
// point. A point of a triangulation starts few edges, so a scan of its own short list finds an
// edge sooner than a search through one tree of every edge, and adding or removing an edge
// allocates nothing once the point's list has grown.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace geMesh {

class DirectedEdgeTable {
 public:
  // The triangle of edge a → b; -1 when the edge is not in the table.
  int Find(int a, int b) const {
    if (static_cast<std::size_t>(a) >= from_.size()) return -1;
    for (const auto& [to, triangle] : from_[static_cast<std::size_t>(a)])
      if (to == b) return triangle;
    return -1;
  }
  // Gives edge a → b to the triangle, in place of any triangle it had.
  void Set(int a, int b, int triangle) {
    if (static_cast<std::size_t>(a) >= from_.size()) from_.resize(static_cast<std::size_t>(a) + 1);
    std::vector<std::pair<int, int>>& edges = from_[static_cast<std::size_t>(a)];
    if (edges.capacity() == 0) edges.reserve(kEdgesPerPoint);
    for (auto& [to, owner] : edges)
      if (to == b) {
        owner = triangle;
        return;
      }
    edges.emplace_back(b, triangle);
  }
  void Erase(int a, int b) {
    if (static_cast<std::size_t>(a) >= from_.size()) return;
    std::vector<std::pair<int, int>>& edges = from_[static_cast<std::size_t>(a)];
    for (std::size_t k = 0; k < edges.size(); ++k)
      if (edges[k].first == b) {
        edges[k] = edges.back();
        edges.pop_back();
        return;
      }
  }
  // Every edge in the table, by starting point, then by end point.
  std::vector<std::pair<int, int>> SortedEdges() const {
    std::vector<std::pair<int, int>> sorted;
    for (std::size_t a = 0; a < from_.size(); ++a) {
      const std::size_t first = sorted.size();
      for (const auto& [to, triangle] : from_[a]) sorted.emplace_back(static_cast<int>(a), to);
      std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(first), sorted.end());
    }
    return sorted;
  }

 private:
  // Room for the edges a point of a fair mesh starts, taken at once.
  static constexpr std::size_t kEdgesPerPoint = 8;
  std::vector<std::vector<std::pair<int, int>>> from_;  // per starting point: (end point, triangle)
};

}  // namespace geMesh
