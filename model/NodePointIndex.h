#pragma once
// Tolerant index of node positions: tells whether a node already stands at, or within a fixed
// tolerance of, a point, and which node that is.
//
// The answers are those of five fuzzy ordered trees searched in turn (which node a search meets
// depends on the trees' shapes where nodes lie within twice the tolerance of each other, so the
// trees are the definition). The trees follow the index's operations lazily: every operation is
// logged, and a tree replays the log, in order, only when a search needs it. A search first looks
// for stored points near the query in a table of hashed cells; where none lies within the
// tolerance no tree can meet one, and the answer "none" needs no tree. So the common cases, adding
// a node where none stands and asking where none stands, touch no tree, and a tree that no search
// reaches is never built. A point asked again before the index changes is answered as it was the
// first time, without a search.
#include "model/FuzzyOrderedMap.h"
#include "model/Point3f.h"
#include "model/PointAnswerCache.h"
#include "model/PositionCells.h"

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
  // call as Clear() and Add() of each pair in turn would give. An ordering is built when it is
  // next asked. An ordering in which the distinct points lie far apart (FuzzyPointOrder::FarBefore
  // between neighbours) is built in one pass from the points sorted; searches cannot tell that
  // tree from the one insertions make. It keeps that shape while later additions keep the points
  // far apart; an addition that would not, or a rebuild of the links first rebuilds the ordering
  // by insertions, in the order the pairs were added.
  void Rebuild(std::vector<Entry> sequence);
  // Looks the point up in the five orderings in turn; the first hit gives id. false (and id
  // untouched) when none meets a stored point.
  bool Find(const Point3f& point, int32_t& id) const;
  // Empties the orderings and their links.
  void Clear();
  // Gives back the memory of the orderings, the cells and the log, keeping only the pairs in the
  // order they were added: a rebuild from them, which the next search completes, answers as the
  // index did. An index with links is left as it is (its removals name entries of the orderings).
  void Compact();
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
  // How many orderings have followed the operations so far (the others are built when a search
  // needs them); for tests.
  int OrderingsBuilt() const;

 private:
  using Map = kvq::model::FuzzyOrderedMap<Point3f, int32_t, kvq::model::FuzzyPointOrder>;

  // An operation after the last rebuild, as the orderings replay it.
  struct Operation {
    enum Kind : uint8_t { kAdd, kLinks, kRemove };
    Kind kind = kAdd;
    Entry entry;  // the pair added, or the id removed
  };
  // One ordering: its tree, its id links, whether it has the shape of a sorted build, and how far
  // it has followed the operations.
  struct Ordering {
    explicit Ordering(const kvq::model::FuzzyPointOrder& order) : map(order) {}
    Map map;
    std::map<int32_t, Map::Handle> links;
    bool builtSorted = false;
    bool started = false;     // the rebuild's pairs are in
    std::size_t applied = 0;  // operations replayed
  };

  // The answer of the orderings, searched in turn (Find without the answers kept).
  bool Search(const Point3f& point, int32_t& id) const;
  // True when no stored point can be level with point in any ordering: then no search meets one.
  bool NoneNear(const Point3f& point) const;
  // Enters the pairs of the rebuild into the cell table, if not yet done.
  void FillCells() const;
  // Brings ordering k up to date with the operations.
  void CatchUp(std::size_t k) const;
  void Start(std::size_t k) const;
  void Replay(std::size_t k, std::size_t at) const;
  // Whether adding point keeps the points of ordering k far apart.
  bool KeepsFarApart(std::size_t k, const Point3f& point) const;
  // Rebuilds ordering k by insertions of the rebuild's pairs and every pair added before
  // operation at.
  void InsertOneByOne(std::size_t k, std::size_t at) const;

  float tolerance_;
  mutable std::array<Ordering, 5> orderings_;
  std::vector<Entry> rebuilt_;               // the pairs of the last rebuild
  bool rebuilding_ = false;                  // a rebuild came after the last clear
  std::vector<Operation> log_;               // the operations since
  bool linked_ = false;                      // the log holds a rebuild of the links
  mutable kvq::model::PositionCells cells_;  // every point added since the last clear, numbered in order
  mutable bool cellsFilled_ = true;          // the rebuild's pairs are in the cells
  mutable int32_t cellCount_ = 0;
  mutable std::size_t unplaced_ = 0;  // points added whose coordinates the cells cannot bound
  // The answers given since the index last changed: every operation forgets them.
  mutable kvq::model::PointAnswerCache answers_;
};
