#pragma once
// The host's analysis parameters as the special definitions read them.
namespace kvq::specdef {

// Parameter n as an integer: an int parameter's value, a float parameter's value truncated; 0 when
// the project has no such parameter or it is a table.
int IntParameter(int n);
// Parameter n as a float: a float parameter's value, an int parameter's value converted; 0 when the
// project has no such parameter or it is a table.
float FloatParameter(int n);

}  // namespace kvq::specdef
