#pragma once
// Chains of collinear walls of the current standard floor: the runs of walls (or of the parts of
// walls beside a coupling-beam opening) joined end to end that act as one straight wall pier, and
// the geometry the short-pier test measures them with (corner points of the nodes, wall lines
// offset by their eccentricities, pier lengths with flange allowances).
#include "specrecords/SpecialDefinitions.h"

#include "services/PlanOperations.h"

#include <map>
#include <vector>

namespace kvq::specdef {

// Which part of a wall an entry of a chain stands for.
inline constexpr int kWholeWall = 0;
inline constexpr int kFirstEndPart = 1;   // from the wall's first end to its coupling-beam opening
inline constexpr int kSecondEndPart = 2;  // from the opening to the wall's second end

struct WallChainEntry {
  int wall = 0;  // 1-based wall number on the floor
  int endCode = kWholeWall;
  friend bool operator==(const WallChainEntry&, const WallChainEntry&) = default;
};

struct WallChain {
  std::vector<WallChainEntry> entries;  // in the order of the walk
  int shortPier = 0;                    // 1: the chain is a short pier
};

// The corner point of a node: where the faces of the walls meeting there cross (mm). A node that
// no wall ends at has none.
struct CornerPoint {
  double x = 0;
  double y = 0;
  bool known = false;
};

}  // namespace kvq::specdef

class WallChainMap {
 public:
  // By chain number (1, 2, ... in creation order).
  std::map<int, kvq::specdef::WallChain> chains;

  // Clears the map and builds the chains of the current floor. With useWalls 1 and walls given
  // (one record per wall of the floor), the wall kinds come from those records, else from the
  // definitions stored in the host.
  void Build(const std::vector<SpecialDefine::SWall>* walls, int useWalls);
  bool empty() const { return chains.empty(); }
  void clear() { chains.clear(); }
};

// 1 when walls a and b (1-based) may stand in one chain: sections of one kind, neither a basement
// exterior nor an exposed civil-defence wall, level tops, bottoms within 50 mm, equal
// eccentricities, and no load of type 75 or 79 on either. The wall kinds come from walls when
// given, else from the host's stored definitions.
int WallsChainable(int a, int b, const std::vector<SpecialDefine::SWall>* walls = nullptr);

// The corner point of every joint of the current floor (index joint - 1).
void WallCornerPoints(std::vector<kvq::specdef::CornerPoint>& corners);

// The line of grid line g moved sideways by the offset e (mm): a straight line, ordered to run
// towards increasing x (increasing y when nearly vertical), is shifted by e; an arc keeps its
// centre and its radius grows by e. Returns 1 for a straight grid line, 2 for an arc, 0 when the
// grid line does not exist.
int WallLineWithOffset(int g, float e, kvq::services::MemberLine& line);

// 1 when two wall lines count as parallel: straight lines whose ends both lie within 1 mm in x or
// both within 1 mm in y, or whose directions differ by less than 5 degrees (modulo 180); arcs whose
// centres are less than 50 mm apart; a straight line that misses or touches the arc's circle.
int WallLinesAreParallel(const kvq::services::MemberLine& first, const kvq::services::MemberLine& second);

// The pier lengths of wall w (1-based): the part from its first end to its coupling-beam opening
// and the part from the opening to its second end (without an opening: the whole wall and 0), with
// the allowances of flanges and corner points at its two nodes.
void WallPierLengths(int w, const std::vector<kvq::specdef::CornerPoint>& corners, float* first, float* second);
