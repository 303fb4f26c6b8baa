#pragma once
// Number lists of a .mgt file: items separated by blanks, each a number, a run "AtoB" or a stepped
// run "AtoBbyC" (A, A + C, ... up to B).
#include <optional>
#include <string_view>
#include <vector>

namespace kvqtest::mgt {

// A whole number (the whole text), or none.
std::optional<int> ParseWhole(std::string_view text);
// A decimal number (the whole text), or none.
std::optional<double> ParseDecimal(std::string_view text);

// The numbers of a list in the order written; none when an item is not a number or a run whose end
// lies below its start (or whose step is not positive).
std::optional<std::vector<int>> ExpandNumberList(std::string_view text);

}  // namespace kvqtest::mgt
