#pragma once
// The host's analysis parameters as the design data reads them: the int or float the project
// holds, converted to the type asked for; 0 for a parameter the project lacks or that is a table.
// They are the special definitions' own reads (a float truncated, not-a-number 0, values beyond
// the int range their nearest end), named here so that the output code finds one function under
// either name, also where a batched build puts files of both namespaces together.
#include "specrecords/SpecialDefinitions.h"

namespace kvq::output {

using kvq::specdef::FloatParameter;
using kvq::specdef::IntParameter;

// A float truncated to an int: not-a-number gives 0, values beyond the int range its nearest end.
int TruncatedToInt(float value);

}  // namespace kvq::output
