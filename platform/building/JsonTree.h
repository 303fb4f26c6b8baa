#pragma once
// A JSON value held flat: every value of a document is one small node in a few arrays of its tree
// (the members of a container side by side, the texts of strings and keys in one buffer), so that
// building and dropping a document costs a few appends and no allocation per value, where a tree
// of nlohmann values allocates a map node, a string or a vector for nearly every value. A tree that
// is cleared and built again (the model reader's one record at a time) keeps its buffers.
//
// The values are those nlohmann's parser gives (signed and unsigned integers, reals, strings as
// UTF-8), and an object's members are kept in nlohmann's order, sorted by name: whatever walks a
// document's members meets them as it would in an nlohmann tree.
#include "building/JsonReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvqhost {

class JsonTree;

// One value of a JsonTree, valid while its tree is neither changed nor destroyed.
class JsonValue {
 public:
  enum class Kind : std::uint8_t { kNull, kBoolean, kInteger, kUnsigned, kReal, kString, kArray, kObject };

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::kNull; }
  bool IsBoolean() const { return kind_ == Kind::kBoolean; }
  // Any number; an integer is signed or unsigned, as nlohmann tells them.
  bool IsNumber() const { return kind_ == Kind::kInteger || kind_ == Kind::kUnsigned || kind_ == Kind::kReal; }
  bool IsInteger() const { return kind_ == Kind::kInteger || kind_ == Kind::kUnsigned; }
  bool IsUnsigned() const { return kind_ == Kind::kUnsigned; }
  bool IsReal() const { return kind_ == Kind::kReal; }
  bool IsString() const { return kind_ == Kind::kString; }
  bool IsArray() const { return kind_ == Kind::kArray; }
  bool IsObject() const { return kind_ == Kind::kObject; }

  bool Boolean() const { return boolean_; }
  // An integer as a signed one (an unsigned one cast, as nlohmann's get<std::int64_t>).
  std::int64_t Integer() const { return kind_ == Kind::kUnsigned ? static_cast<std::int64_t>(unsigned_) : integer_; }
  std::uint64_t Unsigned() const { return unsigned_; }
  // Any number as a double.
  double Number() const;
  // A string's text.
  std::string_view Text() const;
  // The number as nlohmann writes it ("-1.0", "1e+300"); another value as its kind.
  std::string Dump() const;

  // The elements of an array or the members of an object (0 for any other value), by position.
  std::size_t Size() const { return IsArray() || IsObject() ? count_ : 0; }
  const JsonValue& operator[](std::size_t k) const { return begin()[k]; }
  const JsonValue* begin() const;
  const JsonValue* end() const { return begin() + Size(); }
  // An object's member of that name, null when none.
  const JsonValue* Find(std::string_view name) const;
  // A member's name; its data is followed by a NUL byte, so that it serves as a C string too.
  std::string_view Key() const;
  // A member's first name byte (NUL for an empty name).
  char KeyHead() const { return keyHead_; }
  // Whether a member's name is name; the length and the first byte are told without the text.
  bool HasKey(std::string_view name) const;
  // The same for a name given as a C string (no NUL within it), without measuring it first.
  bool HasKey(const char* name) const;
  // Whether a member's name sorts below name (as std::string compares); most names differ in their
  // first byte, which is looked at before the whole names are compared.
  bool KeyBelow(std::string_view name) const;

 private:
  friend class JsonTree;

  const JsonTree* tree_ = nullptr;
  std::size_t keyOffset_ = 0;  // a member's name in its tree's text
  std::uint32_t keyLength_ = 0;
  Kind kind_ = Kind::kNull;
  char keyHead_ = '\0';  // a member's first name byte (NUL for an empty name): most names differ in it
  union {
    bool boolean_;
    std::int64_t integer_;
    std::uint64_t unsigned_;
    double real_;
    std::size_t offset_ = 0;  // a string's text, or a container's first member in its tree
  };
  std::size_t count_ = 0;  // a string's length, or a container's number of members
};

