#pragma once
// What the section writers of the calculation data file share: the number a referred node is
// written under, and look-ups that follow a table walked in ascending key order.
#include "model/AscendingLookup.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CPDataSS;
namespace kvq::output {
class FeaWriter;
}  // namespace kvq::output

namespace kvq::output {

// The numbers the nodes of a data file are written under (a numbering's NodeNumberMap) as two
// arrays sorted by node id, with where each floor's ids begin (ids are coded by floor, floor ·
// kIdsPerFloor + number). The nodes of a floor mostly carry consecutive numbers, so that a node's
// place follows from the first id of its floor; where it does not, the search stays within the
// floor. Ids outside the floors (negative ones) are searched among all.
class NodeNumberTable {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  explicit NodeNumberTable(const std::map<int, int>& numbers);
  // The table of nodes each numbered under its own id; ids ascending, each once.
  static NodeNumberTable OfOwnIds(std::vector<int> ids);

  // The position of nodeId, or kNone.
  std::size_t Find(int nodeId) const;
  int NumberAt(std::size_t at) const { return numbers_[at]; }

 private:
  NodeNumberTable(std::vector<int> ids, std::vector<int> numbers);
  // Finds where each floor's ids begin.
  void IndexFloors();

  std::vector<int> ids_;
  std::vector<int> numbers_;
  // Per floor from 0 up to the last one with a node, the position of its first id; one more entry
  // ends the last floor.
  std::vector<std::size_t> floorStarts_;
};

// The numbers the nodes a section refers to are written under (the pipeline's numbering.NodeNumberMap,
// read through its table). A node the map lacks is written as 0, and a warning names the section
// and the node; the map gains no entry.
class WrittenNodeNumbers {
 public:
  WrittenNodeNumbers(kvq::output::FeaWriter& pipeline, const wchar_t* section);
  int operator()(int nodeId);

 private:
  const NodeNumberTable& numbers_;
  const wchar_t* section_;
};

// Gives keys their numbers in a table that a writer fills walking its records in ascending key
// order. Each key is placed beside the one noted before, without a search from the root: at the end
// of a table being filled, or onto its own entry in a table that an earlier file of the same
// numbering filled (any other key is placed as usual, and a key already there takes the new number).
template <class Key>
class InOrderNotes {
 public:
  explicit InOrderNotes(std::map<Key, int>& table) : table_(table), next_(table.begin()) {}

  void operator()(const Key& key, int number) {
    // The entry after the last one noted is where an ascending key belongs: std::map takes a hint
    // that is right in constant time, and searches as usual when it is not.
    next_ = std::next(table_.insert_or_assign(next_, key, number));
  }

 private:
  std::map<Key, int>& table_;
  typename std::map<Key, int>::iterator next_;
};

// Directions as the records write them: double precision, and no negative zeros, which the file
// would show as "-0".
using Direction = std::array<double, 3>;
// The unit vector along v; a zero vector stays zero.
Direction UnitVector(const Direction& v);
Direction Cross(const Direction& a, const Direction& b);

// The nodes the stiffness file holds fixed: the mesh nodes of slabs with a special value and the
// element ends of beams the generation made.
std::set<int> StiffnessFileFixedNodes(const CPDataSS& store);

// Asks for the memory of the entries a walk of the store's node table reaches next. The table is
// filled in id order, so that its entries mostly lie one after another in memory: the walk then
// finds the next entries in the cache instead of waiting for each in turn. A guess that misses
// costs nothing but the request.
inline void PrefetchFollowing(const void* entry) {
  const char* at = static_cast<const char*>(entry);
  for (int k = 4; k <= 7; ++k) __builtin_prefetch(at + 256 * k);
}

// The towers the tower data lists on a natural floor, in its order (the order of the storeys).
std::vector<int> FloorTowers(int floor);

// Asks for the memory of a node entry whose place is known, ahead of its use.
inline void PrefetchNodeEntry(const void* entry) {
  const char* at = static_cast<const char*>(entry);
  for (int line = 0; line < 3; ++line) __builtin_prefetch(at + 64 * line);
}

// The ascending walks of the sections find their entries through the model's lookup.
using kvq::model::AscendingLookup;

// Finds the entries of an ordered map for keys asked mostly in ascending order, as the records of
// one walk refer to those of another table: a key at or a few entries past the one found last is
// reached by moving on from it; any other key, below it or further on, by a search from the root.
// Every key finds its entry, in whatever order the keys come.
template <class Map>
class FollowingLookup {
 public:
  explicit FollowingLookup(Map& map) : map_(map), at_(map.begin()) {}

  // The entry of key, or null.
  auto Find(const typename Map::key_type& key) -> decltype(&*std::declval<Map&>().begin()) {
    constexpr int kSteps = 4;
    for (int step = 0; step < kSteps && at_ != map_.end() && at_->first < key; ++step) ++at_;
    if (at_ == map_.end() || at_->first < key || key < at_->first) at_ = map_.lower_bound(key);
    return at_ != map_.end() && !(key < at_->first) ? &*at_ : nullptr;
  }

 private:
  Map& map_;
  decltype(std::declval<Map&>().begin()) at_;
};

}  // namespace kvq::output
