#pragma once
// An ordered map (red-black tree with unique keys) for orders that compare with a tolerance.
//
// Such orders are not strict weak orders: "level with" is not transitive, so which stored key a
// query meets depends on the tree's shape, that is on the order of insertions and removals. The
// tree makes that behaviour defined and repeatable: searching is the lower-bound descent (go right
// past keys that come before the query, else remember the key and go left), the remembered key is
// a hit when the query does not come before it; insertion stores a key only where that search
// finds no hit, at the leaf where the descent ended, followed by the classic red-black insert
// fix-up; removal is the classic red-black removal (a node with two children gives its place to
// its in-order successor).
// Nodes live in one vector and link by index; an entry keeps its handle until it is erased.
//
// A map can also be filled in one pass from entries already in order (AssignSorted): a balanced
// tree of another shape than insertions would give, which answers every search alike only where
// the order is exact on the entries and on what is searched (the caller's to know).
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace kvq::model {

template <class Key, class Value, class Before>
class FuzzyOrderedMap {
 public:
  using Handle = int;
  static constexpr Handle kNoEntry = -1;

  explicit FuzzyOrderedMap(Before before = Before()) : before_(before) {}

  // Stores the pair unless a key equivalent to key is met; returns whether it was stored.
  bool Insert(const Key& key, const Value& value) {
    int parent = kNil;
    bool asLeft = false;
    const int hit = LowerBound(key, &parent, &asLeft);
    if (hit != kNil && !before_(key, nodes_[hit].key)) return false;
    Link(NewNode(key, value, parent), parent, asLeft);
    return true;
  }

  // Answers the entry equivalent to key that the search meets, or stores one where that search
  // ended: make() gives the entry to store as an optional (key, value) pair, or nothing to store
  // nothing. One descent serves both, so the key made must compare with every stored key as key
  // does (a copy of it, say); it then lands where Insert would store it. Returns the entry's handle
  // (kNoEntry when none was met and none made) and whether it was stored now.
  template <class Make>
  std::pair<Handle, bool> FindOrInsert(const Key& key, Make make) {
    int parent = kNil;
    bool asLeft = false;
    const int hit = LowerBound(key, &parent, &asLeft);
    if (hit != kNil && !before_(key, nodes_[hit].key)) return {hit, false};
    auto made = make();
    if (!made) return {kNoEntry, false};
    const int node = NewNode(made->first, made->second, parent);
    Link(node, parent, asLeft);
    return {node, true};
  }

  // Where a search for key ends: the entry it meets (the first one key does not come after, or
  // kNoEntry), whether that entry is equivalent to key, and the entry just before the place where
  // Insert would store key (kNoEntry: none).
  struct Place {
    Handle bound = kNoEntry;
    Handle before = kNoEntry;
    bool hit = false;
  };
  Place Locate(const Key& key) const {
    Place place;
    place.bound = LowerBound(key, nullptr, nullptr, &place.before);
    place.hit = place.bound != kNil && !before_(key, nodes_[place.bound].key);
    return place;
  }

  // Replaces the content by the (key, value) entries, which must come in strictly ascending order
  // with no two of them level: a balanced tree, the middle entry of every range at the root of its
  // subtree, black but for its deepest level (so that every path from the root holds as many black
  // nodes). The nodes are stored in the order a depth-first walk meets them, each written once.
  template <class Entries>
  void AssignSorted(const Entries& entries) {
    Clear();
    const int count = static_cast<int>(std::size(entries));
    if (count == 0) return;
    int deepest = 0;
    while ((2 << deepest) <= count) ++deepest;
    struct Range {
      int first, end, parent, depth;
    };
    nodes_.reserve(static_cast<std::size_t>(count));
    std::vector<Range> pending{{0, count, kNil, 0}};
    const auto begin = std::begin(entries);
    while (!pending.empty()) {
      const Range range = pending.back();
      pending.pop_back();
      const int middle = range.first + (range.end - range.first) / 2;
      const int node = static_cast<int>(nodes_.size());
      const int leftSize = middle - range.first;
      const auto& [key, value] = *std::next(begin, middle);
      nodes_.push_back(Node{key, value, range.parent, leftSize > 0 ? node + 1 : kNil,
                            middle + 1 < range.end ? node + 1 + leftSize : kNil,
                            range.depth > 0 && range.depth == deepest, true});
      // The right subtree after the whole left one.
      if (middle + 1 < range.end) pending.push_back({middle + 1, range.end, node, range.depth + 1});
      if (leftSize > 0) pending.push_back({range.first, middle, node, range.depth + 1});
    }
    root_ = 0;
    size_ = nodes_.size();
  }

  const Before& Order() const { return before_; }

  // The entry with the key equivalent to key that the search meets, or kNoEntry.
  Handle FindHandle(const Key& key) const {
    const int hit = LowerBound(key, nullptr, nullptr);
    return hit == kNil || before_(key, nodes_[hit].key) ? kNoEntry : hit;
  }
  // Its value, or null.
  const Value* Find(const Key& key) const {
    const Handle hit = FindHandle(key);
    return hit == kNoEntry ? nullptr : &nodes_[hit].value;
  }
  Value* Find(const Key& key) {
    const Handle hit = FindHandle(key);
    return hit == kNoEntry ? nullptr : &nodes_[hit].value;
  }

  bool IsLive(Handle entry) const {
    return entry >= 0 && entry < static_cast<int>(nodes_.size()) && nodes_[entry].live;
  }
  const Key& KeyAt(Handle entry) const { return nodes_[entry].key; }
  const Value& ValueAt(Handle entry) const { return nodes_[entry].value; }

  // Removes the entry; a handle that holds no entry is ignored.
  void Erase(Handle entry) {
    if (!IsLive(entry)) return;
    RemoveNode(entry);
    nodes_[entry].live = false;
    free_.push_back(entry);
    --size_;
  }

  void Clear() {
    nodes_.clear();
    free_.clear();
    root_ = kNil;
    size_ = 0;
  }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }

  // Visits the entries in order: visit(handle, key, value).
  template <class Visitor>
  void ForEach(Visitor visit) const {
    VisitInOrder(root_, visit);
  }

  // Checks the red-black rules, the links and the count; for tests. (The order itself can only be
  // checked for an exact order: with a tolerance, keys that met no comparison may stand side by
  // side after removals.)
  bool HasValidStructure() const {
    if (root_ != kNil && (nodes_[root_].red || nodes_[root_].parent != kNil)) return false;
    int blackHeight = 0;
    if (!CheckSubtree(root_, kNil, blackHeight)) return false;
    std::size_t count = 0;
    ForEach([&count](Handle, const Key&, const Value&) { ++count; });
    return count == size_;
  }

 private:
  static constexpr int kNil = -1;

  struct Node {
    Key key;
    Value value;
    int parent;
    int left;
    int right;
    bool red;
    bool live;
  };

  int NewNode(const Key& key, const Value& value, int parent) {
    ++size_;
    if (!free_.empty()) {
      const int node = free_.back();
      free_.pop_back();
      nodes_[node] = Node{key, value, parent, kNil, kNil, true, true};
      return node;
    }
    nodes_.push_back(Node{key, value, parent, kNil, kNil, true, true});
    return static_cast<int>(nodes_.size()) - 1;
  }

  // Hangs a new node where a descent ended and restores the red-black rules.
  void Link(int node, int parent, bool asLeft) {
    if (parent == kNil) {
      root_ = node;
    } else {
      Child(parent, asLeft) = node;
    }
    FixAfterInsert(node);
  }

  // The lower-bound descent; lastRight receives the last entry it passed to the right of.
  int LowerBound(const Key& key, int* parentOut, bool* asLeftOut, int* lastRightOut = nullptr) const {
    int bound = kNil, parent = kNil, node = root_, lastRight = kNil;
    bool asLeft = false;
    while (node != kNil) {
      parent = node;
      if (before_(nodes_[node].key, key)) {
        asLeft = false;
        lastRight = node;
        node = nodes_[node].right;
      } else {
        asLeft = true;
        bound = node;
        node = nodes_[node].left;
      }
    }
    if (parentOut) *parentOut = parent;
    if (asLeftOut) *asLeftOut = asLeft;
    if (lastRightOut) *lastRightOut = lastRight;
    return bound;
  }

  bool IsRed(int n) const { return n != kNil && nodes_[n].red; }
  int& Child(int n, bool left) { return left ? nodes_[n].left : nodes_[n].right; }
  int ChildOf(int n, bool left) const { return left ? nodes_[n].left : nodes_[n].right; }

  // Puts newChild (possibly none) where oldChild hangs.
  void Replace(int oldChild, int newChild) {
    const int parent = nodes_[oldChild].parent;
    if (newChild != kNil) nodes_[newChild].parent = parent;
    if (parent == kNil) {
      root_ = newChild;
    } else {
      Child(parent, nodes_[parent].left == oldChild) = newChild;
    }
  }

  // Turns x down to the given side; its child on the other side takes its place.
  void Rotate(int x, bool downToLeft) {
    const int y = Child(x, !downToLeft);
    const int moved = Child(y, downToLeft);
    Child(x, !downToLeft) = moved;
    if (moved != kNil) nodes_[moved].parent = x;
    Replace(x, y);
    Child(y, downToLeft) = x;
    nodes_[x].parent = y;
  }

  void FixAfterInsert(int z) {
    while (z != root_ && IsRed(nodes_[z].parent)) {
      int parent = nodes_[z].parent;
      const int grand = nodes_[parent].parent;
      const bool parentIsLeft = nodes_[grand].left == parent;
      const int uncle = Child(grand, !parentIsLeft);
      if (IsRed(uncle)) {
        nodes_[parent].red = false;
        nodes_[uncle].red = false;
        nodes_[grand].red = true;
        z = grand;
        continue;
      }
      if (Child(parent, !parentIsLeft) == z) {  // inner grandchild: make it outer first
        z = parent;
        Rotate(z, parentIsLeft);
        parent = nodes_[z].parent;
      }
      nodes_[parent].red = false;
      nodes_[grand].red = true;
      Rotate(grand, !parentIsLeft);
    }
    nodes_[root_].red = false;
  }

  void RemoveNode(int z) {
    int x = kNil, xParent = kNil;
    bool removedBlack = !nodes_[z].red;
    if (nodes_[z].left == kNil || nodes_[z].right == kNil) {
      x = nodes_[z].left == kNil ? nodes_[z].right : nodes_[z].left;
      xParent = nodes_[z].parent;
      Replace(z, x);
    } else {
      int y = nodes_[z].right;  // in-order successor
      while (nodes_[y].left != kNil) y = nodes_[y].left;
      removedBlack = !nodes_[y].red;
      x = nodes_[y].right;
      if (nodes_[y].parent == z) {
        xParent = y;
      } else {
        xParent = nodes_[y].parent;
        Replace(y, x);
        nodes_[y].right = nodes_[z].right;
        nodes_[nodes_[y].right].parent = y;
      }
      Replace(z, y);
      nodes_[y].left = nodes_[z].left;
      nodes_[nodes_[y].left].parent = y;
      nodes_[y].red = nodes_[z].red;
    }
    if (removedBlack) FixAfterRemove(x, xParent);
  }

  void FixAfterRemove(int x, int parent) {
    while (x != root_ && !IsRed(x)) {
      const bool xIsLeft = nodes_[parent].left == x;
      int sibling = Child(parent, !xIsLeft);
      if (IsRed(sibling)) {
        nodes_[sibling].red = false;
        nodes_[parent].red = true;
        Rotate(parent, xIsLeft);
        sibling = Child(parent, !xIsLeft);
      }
      if (!IsRed(ChildOf(sibling, true)) && !IsRed(ChildOf(sibling, false))) {
        nodes_[sibling].red = true;
        x = parent;
        parent = nodes_[x].parent;
        continue;
      }
      if (!IsRed(ChildOf(sibling, !xIsLeft))) {  // the near nephew is red: turn it outward
        nodes_[Child(sibling, xIsLeft)].red = false;
        nodes_[sibling].red = true;
        Rotate(sibling, !xIsLeft);
        sibling = Child(parent, !xIsLeft);
      }
      nodes_[sibling].red = nodes_[parent].red;
      nodes_[parent].red = false;
      nodes_[Child(sibling, !xIsLeft)].red = false;
      Rotate(parent, xIsLeft);
      x = root_;
    }
    if (x != kNil) nodes_[x].red = false;
  }

  template <class Visitor>
  void VisitInOrder(int n, Visitor& visit) const {
    if (n == kNil) return;
    VisitInOrder(nodes_[n].left, visit);
    visit(n, nodes_[n].key, nodes_[n].value);
    VisitInOrder(nodes_[n].right, visit);
  }

  bool CheckSubtree(int n, int parent, int& blackHeight) const {
    if (n == kNil) {
      blackHeight = 1;
      return true;
    }
    const Node& node = nodes_[n];
    if (!node.live || node.parent != parent) return false;
    if (node.red && (IsRed(node.left) || IsRed(node.right))) return false;
    int leftHeight = 0, rightHeight = 0;
    if (!CheckSubtree(node.left, n, leftHeight) || !CheckSubtree(node.right, n, rightHeight)) return false;
    if (leftHeight != rightHeight) return false;
    blackHeight = leftHeight + (node.red ? 0 : 1);
    return true;
  }

  Before before_;
  std::vector<Node> nodes_;
  std::vector<int> free_;
  int root_ = kNil;
  std::size_t size_ = 0;
};

}  // namespace kvq::model
