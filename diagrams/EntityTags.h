#pragma once
// The tag that names the analysis object an entity of the 3D diagram shows: its kind code and its
// number, read back by the hover tip and, through the index of tagged entities, by the panel's
// locate function.
#include "host/HoxEntities.h"

#include <cstdint>

namespace kvq::diagrams {

// The extended-data set of the tag: (kind code, number).
inline constexpr wchar_t kDiagramTagSet[] = L"VORN_JSJT";

// Kind codes of tagged objects.
inline constexpr int kTagNode = -1;
inline constexpr int kTagWall = 1;
inline constexpr int kTagColumn = 11;
inline constexpr int kTagBeam = 12;
inline constexpr int kTagBrace = 13;

// Tags the entity drawn for object (kind, number) and makes it the index's entity of that object.
// A wall of negative number is the shell standing in for a transfer beam: it is tagged as that
// beam, (beam kind, -number).
void TagDiagramEntity(hoxEntityId entity, int kind, int32_t number);

}  // namespace kvq::diagrams
