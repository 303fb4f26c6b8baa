#pragma once
// What the floor methods of the automatic wind share when they load one tower of one floor: the
// heights of the floor in the tower, the height factor and the along-wind vibration factors of
// every wind direction, the cross-wind and torsional pressures (with their lines in the wind
// calculation log), the face forces of each direction, the windward and leeward pressures of
// building-code type 2, and the loads on the edge beams of rooms that carry room shape factors.
// Directions are in degrees as the floor methods list them (the principal directions turned by
// analysis parameter 622, the custom ones after them); widths and heights in mm unless a name says
// otherwise.
#include "wind/SpecialWindData.h"

#include <array>
#include <vector>

namespace kvq::wind {

// Whether wind from the angle (degrees, after the plan angle is taken off) blows along the second
// axis: strictly between 45° and 135° or between 225° and 315°.
inline bool WindAboutY(double angle) { return (angle > 45 && angle < 135) || (angle > 225 && angle < 315); }

// Entry i of a per-direction list, 0 past its end.
inline float DirectionEntry(const std::vector<float>& values, std::size_t i) {
  return i < values.size() ? values[i] : 0.0f;
}

// The shape and shielding coefficients of one wind axis in a height segment, and of both axes.
struct WindSegmentCoefficients {
  float shielding = 0, windward = 0, leeward = 0, side = 0;
};
struct WindSegment {
  WindSegmentCoefficients x, y;
};
// The height segment of a natural floor from the analysis parameters (212 the count, 213 the top
// floors at entries i + 1, 214 and 252 the X and Y coefficients at 4i + 1 … 4i + 4): the first
// segment whose top floor is at least the floor, else the first.
WindSegment AnalysisWindSegment(int floor);

// The top elevation (mm) of a natural floor: its base plus its storey height.
double FloorTopMm(int floor);

// The height (mm) of the top of tower `tower` on natural floor `floor` above the tower's base;
// for a tower without elevations in the data, the floor's top above the building's base.
float HeightInTower(const SpecialWindData& data, int floor, int tower);
// The tower's storey height (mm) on the floor, or the floor's storey height without a tower record.
float StoreyHeightInTower(int floor, int tower);

// The quantities of one tower floor.
struct TallStructureFactors {
  std::vector<double> betaAcross;  // per direction, with the windward width B[i]
  std::vector<double> betaAlong;   // per direction, with the depth D[i]
  double mu = 0;
  float z = 0;             // height of the floor's top above the tower's base
  float storeyHeight = 0;  // the tower's storey height on the floor
  float towerHeight = 0;
  // Cross-wind (wLX, wLY) and torsional (wTX, wTY) equivalent pressures, kN/m²; 0 when not asked
  // for. AlongWindFaceForces turns them into floor forces (kN) and moments (kN·m).
  double crossX = 0, crossY = 0, torsionX = 0, torsionY = 0;
};

// The factors of tower `tower` on natural floor `floor` for the directions with their widths B and
// depths D. mu is the height factor to keep when the code edition is neither 2001 nor 2012. With a
// terrain roughness the code does not know, μz is 0 (so every pressure is 0) and the factors 1.
TallStructureFactors TallStructureWind(SpecialWindData& data, int floor, int tower, const std::vector<float>& directions,
                                       const std::vector<float>& widths, const std::vector<float>& depths, double mu);

// The four face forces (kN) of every direction: windward (0), side (1 and 3) and leeward (2), the
// leeward face reduced by the width the shielding areas hide; deviceFactor scales w0. Turns the
// cross-wind and torsional pressures of factors into the floor's forces and moments.
std::vector<std::array<double, 4>> AlongWindFaceForces(SpecialWindData& data, int floor, int tower,
                                                       const std::vector<float>& directions,
                                                       const std::vector<float>& widths,
                                                       const std::vector<float>& depths,
                                                       const std::vector<float>& shieldedWidths,
                                                       TallStructureFactors& factors, float deviceFactor);

// Building-code type 2: the windward pressure at the floor's height and the leeward pressure at the
// tower's height (kN/m²) for wind along X and along Y; zeros for an exposure the code does not know.
struct CodeType2Pressure {
  float windwardX = 0, leewardX = 0, windwardY = 0, leewardY = 0;
};
CodeType2Pressure CodeType2Pressures(SpecialWindData& data, int floor, int tower);
// The net pressures windward minus leeward along X and along Y.
std::array<float, 2> CodeType2NetPressures(SpecialWindData& data, int floor, int tower);

// The loads of the rooms of natural floor `floor` that carry room shape factors, subtracted from
// the second component of the automatic member loads of their edge beams along the wind axis the
// data shows; factors are the values of the directions, mu the height factor. A load the engineer
// set stays.
void RoomWindLoads(SpecialWindData& data, int floor, const std::vector<double>& factors, double mu);

}  // namespace kvq::wind
