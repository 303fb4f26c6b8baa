#pragma once
// The grid lines that bound walls, for the bar records that ask whether a bar lies on one: the
// boundary grid lines along any edge of a wall with a host number, with the lines paired with them.
// Ids of the analysis model (floor × 1,000,000 + number) are kept as one bit per number of their
// floor, so that gathering the lines of every wall, many of them shared by walls side by side, and
// asking about them cost no search and no sort.
#include <cstdint>
#include <set>
#include <vector>

class CPBar;
class CPDataSS;
class CPWG;

namespace kvq::output {

// A set of ids: a bit for each number of a floor in the floors' range, any other id in an ordered
// set beside them.
class IdBits {
 public:
  // Adds the id; false when the set held it already.
  bool Insert(int32_t id);
  bool Contains(int32_t id) const;

 private:
  std::vector<std::vector<bool>> floors_;  // index floor, then number
  std::set<int32_t> others_;
};

// Whether a bar lies on a wall line: its grid line, or the line paired with it, bounds a wall. Bars
// come along their grid lines, so the answer for the last grid line asked about is kept.
class WallLineTest {
 public:
  explicit WallLineTest(const CPDataSS& store);

  bool OnWallLine(const CPBar& bar);

 private:
  bool Listed(int32_t line) const { return edgeLines_.Contains(line) || pairedLines_.Contains(line); }

  IdBits edgeLines_;                // the walls' boundary lines along their edges
  IdBits pairedLines_;              // the lines paired with them
  const CPWG* lastLine_ = nullptr;  // a bar without a grid line is on no wall line
  bool lastOnWallLine_ = false;
};

}  // namespace kvq::output
