#include "building/JsonTree.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace kvqhost {

double JsonValue::Number() const {
  switch (kind_) {
    case Kind::kInteger: return static_cast<double>(integer_);
    case Kind::kUnsigned: return static_cast<double>(unsigned_);
    case Kind::kReal: return real_;
    default: return 0;
  }
}

std::string JsonValue::Dump() const {
  switch (kind_) {
    case Kind::kNull: return "null";
    case Kind::kBoolean: return boolean_ ? "true" : "false";
    case Kind::kInteger: return nlohmann::json(integer_).dump();
    case Kind::kUnsigned: return nlohmann::json(unsigned_).dump();
    case Kind::kReal: return nlohmann::json(real_).dump();
    case Kind::kString: return nlohmann::json(std::string(Text())).dump();
    case Kind::kArray: return "[...]";
    case Kind::kObject: return "{...}";
  }
  return {};
}

namespace {

// Up to this many members an object is searched from its first member on: a record's few fields
// are found sooner so than by halving.
constexpr std::size_t kLinearSearch = 16;

// The first member in [first, last), sorted by name, whose name is not below name.
template <class Iterator>
Iterator LowerBound(Iterator first, Iterator last, std::string_view name) {
  if (last - first <= static_cast<std::ptrdiff_t>(kLinearSearch)) {
    while (first != last && first->KeyBelow(name)) ++first;
    return first;
  }
  return std::lower_bound(first, last, name,
                          [](const JsonValue& member, std::string_view key) { return member.KeyBelow(key); });
}

}  // namespace

const JsonValue* JsonValue::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  if (Size() <= kLinearSearch) {
    for (const JsonValue& member : *this)
      if (member.HasKey(name)) return &member;
    return nullptr;
  }
  const JsonValue* at = LowerBound(begin(), end(), name);
  return at != end() && at->Key() == name ? at : nullptr;
}

void JsonTree::Clear() {
  pending_.clear();
  members_.clear();
  open_.clear();
  text_.clear();
  member_ = 0;
}

// Inlined into its two callers, each of them a value or a key of every record.
[[gnu::always_inline]] inline std::size_t JsonTree::AddText(std::string_view text, bool terminated) {
  const std::size_t offset = text_.size();
  text_.insert(text_.end(), text.begin(), text.end());
  if (terminated) text_.push_back('\0');
  return offset;
}

// The node of the next value: the document's, a new element of the open array, or the value of the
// open object's member just named (its name kept).
JsonValue& JsonTree::Place(JsonValue::Kind kind) {
  JsonValue* node = nullptr;
  if (open_.empty()) {
    node = &pending_.emplace_back();
  } else if (pending_[open_.back().node].IsArray()) {
    node = &pending_.emplace_back();
  } else {
    node = &pending_[member_];
  }
  node->tree_ = this;
  node->kind_ = kind;
  node->offset_ = 0;
  node->count_ = 0;
  return *node;
}

void JsonTree::Null() { Place(JsonValue::Kind::kNull); }
void JsonTree::Boolean(bool value) { Place(JsonValue::Kind::kBoolean).boolean_ = value; }
void JsonTree::Integer(std::int64_t value) { Place(JsonValue::Kind::kInteger).integer_ = value; }
void JsonTree::Unsigned(std::uint64_t value) { Place(JsonValue::Kind::kUnsigned).unsigned_ = value; }
void JsonTree::Real(double value) { Place(JsonValue::Kind::kReal).real_ = value; }

void JsonTree::String(std::string_view text) {
  const std::size_t offset = AddText(text, false);
  JsonValue& node = Place(JsonValue::Kind::kString);
  node.offset_ = offset;
  node.count_ = text.size();
}

void JsonTree::OpenObject() { OpenContainer(JsonValue::Kind::kObject); }
void JsonTree::OpenArray() { OpenContainer(JsonValue::Kind::kArray); }

void JsonTree::OpenContainer(JsonValue::Kind kind) {
  const JsonValue& node = Place(kind);  // may move the pending values: their start is taken after
  open_.push_back({static_cast<std::size_t>(&node - pending_.data()), pending_.size()});
}

void JsonTree::Close() {
  const Open closed = open_.back();
  open_.pop_back();
  JsonValue& node = pending_[closed.node];
  node.offset_ = members_.size();
  node.count_ = pending_.size() - closed.first;
  members_.insert(members_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(closed.first), pending_.end());
  pending_.resize(closed.first);
}

// The open object's members so far are kept sorted by name: a new name goes where a binary search
// puts it, and a name given again is found there.
bool JsonTree::Key(std::string_view name) {
  const auto first = pending_.begin() + static_cast<std::ptrdiff_t>(open_.back().first);
  // A name that sorts after every name so far (names given in order) goes last without a search.
  const auto at = first == pending_.end() || pending_.back().KeyBelow(name) ? pending_.end()
                                                                            : LowerBound(first, pending_.end(), name);
  if (at != pending_.end() && at->Key() == name) {
    member_ = static_cast<std::size_t>(at - pending_.begin());
    return false;
  }
  const std::size_t keyOffset = AddText(name, true);
  member_ = static_cast<std::size_t>(at - pending_.begin());
  // Made in its place, not copied there: a copy of the member built aside is read back in wider
  // pieces than it was written in, which stalls the processor on every key.
  JsonValue& member = *pending_.emplace(at);
  member.tree_ = this;
  member.keyOffset_ = keyOffset;
  member.keyLength_ = static_cast<std::uint32_t>(name.size());
  member.keyHead_ = name.empty() ? '\0' : name.front();
  return true;
}

JsonValue JsonTree::RootSoFar() {
  JsonValue root = pending_.front();
  if (open_.empty() || !root.IsObject()) return root;
  const std::size_t first = open_.front().first;
  const std::size_t last = open_.size() > 1 ? open_[1].first : pending_.size();
  root.offset_ = members_.size();
  root.count_ = last - first;
  members_.insert(members_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(first),
                  pending_.begin() + static_cast<std::ptrdiff_t>(last));
  return root;
}

namespace {

// Hands what the reader finds to the tree.
class TreeBuilder final : public JsonHandler {
 public:
  explicit TreeBuilder(JsonTree& tree) : tree_(tree) {}

  void Null() override { tree_.Null(); }
  void Boolean(bool value) override { tree_.Boolean(value); }
  void Integer(std::int64_t value) override { tree_.Integer(value); }
  void Unsigned(std::uint64_t value) override { tree_.Unsigned(value); }
  void Real(double value) override { tree_.Real(value); }
  void String(std::string& value) override { tree_.String(value); }
  void Key(std::string_view name) override { tree_.Key(name); }
  void StartObject() override { tree_.OpenObject(); }
  void EndObject() override { tree_.Close(); }
  void StartArray() override { tree_.OpenArray(); }
  void EndArray() override { tree_.Close(); }

 private:
  JsonTree& tree_;
};

}  // namespace

bool ReadJsonTree(std::string_view text, JsonTree& tree) {
  tree.Clear();
  TreeBuilder builder(tree);
  bool given = false;
  const JsonRuns runs = [&given, text] {
    const std::string_view run = given ? std::string_view() : text;
    given = true;
    return run;
  };
  std::size_t fault = 0;
  return ReadJson(runs, builder, fault);
}

}  // namespace kvqhost
