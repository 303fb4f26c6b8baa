#include "specdef/NLPropDefStore.h"

#include "services/SectionStream.h"
#include "services/StoreSlot.h"
#include "specrecords/SpecialDefinitions.h"

using kvq::services::SectionReader;
using kvq::services::SectionWriter;
using kvq::specdef::LinkBlock;
using kvq::specdef::LinkDefinition;

namespace {

constexpr kvq::services::SectionFormat kSection{L"LDEF", 20160924, 2000000};
// The reader's buffer for a name, its terminator included.
constexpr std::size_t kNameBuffer = 1024;
constexpr std::size_t kBlockBytes = LinkBlock::kValues * 4;

kvq::services::StoreSlot<NLPropDefStore> slot(L"link definitions");

// A link record that names a definition reads the definition's block, from the store (loaded from
// the project on first use); installed when the module is loaded.
const bool kLookupInstalled = [] {
  kvq::specdef::SetLinkDefinitionLookup([](std::int32_t id, SpecialDefine::SNLProp& link) {
    LinkBlock block;
    if (!GetNLPropDefStore()->GetProp(id, block)) return false;
    link = SpecialDefine::SNLProp::FromWords(block.values);
    return true;
  });
  return true;
}();

void ReadDefinitions(SectionReader& in, NLPropDefStore& store) {
  store.defs.clear();
  store.nextId = 0;
  const std::int32_t version = in.Int32();
  for (std::int32_t n = in.Count(4 + 4 + kBlockBytes); n > 0; --n) {
    LinkDefinition& definition = store.defs[in.Int32()];
    definition.name = in.AnsiText(in.Int32(), kNameBuffer);
    for (std::uint32_t& value : definition.block.values) value = static_cast<std::uint32_t>(in.Int32());
  }
  if (version > 20160923)
    store.nextId = in.Int32();
  else if (!store.defs.empty())
    store.nextId = store.defs.rbegin()->first;
}

}  // namespace

int NLPropDefStore::GetProp(std::int32_t id, LinkBlock& out) const {
  auto definition = defs.find(id);
  if (definition == defs.end()) return 0;
  out = definition->second.block;
  return 1;
}

void NLPropDefStore::GetName(std::wstring& name, std::int32_t id) const {
  auto definition = defs.find(id);
  name = definition == defs.end() ? std::wstring() : definition->second.name;
}

std::int32_t NLPropDefStore::Add(const std::wstring& name, LinkBlock block) {
  ++nextId;
  block.SetDefinitionId(nextId);
  defs[nextId] = {name, block};
  return nextId;
}

void NLPropDefStore::Load() { kvq::services::LoadProjectSection(kSection, *this, ReadDefinitions); }

void NLPropDefStore::Save() const {
  SectionWriter out;
  out.Int32(kSection.version);
  out.Count(defs.size());
  for (const auto& [id, definition] : defs) {
    out.Int32(id);
    const std::string name = kvq::services::SectionAnsiText(definition.name, kNameBuffer - 1);
    out.Count(name.size());
    out.Bytes(name);
    for (std::uint32_t value : definition.block.values) out.Int32(static_cast<std::int32_t>(value));
  }
  out.Int32(nextId);
  kvq::services::WriteProjectSection(kSection, out.bytes());
}

NLPropDefStore* GetNLPropDefStore() {
  const bool made = !slot.Exists();
  NLPropDefStore* store = slot.Get();
  if (made) store->Load();
  return store;
}

void DiscardNLPropDefStore() { slot.Free(); }
