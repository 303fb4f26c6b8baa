#pragma once
// What the short-wall collapse knows of each node before it merges anything: how many walls (short
// ones among them), beams and columns meet there, and whether the walls there run in one direction.
// From these it decides which end of a short wall or a short grid line stays.
#include <cstdint>
#include <map>

class CPDataSS;

namespace kvq::gen {

struct WallNodeStat {
  int shortWalls = 0;  // walls no longer in plan than the threshold
  int walls = 0;
  // 0 no wall yet; n > 0 the n walls seen run parallel; -1 walls of different directions meet here.
  int directionState = 0;
  int beams = 0;
  int columns = 0;
  float firstDx = 0.0f;  // plan direction of the first wall seen
  float firstDy = 0.0f;
};

class WallNodeStats {
 public:
  // Every wall's boundary nodes, every beam's and column's end nodes; a wall is short when its plan
  // length is at most threshold (mm).
  WallNodeStats(const CPDataSS& store, float threshold);
  // The node's record; an empty one for a node no wall, beam or column touches.
  const WallNodeStat& At(int32_t node) const;

  // Whether end j of a short wall (top corners i and j) stays: a corner where walls of different
  // directions meet first, then the end with more short walls, fewer parallel walls, more walls,
  // more columns, more beams; a full tie keeps end j.
  bool WallEndJStays(int32_t topI, int32_t topJ) const;
  // Whether end i of a short grid line goes: the end with fewer short walls, walls, columns, beams
  // goes, unless one end is a corner of walls of different directions and the other holds parallel
  // walls; a tie of beams takes end i away.
  bool GridLineEndIGoes(int32_t nodeI, int32_t nodeJ) const;

 private:
  void AddWallDirection(WallNodeStat& stat, float dx, float dy);

  std::map<int32_t, WallNodeStat> stats_;
};

}  // namespace kvq::gen
