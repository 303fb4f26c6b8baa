#pragma once
// The grid lines that bound walls, for the bar records that ask whether a bar lies on one: the
// boundary grid lines along any edge of a wall with a host number, with the lines paired with them.
// The lines are kept as bits by floor and number (FloorIdSet), so that gathering the lines of every
// wall, many of them shared by walls side by side, and asking about them cost no search and no sort.
#include "model/FloorIdSet.h"

#include <cstdint>

class CPBar;
class CPDataSS;
class CPWG;

namespace kvq::output {

// Whether a bar lies on a wall line: its grid line, or the line paired with it, bounds a wall. Bars
// come along their grid lines, so the answer for the last grid line asked about is kept.
class WallLineTest {
 public:
  explicit WallLineTest(const CPDataSS& store);

  bool OnWallLine(const CPBar& bar);

 private:
  bool Listed(int32_t line) const { return edgeLines_.Contains(line) || pairedLines_.Contains(line); }

  kvq::model::FloorIdSet edgeLines_;    // the walls' boundary lines along their edges
  kvq::model::FloorIdSet pairedLines_;  // the lines paired with them
  const CPWG* lastLine_ = nullptr;      // a bar without a grid line is on no wall line
  bool lastOnWallLine_ = false;
};

}  // namespace kvq::output
