#pragma once
// The walls of a store by the grid lines of their boundaries, in one sorted table: a pass asking
// which walls a line bounds reads one contiguous run of it, where a map of lists would allocate a
// node and a list for each of the thousands of lines and chase pointers to read them.
#include <cstdint>
#include <span>
#include <vector>

class CPDataSS;

namespace kvq::model {

class WallsByBoundaryLine {
 public:
  // The walls of the store as they stand; a wall whose boundary lists a line twice is under it twice.
  explicit WallsByBoundaryLine(const CPDataSS& store);

  // The ids of the walls whose boundary lists the line, in rising order; empty for a line no wall
  // lists.
  std::span<const int32_t> Of(int32_t line) const;

 private:
  std::vector<int32_t> lines_;  // one entry per wall and boundary line, in rising order
  std::vector<int32_t> walls_;  // the wall of each entry of lines_, beside it
};

}  // namespace kvq::model
