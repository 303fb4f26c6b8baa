#pragma once
// The stored layout of a link property (56 entries), also embedded in a node's array.
#include "specrecords/LinkRecord.h"
#include "specrecords/StoredEntries.h"

#include <array>

namespace kvq::specdef {

constexpr int kLinkLength = 56;

// Reads the entries stored; a link that names a definition (its last entry) becomes the library's
// definition when the library knows it.
void DecodeLink(const StoredEntries& in, SpecialDefine::SNLProp& link);
std::array<double, kLinkLength> EncodeLink(const SpecialDefine::SNLProp& link);

}  // namespace kvq::specdef
