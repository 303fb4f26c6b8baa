// "SpNLProp": the link or damper property of a brace, 56 entries.
#include "specrecords/DefinitionStorage.h"
#include "specrecords/LinkEntries.h"
#include "specrecords/PropertyNames.h"

#include <algorithm>
#include <utility>

using namespace kvq::specdef;

namespace {

constexpr int kDefinitionEntry = 55;

LinkDefinitionLookup& Lookup() {
  static LinkDefinitionLookup lookup;
  return lookup;
}

}  // namespace

namespace kvq::specdef {

LinkDefinitionLookup SetLinkDefinitionLookup(LinkDefinitionLookup lookup) { return std::exchange(Lookup(), lookup); }

void DecodeLink(const StoredEntries& in, SpecialDefine::SNLProp& link) {
  if (in.Reads(0)) link.linkType = in.Int(0);
  ReadInto(in, 1, link.dofActive);
  ReadInto(in, 7, link.dofFixed);
  ReadInto(in, 13, link.ke);
  ReadInto(in, 19, link.ce);
  ReadInto(in, 25, link.dofNonlinear);
  ReadInto(in, 31, link.k);
  ReadInto(in, 37, link.p2);
  ReadInto(in, 43, link.p3);
  ReadInto(in, 49, link.p4);
  if (!in.Reads(kDefinitionEntry)) return;
  link.definitionId = in.Int(kDefinitionEntry);
  if (link.definitionId == 0 || !Lookup()) return;
  SpecialDefine::SNLProp named = link;
  if (Lookup()(link.definitionId, named)) link = named;
}

std::array<double, kLinkLength> EncodeLink(const SpecialDefine::SNLProp& link) {
  std::array<double, kLinkLength> entries{};
  entries[0] = link.linkType;
  PutAt(entries, 1, link.dofActive);
  PutAt(entries, 7, link.dofFixed);
  PutAt(entries, 13, link.ke);
  PutAt(entries, 19, link.ce);
  PutAt(entries, 25, link.dofNonlinear);
  PutAt(entries, 31, link.k);
  PutAt(entries, 37, link.p2);
  PutAt(entries, 43, link.p3);
  PutAt(entries, 49, link.p4);
  entries[kDefinitionEntry] = link.definitionId;
  return entries;
}

}  // namespace kvq::specdef

int GetSNLProp(std::int32_t id, SpecialDefine::SNLProp& record) {
  StoredArray stored;
  if (!stored.Read(id, names::kLinkArray)) return 0;
  DecodeLink(stored.Entries(), record);
  return 1;
}

void PutSNLProp(std::int32_t id, const SpecialDefine::SNLProp& record) {
  WriteStoredArray(id, names::kLinkArray, EncodeLink(record));
}

int IsLinkMember(std::int32_t id) {
  SpecialDefine::SNLProp link;
  GetSNLProp(id, link);
  const bool usesDof = std::any_of(link.dofActive.begin(), link.dofActive.end(), [](std::int32_t f) { return f != 0; });
  constexpr int kLinearLink = 1;
  const bool stiffLinear =
      link.linkType == kLinearLink && std::any_of(link.ke.begin(), link.ke.end(), [](float ke) { return ke > 1.0f; });
  return usesDof || stiffLinear ? 1 : 0;
}
