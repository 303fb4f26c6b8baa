#pragma once
// π as the analysis formulas write it, to 13 decimals. Member axes, stiffnesses, solids and loads are
// computed with these digits, and the data files written from them depend on them.
namespace kvq {
inline constexpr double kPi = 3.1415926535898;
}
