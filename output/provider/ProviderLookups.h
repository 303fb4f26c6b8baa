#pragma once
// The lookups both providers make: a record by key (adding a record of zeros for an absent key,
// or finding without adding), a floor's member lists, a list handed out as its first element, and
// the fixed byte blocks some operations copy out.
#include "output/designdata/DsdRecords.h"
#include "output/provider/Translations.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kvq::output {

// The record under key. An absent key gains a record whose every field is zero and whose lists
// are empty; it stays, and no other record moves (the maps keep each record in a node of its own).
template <class Map>
typename Map::mapped_type& RecordOf(Map& map, const typename Map::key_type& key) {
  return map.try_emplace(key).first->second;
}

// The record under key, or null; nothing is added.
template <class Map>
const typename Map::mapped_type* FindRecord(const Map& map, const typename Map::key_type& key) {
  const auto at = map.find(key);
  return at == map.end() ? nullptr : &at->second;
}

// The element at a 1-based position, or null outside the container.
template <class Container>
auto* AtPosition(Container& container, int position) {
  return position >= 1 && static_cast<std::size_t>(position) <= container.size()
             ? &container[static_cast<std::size_t>(position) - 1]
             : nullptr;
}

// A field of a record, or 0 without the record.
template <class Record, class Field>
Field FieldOrZero(const Record* record, Field Record::*field) {
  return record ? record->*field : Field{};
}

inline int CountOf(const std::vector<int32_t>& list) { return static_cast<int>(list.size()); }
// A list as its first element; null for an empty list.
inline const int* FirstOrNull(const std::vector<int32_t>& list) { return list.empty() ? nullptr : list.data(); }

// The list of a floor: floors 1 to the number of groups; floor 0 the free group when one is given;
// null outside.
const std::vector<int32_t>* FloorListOf(const std::vector<DsdFloorGroup>& groups, int floor,
                                        std::vector<int32_t> DsdFloorGroup::*list,
                                        const DsdFloorGroup* freeGroup = nullptr);
inline int CountOf(const std::vector<int32_t>* list) { return list ? CountOf(*list) : 0; }

// The arc centre of a member whose record says it is an arc: 1 and the centre; 0 and nothing
// written for a straight member.
template <class Record>
int ArcAnswer(const Record& record, float* x, float* y, float* z) {
  if (record.IsArc == 0) return 0;
  *x = record.ArcX;
  *y = record.ArcY;
  *z = record.ArcZ;
  return 1;
}

// The four digits of a member's definition, in the order the operations hand them out.
template <class Record>
void DigitsAnswer(const Record& record, int* d0, int* d2, int* d1, int* d3) {
  *d0 = record.Digit0;
  *d2 = record.Digit2;
  *d1 = record.Digit1;
  *d3 = record.Digit3;
}

// The fire protection of a member: 0 and nothing written when it has no entry (FireNo below 0).
template <class Record>
int FireAnswer(const Record& record, int* fire1, int* fireNo, int* fire2, int* fire3, int* fire4) {
  if (record.FireNo < 0) return 0;
  *fire1 = record.Fire1;
  *fireNo = record.FireNo;
  *fire2 = record.Fire2;
  *fire3 = record.Fire3;
  *fire4 = record.Fire4;
  return 1;
}

// The material of a record-set member: the mapped kind, the concrete and steel grades as floats.
template <class Record>
void RecordSetMaterialAnswer(const Record& record, int* matKind, float* concGrade, float* steelGrade) {
  *matKind = RecordSetMaterialKind(record.MatKind);
  *concGrade = static_cast<float>(record.ConcGrade);
  *steelGrade = static_cast<float>(record.SteelGrade);
}

// The sub-region at a 1-based index of a panel's or slab's list; null without the list or outside.
const DsdIdList* SubRegionAt(const std::vector<DsdIdList>* regions, int index);
// Its id into number, its item count into count and as many items as items holds.
void WriteSubRegion(const DsdIdList& region, int* number, int* count, std::span<int> items);

// The 24 bytes of a bar's section stiffness values (A, GA2, GA3, GJ as ints, I2, I3 as floats).
void CopyBarRig(void* out, const BarRigValues& values);
// The 12 bytes of a member's loads of cases 8, 9 and 40 (two floats, an int).
void CopyCaseLoads(void* out, float case8, float case9, int32_t case40);

}  // namespace kvq::output
