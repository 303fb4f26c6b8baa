#pragma once
// Versions (yyyymmdd) of the .2ds design-data file: the one the writer writes, and the first ones
// that carry a section, a group list or a variable part of a record. The fields of the records have
// theirs in their tables (output/designdata/RecordTables.h).
#include <cstdint>

namespace kvq::output {

inline constexpr int32_t kDesignDataVersion = 20181113;

// Sections.
inline constexpr int32_t kCompBeamMapSince = 20121203;
inline constexpr int32_t kSlabMapSince = 20120620;
inline constexpr int32_t kLinkMapSince = 20150210;
inline constexpr int32_t kNodeLinkMapSince = 20160206;
inline constexpr int32_t kElemNoMapsSince = 20120620;
inline constexpr int32_t kEnvelopeSetsSince = 20130523;
inline constexpr int32_t kLinkNodePairsSince = 20140509;
// The group section: from this version on its count is one more than the floor groups, and the
// group of members without a floor follows them.
inline constexpr int32_t kFreeGroupSince = 20160201;
// Group lists.
inline constexpr int32_t kGroupSlabsSince = 20120620;
inline constexpr int32_t kGroupLinksSince = 20150210;
inline constexpr int32_t kGroupNodeLinksSince = 20160206;
// Sub-region lists of slabs and wall panels.
inline constexpr int32_t kSlabSubRegionsSince = 20180221;
inline constexpr int32_t kPanelSubRegionsSince = 20180220;

}  // namespace kvq::output
