#pragma once
// The project's link definitions: named link-property blocks that links and dampers refer to by
// id, kept in section "LDEF" of the project's named-section file. A link record that carries a
// definition id takes the definition's block.
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace kvq::specdef {

// A link-property block: 56 four-byte values (ints and floats), value 0 the link type code and
// value 55 the id of the definition the values were taken from.
struct LinkBlock {
  static constexpr std::size_t kValues = 56;
  static constexpr std::size_t kDefinitionIdValue = 55;
  std::array<std::uint32_t, kValues> values{};  // each value's 32 bits as stored

  std::int32_t DefinitionId() const { return static_cast<std::int32_t>(values[kDefinitionIdValue]); }
  void SetDefinitionId(std::int32_t id) { values[kDefinitionIdValue] = static_cast<std::uint32_t>(id); }
};

struct LinkDefinition {
  std::wstring name;
  LinkBlock block;
};

}  // namespace kvq::specdef

class NLPropDefStore {
 public:
  std::map<std::int32_t, kvq::specdef::LinkDefinition> defs;  // by id
  std::int32_t nextId = 0;                                    // the largest id handed out

  // 1 with the definition's block copied into out, 0 (out untouched) when there is no such id.
  int GetProp(std::int32_t id, kvq::specdef::LinkBlock& out) const;
  // The definition's name, empty when there is no such id.
  void GetName(std::wstring& name, std::int32_t id) const;
  // Stores a new definition under the next id, which its block then carries; returns the id.
  std::int32_t Add(const std::wstring& name, kvq::specdef::LinkBlock block);
  // Section "LDEF": a missing or damaged section leaves the store as it is.
  void Load();
  void Save() const;
};

// The store, made on first use and loaded then; DiscardNLPropDefStore drops it, so that the next
// use reads the section again.
NLPropDefStore* GetNLPropDefStore();
void DiscardNLPropDefStore();
