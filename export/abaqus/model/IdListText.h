#pragma once
// Id lists of the conversion log: each id four wide, separated by commas, in the order given.
#include "mfc/CString.h"

#include <vector>

namespace kvq::abaqus {

// Replaces out by the list ("   5,  12, 100") and returns it.
CString& FormatIdListPadded(CString& out, const std::vector<int>& ids);

}  // namespace kvq::abaqus