// A document, built value by value in text order (as a JsonHandler sees it) and then read.
class JsonTree {
 public:
  JsonTree() = default;
  // Values point into their tree.
  JsonTree(const JsonTree&) = delete;
  JsonTree& operator=(const JsonTree&) = delete;

  // Empties the tree for a new document; its buffers are kept.
  void Clear();

  // The next value: the document, the next element of the open array, or the value of the open
  // object's member just named.
  void Null();
  void Boolean(bool value);
  void Integer(std::int64_t value);
  void Unsigned(std::uint64_t value);
  void Real(double value);
  void String(std::string_view text);
  void OpenObject();
  void OpenArray();
  // Closes the innermost open container.
  void Close();
  // Names the next member of the open object. False when the object has that member already: its
  // value is then the one that follows (the last one given wins, as in nlohmann's tree).
  bool Key(std::string_view name);
  // The name Key gave last, valid until the tree changes.
  std::string_view LastKey() const { return pending_[member_].Key(); }

  // The document, once it is complete.
  const JsonValue& Root() const { return pending_.front(); }
  // The document's object as far as it was read (a copy of its members so far, added to the tree):
  // for a look at it while it is open.
  JsonValue RootSoFar();

 private:
  friend class JsonValue;

  // An open container: where its node is among the pending values, and where its members start.
  struct Open {
    std::size_t node;
    std::size_t first;
  };

  JsonValue& Place(JsonValue::Kind kind);
  void OpenContainer(JsonValue::Kind kind);
  std::size_t AddText(std::string_view text, bool terminated);
  std::string_view TextAt(std::size_t offset, std::size_t length) const { return {text_.data() + offset, length}; }

  std::vector<JsonValue> pending_;  // the document's node, then the members of the open containers
  std::vector<JsonValue> members_;  // the members of closed containers, each container's side by side
  std::vector<Open> open_;
  std::vector<char> text_;          // strings and keys (a vector: its appends are inlined)
  std::size_t member_ = 0;          // the pending member of the open object just named
};

inline std::string_view JsonValue::Text() const {
  return IsString() ? tree_->TextAt(offset_, count_) : std::string_view();
}

inline std::string_view JsonValue::Key() const {
  return tree_ ? tree_->TextAt(keyOffset_, keyLength_) : std::string_view();
}

inline bool JsonValue::HasKey(std::string_view name) const {
  if (keyLength_ != name.size()) return false;
  if (name.empty()) return true;
  if (keyHead_ != name.front()) return false;
  const char* key = tree_->text_.data() + keyOffset_;
  for (std::size_t k = 1; k < name.size(); ++k)
    if (key[k] != name[k]) return false;
  return true;
}

inline bool JsonValue::HasKey(const char* name) const {
  if (keyHead_ != name[0]) return false;
  if (name[0] == '\0') return keyLength_ == 0;
  const char* key = tree_->text_.data() + keyOffset_;
  std::size_t k = 1;
  for (; k < keyLength_; ++k)
    if (name[k] == '\0' || key[k] != name[k]) return false;
  return name[k] == '\0';
}

inline bool JsonValue::KeyBelow(std::string_view name) const {
  // A NUL first byte is that of an empty name too: the whole names tell then.
  if (!name.empty() && keyHead_ != name.front() && keyHead_ != '\0')
    return static_cast<unsigned char>(keyHead_) < static_cast<unsigned char>(name.front());
  return Key() < name;
}

inline const JsonValue* JsonValue::begin() const {
  return IsArray() || IsObject() ? tree_->members_.data() + offset_ : nullptr;
}

// Reads one JSON text into the tree; false (the tree then half built) when it is not JSON. Keys
// given twice keep the last value, as nlohmann's parser does.
bool ReadJsonTree(std::string_view text, JsonTree& tree);

}  // namespace kvqhost
