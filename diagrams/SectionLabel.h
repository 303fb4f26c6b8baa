#pragma once
// The short section text a bar's label shows: the section kind's name and the section's sizes in
// millimetres, as the definition view's member tips write them.
#include <string>

class CPBar;

namespace kvq::diagrams {

// Empty when the bar has no section, or when its section is read from the host's section table
// (kinds other than rectangle, circle, 101, 105 and rolled profiles) and the bar's member kind or
// section number names no record there: generated sections have negative numbers.
std::wstring SectionLabelText(const CPBar& bar);

}  // namespace kvq::diagrams
