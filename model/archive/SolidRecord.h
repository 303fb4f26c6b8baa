#pragma once
// The solid-element record of a member in the archive: its four points, bricks, face groups, node
// sets and solidAux. The record's class comes with the solid-element split, which this build does
// not have yet; until then a member that has such a record is refused when saved, and a file that
// holds one is refused when read, rather than the record being lost without a word.
#include "model/archive/ArchiveIo.h"

#include <memory>

class CPSupSolid;

namespace pmd {

void WriteSolid(CArchive& ar, const CPSupSolid& solid);
std::shared_ptr<CPSupSolid> ReadSolid(ArchiveReader& in);

}  // namespace pmd
