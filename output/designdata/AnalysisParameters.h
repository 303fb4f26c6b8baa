#pragma once
// The host's analysis parameters as the design data reads them: the int or float the project
// holds, converted to the type asked for; 0 for a parameter the project lacks or that is a table.
namespace kvq::output {

// A float parameter is truncated (TruncatedToInt).
int IntParameter(int number);
float FloatParameter(int number);

// A float truncated to an int: not-a-number gives 0, values beyond the int range its nearest end.
int TruncatedToInt(float value);

}  // namespace kvq::output
