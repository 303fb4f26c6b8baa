// "SpSlab" (9 entries) and "SpNode" (86). Entries a later version added are read when the array
// reaches the length that version wrote.
#include "specrecords/DefinitionStorage.h"
#include "specrecords/LinkEntries.h"
#include "specrecords/PropertyNames.h"
#include "specrecords/StoredEntries.h"

#include <algorithm>
#include <cmath>

using namespace kvq::specdef;

namespace {

constexpr int kNodeLength = 86;
constexpr int kNodeLinkEntry = 27;
constexpr int kNodeMassEntry = 83;
constexpr float kMassThreshold = 0.001f;

void DecodeSlab(const StoredEntries& in, SpecialDefine::SSlab& slab) {
  if (in.Reads(0)) slab.slabKindCode = in.Int(0);
  if (in.Reads(1)) slab.civilDefence = in.Int(1);
  // Values 1 to 6 came with the eight-entry version, the seventh with the ninth entry.
  for (int k = 0; k < 6; ++k)
    if (in.Reads(2 + k, 8)) slab.values[k] = in.Float(2 + k);
  if (in.Reads(8)) slab.values[6] = in.Float(8);
}

void DecodeNode(const StoredEntries& in, SpecialDefine::SNode& node) {
  if (in.Reads(0)) node.legacyMass = in.Float(0);
  if (in.Reads(1)) node.localFrame = in.Int(1);
  if (in.Reads(2)) node.constraintPartner = in.Int(2);
  ReadInto(in, 3, node.axisX);
  ReadInto(in, 6, node.axisY);
  ReadInto(in, 9, node.dofFlags);
  ReadInto(in, 15, node.dofValues);
  ReadInto(in, 21, node.supportDisplacement);
  if (in.Reads(kNodeLinkEntry)) DecodeLink(in.From(kNodeLinkEntry), node.link);
  ReadInto(in, kNodeMassEntry, node.mass);
  // An older node kept one added mass; it becomes the mass in every direction.
  const bool massesStored = in.Reads(kNodeMassEntry);
  const bool noMass =
      std::all_of(node.mass.begin(), node.mass.end(), [](float m) { return std::fabs(m) < kMassThreshold; });
  if (!massesStored && std::fabs(node.legacyMass) > kMassThreshold && noMass) {
    node.mass.fill(node.legacyMass);
    node.legacyMass = 0.0f;
  }
}

std::array<double, kNodeLength> EncodeNode(const SpecialDefine::SNode& node) {
  std::array<double, kNodeLength> entries{};
  entries[0] = node.legacyMass;
  entries[1] = node.localFrame;
  entries[2] = node.constraintPartner;
  PutAt(entries, 3, node.axisX);
  PutAt(entries, 6, node.axisY);
  PutAt(entries, 9, node.dofFlags);
  PutAt(entries, 15, node.dofValues);
  PutAt(entries, 21, node.supportDisplacement);
  PutAt(entries, kNodeLinkEntry, EncodeLink(node.link));
  PutAt(entries, kNodeMassEntry, node.mass);
  return entries;
}

}  // namespace

int GetSSlab(std::int32_t id, SpecialDefine::SSlab& record) {
  StoredArray stored;
  if (!stored.Read(id, names::kSlabArray)) return 0;
  DecodeSlab(stored.Entries(), record);
  return 1;
}

void PutSSlab(std::int32_t id, const SpecialDefine::SSlab& record) {
  const auto& v = record.values;
  WriteStoredArray(id, names::kSlabArray,
                   StoredValues(record.slabKindCode, record.civilDefence, v[0], v[1], v[2], v[3], v[4], v[5], v[6]));
}

int GetSNode(std::int32_t id, SpecialDefine::SNode& record) {
  StoredArray stored;
  if (!stored.Read(id, names::kNodeArray)) return 0;
  DecodeNode(stored.Entries(), record);
  return 1;
}

void PutSNode(std::int32_t id, const SpecialDefine::SNode& record) {
  WriteStoredArray(id, names::kNodeArray, EncodeNode(record));
}
