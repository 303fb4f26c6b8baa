#pragma once
// The pages of the member panel: the rows a beam, column, brace or wall shows of its definition
// record, and how a row the engineer changed is written back into the record. A record holds a
// default as a negative value and a value the engineer set as a positive one; the rows show
// magnitudes. A yes/no row stores the state chosen, and a choice row the choice, so that applying
// the same rows again changes nothing more.
#include "mfc/CString.h"
#include "mfc/OleVariant.h"
#include "specrecords/SpecialDefinitions.h"

#include <vector>

// One row of a page: its name, value, description and the choices it offers separated by commas
// (empty for a free value).
struct PropGridRowEx {
  CString name;
  COleVariant value;
  CString description;
  CString options;
};
using MemberPage = std::vector<PropGridRowEx>;

// Appends the member's rows to the page, in display order.
void BuildBeamPage(const SpecialDefine::SBeam& beam, MemberPage& page);
void BuildColumnPage(const SpecialDefine::SColumn& column, MemberPage& page);
void BuildBracePage(const SpecialDefine::SBrace& brace, MemberPage& page);
void BuildWallPage(const SpecialDefine::SWall& wall, MemberPage& page);

// Writes the value of the page's row of that name into the record; false, the record unchanged,
// when the page has no such row.
bool WriteBackBeamRow(SpecialDefine::SBeam& beam, const CString& name, const COleVariant& value);
bool WriteBackColumnRow(SpecialDefine::SColumn& column, const CString& name, const COleVariant& value);
bool WriteBackBraceRow(SpecialDefine::SBrace& brace, const CString& name, const COleVariant& value);
bool WriteBackWallRow(SpecialDefine::SWall& wall, const CString& name, const COleVariant& value);
