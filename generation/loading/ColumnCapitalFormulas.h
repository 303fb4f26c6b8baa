#pragma once
// The concrete of a column capital and of the beam haunches inside it.
#include <cstdint>
#include <vector>

namespace kvq::gen {

// A column's capital as the host gives it: sizes in mm.
struct CapitalRecord {
  int32_t flag = 0;  // non-zero: the column has a capital
  int32_t topX = 0;  // capital top size along x and y
  int32_t topY = 0;
  int32_t slopeHeight = 0;
  int32_t dropX = 0;  // drop panel size along x and y, and its thickness
  int32_t dropY = 0;
  int32_t dropThickness = 0;
};

// The capital's own concrete (m³): the sloped frustum from the column to the capital top, plus the
// drop panel, less the column over the capital's height. columnArea in mm².
double CapitalVolume(const CapitalRecord& capital, double columnArea);

// The haunch concrete (m³) at one beam end: vertical haunch values h0..h7 (mm) over the beam width,
// horizontal ones over the beam height; an empty array adds nothing.
double HaunchVolume(const std::vector<double>& vertical, const std::vector<double>& horizontal, double width,
                    double height);

// A column's extra weight (kN) from its capital weight and the haunch deduction: never below 0, so
// that a capital the slabs do not cover never lifts its column.
double CapitalEntry(double capitalWeight, double haunchWeight);

}  // namespace kvq::gen
