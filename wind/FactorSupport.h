#pragma once
// What the wind code factors share: the log line of a computed value, the column of a terrain
// category, the code's roughness exponent, clamped linear interpolation in a table, the guards
// that turn a degenerate input or result into 0 with a warning, and the design wind speed at the
// top of the structure.
#include <cstddef>
#include <initializer_list>
#include <span>

namespace kvq::wind {

// Writes "    %-16s%g" with name and value into the wind calculation log (while it is on).
void LogFactor(const wchar_t* name, double value);

// The table column of a terrain category: 0 A, 1 B, 2 C, 3 D; any other category is A.
int CategoryColumn(int category);
// The ground roughness exponent α (GB 50009-2012, 8.4.4 and H.1.1): A 0.12, B 0.15, C 0.22,
// D 0.30.
double RoughnessExponent(int category);

// Linear interpolation of the values valueAt(i) given at the ascending abscissas xs: at or below
// the first abscissa the first value, at or above the last the last value, on an abscissa exactly
// its value; otherwise between the first abscissa at least x and the one before it.
template <class ValueAt>
double InterpolateClamped(std::span<const double> xs, double x, ValueAt valueAt) {
  if (x <= xs.front()) return valueAt(std::size_t{0});
  if (x >= xs.back()) return valueAt(xs.size() - 1);
  std::size_t upper = 1;
  while (xs[upper] < x) ++upper;
  if (xs[upper] == x) return valueAt(upper);
  const double lower = valueAt(upper - 1);
  return lower + (valueAt(upper) - lower) * (x - xs[upper - 1]) / (xs[upper] - xs[upper - 1]);
}

// An input of a factor, by the name the warning gives it.
struct NamedInput {
  const wchar_t* name;
  double value;
};
// True when every input is positive; otherwise warns in the log about the first that is not
// (routine names the factor) and answers false.
bool InputsPositive(const wchar_t* routine, std::initializer_list<NamedInput> inputs);
// True when value is a finite number; otherwise warns in the log and answers false.
bool ResultFinite(const wchar_t* routine, double value);

// The first mode shape of a cantilever, (6 z² H² − 4 z³ H + z⁴) / (3 H⁴), z and H in one unit. A
// structure without height (H ≤ 0) has its whole length at the top: 1.
double CantileverShape(double z, double height);

// The design wind speed vH = sqrt(2000 μz(H) w0 / 1.25) at the top height H (m), μz after the 2012
// edition.
double TopWindSpeed(double height, double w0, int category);

}  // namespace kvq::wind
