#pragma once
// Tolerant index of node positions: tells whether a node already stands at, or within a fixed
// tolerance of, a point, and which node that is.
#include "model/FuzzyOrderedMap.h"
#include "model/Point3f.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace kvq::model {

// Fuzzy order of points on a sequence of three coordinates: on one coordinate a comes before b
// when a < b - t (descending: a > b + t); values within t of each other are level and the next
// coordinate decides. Compared in single precision.
struct FuzzyPointOrder {
  enum Axis { kX = 0, kY = 1, kZ = 2 };
  float tolerance = 0.0f;
  std::array<Axis, 3> sequence{kZ, kX, kY};
  bool descending = false;

  // Inline: the index's searches call it at every level of every tree.
  bool operator()(const Point3f& a, const Point3f& b) const {
    for (Axis axis : sequence) {
      const float va = Value(a, axis), vb = Value(b, axis);
      if (va < vb - tolerance) return true;
      if (vb < va - tolerance) return false;
    }
    return false;
  }

  // True when a comes before b by more than twice the tolerance on the first coordinate of the
  // sequence where they differ (va < (vb - t) - t, in single precision): then no point is level
  // with both on that coordinate. False for equal points.
  bool FarBefore(const Point3f& a, const Point3f& b) const {
    for (Axis axis : sequence) {
      const float va = Value(a, axis), vb = Value(b, axis);
      if (va != vb) return va < (vb - tolerance) - tolerance;
    }
    return false;
  }

  static float Coordinate(const Point3f& p, Axis axis) { return axis == kX ? p.x : axis == kY ? p.y : p.z; }

 private:
  // Negating both values turns "a > b + t" into the ascending rule exactly.
  float Value(const Point3f& p, Axis axis) const { return descending ? -Coordinate(p, axis) : Coordinate(p, axis); }
};

}  // namespace kvq::model

class NodePointIndex {
 public:
  // Tolerances of the data store's indexes: the main node index, and the two of solid meshes.
  static constexpr float kMainTolerance = 50.0f;
  static constexpr float kSolidTolerance = 1.0f;

  explicit NodePointIndex(float tolerance);

  struct Entry {
    Point3f point;
    int32_t id = 0;
  };

  // Stores the pair in each of the five orderings that holds no equivalent point yet.
  void Add(const Point3f& point, int32_t id);
  // Empties the index and adds the pairs in their order, with the same answers to every later
  // call as Clear() and Add() of each pair in turn would give. The orderings are built when the
  // index is next asked or changed (a store loaded and never searched builds none). An ordering in which the distinct
  // points lie far apart (FuzzyPointOrder::FarBefore between neighbours) is built in one pass from
  // the points sorted; searches cannot tell that tree from the one insertions make. It keeps that
  // shape while later additions keep the points far apart; an addition that would not, a removal
  // or a rebuild of the links first rebuilds the ordering by insertions, in the order the pairs
  // were added.
  void Rebuild(std::vector<Entry> sequence);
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
  // How many orderings have the shape of a build from sorted points; for tests.
  int OrderingsBuiltSorted() const;

 private:
  using Map = kvq::model::FuzzyOrderedMap<Point3f, int32_t, kvq::model::FuzzyPointOrder>;
  // Whether adding point keeps the points of maps_[k] far apart.
  bool KeepsFarApart(std::size_t k, const Point3f& point) const;
  // Builds the orderings from the pairs a rebuild left, if any.
  void BuildPending() const;
  void Build(std::vector<Entry> sequence);
  // Rebuilds maps_[k] by insertions of every pair added since the last rebuild.
  void InsertOneByOne(std::size_t k);
  void InsertAllOneByOne();

  float tolerance_;
  std::array<Map, 5> maps_;
  std::array<std::map<int32_t, Map::Handle>, 5> links_;
  // Orderings built from sorted points, and, while any is, every pair added since the rebuild.
  std::array<bool, 5> builtSorted_{};
  std::vector<Entry> added_;
  std::optional<std::vector<Entry>> pending_;  // the pairs of a rebuild not built yet
};
