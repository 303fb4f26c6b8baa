#pragma once
// An ordered map (red-black tree with unique keys) for orders that compare with a tolerance.
//
// Such orders are not strict weak orders: "level with" is not transitive, so which stored key a
// query meets depends on the tree's shape, that is on the order of insertion. The tree makes that
// behaviour defined and repeatable: searching is the lower-bound descent (go right past keys that
// come before the query, else remember the key and go left), the remembered key is a hit when the
// query does not come before it, and insertion stores a key only where that search finds no hit,
// at the leaf where the descent ended, followed by the classic red-black insert fix-up.
// Nodes live in one vector and link by index, so clearing and copying are plain.
#include <cstddef>
#include <vector>

template <class Key, class Value, class Before>
class FuzzyOrderedMap {
 public:
  explicit FuzzyOrderedMap(Before before = Before()) : before_(before) {}

  // Stores the pair unless a key equivalent to key is met; returns whether it was stored.
  bool Insert(const Key& key, const Value& value) {
    int parent = kNil;
    bool asLeft = false;
    const int hit = LowerBound(key, &parent, &asLeft);
    if (hit != kNil && !before_(key, nodes_[hit].key)) return false;
    const int node = static_cast<int>(nodes_.size());
    nodes_.push_back(Node{key, value, parent, kNil, kNil, true});
    if (parent == kNil) {
      root_ = node;
    } else if (asLeft) {
      nodes_[parent].left = node;
    } else {
      nodes_[parent].right = node;
    }
    FixAfterInsert(node);
    return true;
  }

  // The value stored with the key equivalent to key that the search meets, or null.
  const Value* Find(const Key& key) const {
    const int hit = LowerBound(key, nullptr, nullptr);
    if (hit == kNil || before_(key, nodes_[hit].key)) return nullptr;
    return &nodes_[hit].value;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(static_cast<const FuzzyOrderedMap*>(this)->Find(key)); }

  void Clear() {
    nodes_.clear();
    root_ = kNil;
  }
  std::size_t Size() const { return nodes_.size(); }
  bool Empty() const { return nodes_.empty(); }

  // Visits the entries in order (key, value).
  template <class Visitor>
  void ForEach(Visitor visit) const {
    VisitInOrder(root_, visit);
  }

  // Checks the red-black rules and that each key comes before its in-order successor (the order
  // need not hold between keys further apart); for tests.
  bool HasValidStructure() const {
    if (root_ != kNil && (nodes_[root_].red || nodes_[root_].parent != kNil)) return false;
    int blackHeight = 0;
    if (!CheckSubtree(root_, kNil, blackHeight)) return false;
    const Key* previous = nullptr;
    bool ordered = true;
    ForEach([&](const Key& key, const Value&) {
      if (previous && !before_(*previous, key)) ordered = false;
      previous = &key;
    });
    return ordered;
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
  };

  int LowerBound(const Key& key, int* parentOut, bool* asLeftOut) const {
    int bound = kNil, parent = kNil, node = root_;
    bool asLeft = false;
    while (node != kNil) {
      parent = node;
      if (before_(nodes_[node].key, key)) {
        asLeft = false;
        node = nodes_[node].right;
      } else {
        asLeft = true;
        bound = node;
        node = nodes_[node].left;
      }
    }
    if (parentOut) *parentOut = parent;
    if (asLeftOut) *asLeftOut = asLeft;
    return bound;
  }

  bool IsRed(int n) const { return n != kNil && nodes_[n].red; }

  void Replace(int oldChild, int newChild) {
    const int parent = nodes_[oldChild].parent;
    nodes_[newChild].parent = parent;
    if (parent == kNil) {
      root_ = newChild;
    } else if (nodes_[parent].left == oldChild) {
      nodes_[parent].left = newChild;
    } else {
      nodes_[parent].right = newChild;
    }
  }

  int& Child(int n, bool left) { return left ? nodes_[n].left : nodes_[n].right; }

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
      const int uncle = parentIsLeft ? nodes_[grand].right : nodes_[grand].left;
      if (IsRed(uncle)) {
        nodes_[parent].red = false;
        nodes_[uncle].red = false;
        nodes_[grand].red = true;
        z = grand;
        continue;
      }
      const bool zIsInner = parentIsLeft ? nodes_[parent].right == z : nodes_[parent].left == z;
      if (zIsInner) {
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

  template <class Visitor>
  void VisitInOrder(int n, Visitor& visit) const {
    if (n == kNil) return;
    VisitInOrder(nodes_[n].left, visit);
    visit(nodes_[n].key, nodes_[n].value);
    VisitInOrder(nodes_[n].right, visit);
  }

  bool CheckSubtree(int n, int parent, int& blackHeight) const {
    if (n == kNil) {
      blackHeight = 1;
      return true;
    }
    const Node& node = nodes_[n];
    if (node.parent != parent) return false;
    if (node.red && (IsRed(node.left) || IsRed(node.right))) return false;
    int leftHeight = 0, rightHeight = 0;
    if (!CheckSubtree(node.left, n, leftHeight) || !CheckSubtree(node.right, n, rightHeight)) return false;
    if (leftHeight != rightHeight) return false;
    blackHeight = leftHeight + (node.red ? 0 : 1);
    return true;
  }

  Before before_;
  std::vector<Node> nodes_;
  int root_ = kNil;
};
