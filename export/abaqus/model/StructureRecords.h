#pragma once
// The floor, wall and member-bookkeeping records of the ABAQUS export model.
#include "export/abaqus/model/ElementRecords.h"
#include "mfc/CString.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kvq::abaqus {

struct DmFloor {
  int naturalFloor = 0;
  int standardFloor = 0;
  int naturalFloorAgain = 0;
  int storeyHeight = 0;   // mm
  int bottomElevation = 0;  // mm
  bool operator==(const DmFloor&) const = default;
};

// A member left out of the model as a minor member, and the joints that take over from it.
struct DmMinorMember {
  int floor = 0;
  int memberNumber = 0;
  int reserved = 0;
  std::vector<int> targetJoints;
  bool operator==(const DmMinorMember&) const = default;
};

// A short bar element: its segment length, the length limit applied and its larger section
// dimension.
using DmShortElement = std::vector<double>;

// The corners of a wall beam and the edge nodes found near them (0 for what was not found).
struct DmWallBeamRecord {
  int bottomNearCorner1 = 0;
  int topNearCorner1 = 0;
  int bottomNearCorner2 = 0;
  int topNearCorner2 = 0;
  std::array<int, 4> corners{};  // corners 1, 2, 4 and 3
  int nearCorner4 = 0;
  int nearCorner3 = 0;
  int lowerSearchMade = 0;
  bool operator==(const DmWallBeamRecord&) const = default;
};

// A named wall shell set on one wall.
struct DmWallSet {
  CString shellMaterial;
  CString plateMaterial;
  int thickness = 0;
  int stage = 0;
  int floor = 0;
  int tower = 0;
  int setNumber = 0;
  std::vector<DmShellElem> shells;
  std::vector<DmShellElem> plates;
  std::vector<int> extra;
  bool operator==(const DmWallSet&) const = default;
};

// A wall column: its name, tower, number and floor, its walls and its set names.
struct DmWallColumnInfo {
  CString name;
  int tower = 0;
  int columnNumber = 0;
  int floor = 0;
  std::vector<int> walls;
  std::vector<CString> names;
  std::vector<int> extra;
  bool operator==(const DmWallColumnInfo&) const = default;
};

// A wall as one panel: its key, material name, thickness, opening and the loads on it.
struct DmWallPanel {
  int wallKey = 0;
  CString material;  // "C%.f"
  int thickness = 0;
  std::uint8_t hasOpening = 0;
  std::array<std::int32_t, 6> opening{};  // start, bottom height, width, height and two further values
  std::int64_t reserved = 0;
  std::vector<int> nodes;  // the bottom-edge nodes in named-set mode
  std::vector<DmLoadEntry> loads;
  bool operator==(const DmWallPanel&) const = default;
};

// A rebar element of a wall edge member, handed to the elasto-plastic solver.
struct DmEdgeRebarElem {
  CString name;
  CString material;
  int number = 0;
  int nodeI = 0;
  int nodeJ = 0;
  std::array<std::array<double, 3>, 5> points{};  // the box outline's four corners, then the orientation point
  bool operator==(const DmEdgeRebarElem&) const = default;
};

}  // namespace kvq::abaqus
