#pragma once
// What each attribute the engineer ticks copies from a source member or slab to its match on a
// target floor: per category a table of (attribute text id, copy). Attributes are recognised by
// their text; a text no row has copies nothing.
#include "mfc/CString.h"
#include "resources/StringTable.h"
#include "specrecords/SpecialDefinitions.h"

#include <cstdint>
#include <vector>

namespace kvq::specdef {

// The host ids of the source and the target, for the parts stored apart from the record.
struct CopyIds {
  std::int32_t source = 0;
  std::int32_t target = 0;
};

template <class S>
struct AttributeRow {
  unsigned int text;
  void (*copy)(const S& from, S& to, CopyIds ids);
};

const std::vector<AttributeRow<SpecialDefine::SColumn>>& ColumnAttributes();
const std::vector<AttributeRow<SpecialDefine::SBeam>>& BeamAttributes();
const std::vector<AttributeRow<SpecialDefine::SBrace>>& BraceAttributes();
const std::vector<AttributeRow<SpecialDefine::SWall>>& WallAttributes();
const std::vector<AttributeRow<SpecialDefine::SSlab>>& SlabAttributes();

// Runs the copy of every row whose text is one of the attributes, attribute by attribute.
template <class S>
void CopyAttributes(const std::vector<AttributeRow<S>>& rows, const std::vector<CString>& attributes, const S& from,
                    S& to, CopyIds ids) {
  for (const CString& attribute : attributes)
    for (const AttributeRow<S>& row : rows)
      if (attribute == LoadResString(row.text)) row.copy(from, to, ids);
}

}  // namespace kvq::specdef
