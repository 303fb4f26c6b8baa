#pragma once
// The solid-element record of a member in the archive: its four points, bricks, face groups, node
// sets and solidAux. The chains, cut lines and work map of the record are working data and are not
// stored.
#include "model/archive/ArchiveIo.h"

#include <memory>

class CPSupSolid;

namespace kvq::model::pmd {

void WriteSolid(CArchive& ar, const CPSupSolid& solid);
// Reads a record into a new object; a damaged record throws ArchiveRefused (or the archive's
// end-of-file error) before anything outside the new object is touched.
std::shared_ptr<CPSupSolid> ReadSolid(ArchiveReader& in);

}  // namespace kvq::model::pmd
