#pragma once
// The order of loads that the load container de-duplicates them by. It is defined here, inline,
// because the container's index compares a load with every entry on its search path, some twenty
// times a load in a large building: as an out-of-line call each comparison paid for the call more
// than for most of its work.
#include "model/CPLoad.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

// Inlined onto a local load of a known kind (as tests do), GCC 12 in an optimised build reads the
// other kinds' branches as accesses beyond that object and warns, although the kind test leaves
// them unreachable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"

namespace kvq::model::load_order {

inline constexpr double kLoadTolerance = 0.001;

// -1 when a sorts first, 1 when b does, 0 when they count as equal.
template <class T>
int CompareExact(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

inline int CompareFuzzy(float a, float b) {
  if (static_cast<double>(a) < static_cast<double>(b) - kLoadTolerance) return -1;
  if (static_cast<double>(b) < static_cast<double>(a) - kLoadTolerance) return 1;
  return 0;
}

// CompareFuzzy, answered without the arithmetic for numbers of the same bits: a number is always
// level with itself (NaN and the infinities included). The stored loads of a building differ
// mostly in their exact fields, so most compared numbers are copies of each other.
inline int CompareFuzzyOrSame(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) ? 0 : CompareFuzzy(a, b);
}

template <class Range>
int CompareFuzzyRange(const Range& a, const Range& b, int count) {
  for (int i = 0; i < count; ++i) {
    if (int c = CompareFuzzyOrSame(a[i], b[i])) return c;
  }
  return 0;
}

// A point (position and value) as one 64-bit word, to skip two numbers of the same bits at once.
inline uint64_t PointBits(const float (&point)[2]) {
  uint64_t bits;
  std::memcpy(&bits, point, sizeof bits);
  return bits;
}

// Each kind's comparison in two parts: its leading integer fields (the head), then the rest, which
// is compared only when the heads are equal. LoadPrefix packs the heads.
inline int CompareLineHead(const CPLoadLn& a, const CPLoadLn& b) {
  if (int c = CompareExact(a.distribution, b.distribution)) return c;
  if (int c = CompareExact(a.pointCount, b.pointCount)) return c;
  return CompareExact(a.direction, b.direction);
}

inline int CompareLineRest(const CPLoadLn& a, const CPLoadLn& b) {
  // The point count is equal by now; bounded to the places that exist (UsedPoints, spelled out to
  // keep the call out of this hot comparison).
  const int points = std::clamp<int32_t>(a.pointCount, 0, CPLoadLn::kMaxPoints);
  for (int i = 0; i < points; ++i) {
    if (PointBits(a.points[i]) == PointBits(b.points[i])) continue;
    if (int c = CompareFuzzyOrSame(a.points[i][CPLoadLn::kPosition], b.points[i][CPLoadLn::kPosition])) return c;
    if (int c = CompareFuzzyOrSame(a.points[i][CPLoadLn::kValue], b.points[i][CPLoadLn::kValue])) return c;
  }
  if (int c = CompareExact(a.sourceRoom, b.sourceRoom)) return c;
  return CompareExact(a.coordFlag, b.coordFlag);
}

inline int CompareLine(const CPLoadLn& a, const CPLoadLn& b) {
  if (int c = CompareLineHead(a, b)) return c;
  return CompareLineRest(a, b);
}

// A nodal load has no head: its numbers come first.
inline int CompareNodal(const CPLoadJD& a, const CPLoadJD& b) {
  if (int c = CompareFuzzyRange(a.components, b.components, 6)) return c;
  return CompareExact(a.sourceRoom, b.sourceRoom);
}

inline int ComparePanelHead(const CPLoadPn& a, const CPLoadPn& b) {
  if (int c = CompareExact(a.distribution, b.distribution)) return c;
  return CompareExact(a.direction, b.direction);
}

inline int ComparePanelRest(const CPLoadPn& a, const CPLoadPn& b) {
  return CompareFuzzyRange(a.values, b.values, b.ValueCount());
}

inline int ComparePanel(const CPLoadPn& a, const CPLoadPn& b) {
  if (int c = ComparePanelHead(a, b)) return c;
  return ComparePanelRest(a, b);
}

// The comparison of two loads of the given kind whose origins and heads are equal.
inline int CompareRest(int32_t kind, const CPLoad& a, const CPLoad& b) {
  switch (kind) {
    case CPLoad::kLine: return CompareLineRest(static_cast<const CPLoadLn&>(a), static_cast<const CPLoadLn&>(b));
    case CPLoad::kNodal: return CompareNodal(static_cast<const CPLoadJD&>(a), static_cast<const CPLoadJD&>(b));
    case CPLoad::kPanel: return ComparePanelRest(static_cast<const CPLoadPn&>(a), static_cast<const CPLoadPn&>(b));
    default: return 0;
  }
}

// Bits of each field packed into a prefix, and the largest field value that fits them.
inline constexpr int kPrefixFieldBits = 6;
inline constexpr int32_t kPrefixFieldMax = (1 << kPrefixFieldBits) - 1;

}  // namespace kvq::model::load_order

