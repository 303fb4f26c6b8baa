#pragma once
// The module's panels (every modeless dialog that exists) as JSON, for reviewers and tests.
#include <string>

namespace kvqhost {

// {"panels": [{template, open, rect, controls, grid, notifications}, ...]} in the order the panels
// were made: each control with its text, check, selection, items, enabled and visible flags and
// rectangle; the property grid's rows with value, initial value, options, free text and visibility.
std::string DumpPanelsJson();

}  // namespace kvqhost
