#pragma once
// Tolerant index of node positions: tells whether a node already stands at, or within a fixed
// tolerance of, a point, and which node that is.
#include "model/FuzzyOrderedMap.h"
#include "model/Point3f.h"

#include <array>
#include <cstdint>
#include <map>

namespace kvq::model {

// Fuzzy order of points on a sequence of three coordinates: on one coordinate a comes before b
// when a < b - t (descending: a > b + t); values within t of each other are level and the next
// coordinate decides. Compared in single precision.
struct FuzzyPointOrder {
  enum Axis { kX = 0, kY = 1, kZ = 2 };
  float tolerance = 0.0f;
  std::array<Axis, 3> sequence{kZ, kX, kY};
  bool descending = false;

  bool operator()(const Point3f& a, const Point3f& b) const;
};

}  // namespace kvq::model

class NodePointIndex {
 public:
  // Tolerances of the data store's indexes: the main node index, and the two of solid meshes.
  static constexpr float kMainTolerance = 50.0f;
  static constexpr float kSolidTolerance = 1.0f;

  explicit NodePointIndex(float tolerance);

  // Stores the pair in each of the five orderings that holds no equivalent point yet.
  void Add(const Point3f& point, int32_t id);
  // Looks the point up in the five orderings in turn; the first hit gives id. false (and id
  // untouched) when none meets a stored point.
  bool Find(const Point3f& point, int32_t& id) const;
  // Empties the orderings and their links.
  void Clear();
  float Tolerance() const { return tolerance_; }

  // Links from node id to its entry in each ordering, for removing nodes: refilled from the
  // orderings (an id held by several entries of one ordering links to the last in order).
  void RebuildIdLinks();
  // Removes the linked entry of the id from each ordering, and the link with it, so that a second
  // removal or a later rebuild never reaches an entry that is gone. Without links, nothing happens.
  void RemoveNode(int32_t id);
  // True when every ordering is a sound red-black tree; for tests.
  bool HasValidStructure() const;

 private:
  using Map = kvq::model::FuzzyOrderedMap<Point3f, int32_t, kvq::model::FuzzyPointOrder>;
  float tolerance_;
  std::array<Map, 5> maps_;
  std::array<std::map<int32_t, Map::Handle>, 5> links_;
};