namespace kvq::model {

// True when load a sorts before load b: by kind, then origin, then the kind's fields. Numbers
// compare within 0.001; the reserved integer and the identifier never take part. LoadLess is the
// same order as a call.
inline bool LoadSortsBefore(const CPLoad& a, const CPLoad& b) {
  using namespace load_order;
  const int32_t kind = b.Kind();
  if (int c = CompareExact(a.Kind(), kind)) return c < 0;
  if (int c = CompareExact(a.origin, b.origin)) return c < 0;
  switch (kind) {
    case CPLoad::kLine: return CompareLine(static_cast<const CPLoadLn&>(a), static_cast<const CPLoadLn&>(b)) < 0;
    case CPLoad::kNodal: return CompareNodal(static_cast<const CPLoadJD&>(a), static_cast<const CPLoadJD&>(b)) < 0;
    case CPLoad::kPanel: return ComparePanel(static_cast<const CPLoadPn&>(a), static_cast<const CPLoadPn&>(b)) < 0;
    default: return false;
  }
}

// Marks a load whose leading fields do not fit a prefix.
inline constexpr uint32_t kWideLoadPrefix = UINT32_MAX;

// The exact fields a load's comparison begins with (kind, origin and its kind's head) packed into
// one word that sorts as they do: the kind in the top bits, then each field in kPrefixFieldBits
// bits, a field the kind lacks as 0. Two loads of different prefixes are ordered by them alone, and
// two of the same prefix only by the rest of their comparison. A load with a field outside
// 0 … kPrefixFieldMax, or of no known kind, gets kWideLoadPrefix.
inline uint32_t LoadPrefix(const CPLoad& load) {
  using namespace load_order;
  const int32_t kind = load.Kind();
  int32_t fields[4] = {load.origin, 0, 0, 0};
  switch (kind) {
    case CPLoad::kLine: {
      const auto& line = static_cast<const CPLoadLn&>(load);
      fields[1] = line.distribution;
      fields[2] = line.pointCount;
      fields[3] = line.direction;
      break;
    }
    case CPLoad::kNodal: break;
    case CPLoad::kPanel: {
      const auto& panel = static_cast<const CPLoadPn&>(load);
      fields[1] = panel.distribution;
      fields[2] = panel.direction;
      break;
    }
    default: return kWideLoadPrefix;
  }
  auto prefix = static_cast<uint32_t>(kind);
  for (const int32_t field : fields) {
    if (field < 0 || field > kPrefixFieldMax) return kWideLoadPrefix;
    prefix = prefix << kPrefixFieldBits | static_cast<uint32_t>(field);
  }
  return prefix;
}

// The kind a prefix (not kWideLoadPrefix) holds.
inline int32_t KindOfPrefix(uint32_t prefix) { return static_cast<int32_t>(prefix >> (4 * load_order::kPrefixFieldBits)); }

// A stored load with its prefix: the key of the container's de-duplication index
// (CPLoadData::DedupIndex). Packed to four-byte alignment so that the index's nodes take no more
// room than with a bare load reference.
#pragma pack(push, 4)
struct LoadKey {
  CPLoad* load = nullptr;
  uint32_t prefix = kWideLoadPrefix;
};
#pragma pack(pop)
static_assert(sizeof(LoadKey) == 12);

inline LoadKey KeyOfLoad(CPLoad& load) { return {&load, LoadPrefix(load)}; }

// LoadSortsBefore on keys: settled by the prefixes when they differ, by the rest of the loads'
// comparison when they are equal, and by the whole of it when either is wide.
struct LoadKeyBefore {
  bool operator()(const LoadKey& a, const LoadKey& b) const {
    const uint32_t prefixA = a.prefix, prefixB = b.prefix;
    if (prefixA == kWideLoadPrefix || prefixB == kWideLoadPrefix) return LoadSortsBefore(*a.load, *b.load);
    if (prefixA != prefixB) return prefixA < prefixB;
    return load_order::CompareRest(KindOfPrefix(prefixA), *a.load, *b.load) < 0;
  }
};

}  // namespace kvq::model

#pragma GCC diagnostic pop
