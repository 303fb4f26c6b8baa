#pragma once
// The line forms of the sections a .mgt file may hold: which rows open a record, and how many
// fields each row of a record and the keyword line carry.
#include "MgtFile.h"

#include <string>
#include <vector>

namespace kvqtest::mgt {

// Whether the keyword is one the reader knows.
bool IsKnownKeyword(const std::string& keyword);
// The load sections a *USE-STLD block owns.
bool IsLoadSection(const std::string& keyword);
// Whether a data row opens a new record of the block's section (else it continues the last one).
bool OpensRecord(const std::string& keyword, const MgtRow& row);
// Appends a finding for every keyword line, row or record whose field or row count the section's
// forms do not allow.
void CheckBlockForms(const MgtBlock& block, std::vector<MgtFinding>& findings);

}  // namespace kvqtest::mgt
