#pragma once
// The host building model's fixed-size records, as the host's tables hand them out. Each keeps the
// host's byte layout (little-endian, 32-bit words counted from 0); the static assertions hold the
// sizes. Words that no caller reads stay as reserved space so that the layout does not move.
#include <cstdint>

namespace kvqhost {

// A joint (member kind -1): plan position in mm, entity id, elevation offset in mm.
struct HostJoint {
  double x = 0;
  double y = 0;
  std::int32_t id = 0;
  std::int32_t dz = 0;
};
static_assert(sizeof(HostJoint) == 24);

// Member kind -3: held by the host's per-kind tables, read by nobody.
struct HostKindN3 {
  std::int32_t words[7] = {};
};
static_assert(sizeof(HostKindN3) == 28);

// A grid line (member kind -2) between two joints of its floor, on an axis.
struct HostGrid {
  std::int32_t axis = 0;
  std::int32_t jointI = 0;
  std::int32_t jointJ = 0;
  std::int32_t id = 0;
};
static_assert(sizeof(HostGrid) == 16);

// An axis: `first` is its first joint, or minus the centre joint of an arc axis.
struct HostAxis {
  std::int32_t first = 0;
  std::int32_t second = 0;
  std::int32_t id = 0;
  std::int32_t reserved[4] = {};
  bool IsArc() const { return first < 0; }
};
static_assert(sizeof(HostAxis) == 28);

// A wall (member kind 1) on a grid line: eleven words.
struct HostWall {
  std::int32_t sect = 0;
  std::int32_t grid = 0;
  std::int32_t eccentricity = 0;
  std::int32_t bottom = 0;  // mm above the floor bottom
  std::int32_t topI = 0;    // top offsets of ends i and j, mm
  std::int32_t topJ = 0;
  std::int32_t id = 0;
  std::int32_t offsetCode = 0;
  std::int32_t extensionI = 0;
  std::int32_t extensionJ = 0;
  std::int32_t offsetFlag = 0;
};
static_assert(sizeof(HostWall) == 44);

// A column (member kind 11) standing on a joint.
struct HostColumn {
  std::int32_t sect = 0;
  std::int32_t joint = 0;
  std::int32_t offsetX = 0;  // plan offsets from the joint, mm
  std::int32_t offsetY = 0;
  std::int32_t bottom = 0;  // bottom elevation offset, mm
  std::int32_t id = 0;
  std::int32_t height = 0;  // mm; 0 = the storey height
  std::int32_t reserved0 = 0;
  double angle = 0;  // rotation, degrees
  std::int32_t reserved1[2] = {};
};
static_assert(sizeof(HostColumn) == 48);

// A beam (member kind 12) on a grid line.
struct HostBeam {
  std::int32_t sect = 0;
  std::int32_t grid = 0;
  std::int32_t offset = 0;  // lateral offset, mm
  std::int32_t dzI = 0;     // end elevation offsets, mm
  std::int32_t dzJ = 0;
  std::int32_t id = 0;
  double rotation = 0;
};
static_assert(sizeof(HostBeam) == 32);

// A brace or other 3D member (member kind 13) between two joints. A height code of 1 means the
// joint's top; any other value h means h mm above the floor bottom.
struct HostBrace {
  std::int32_t sect = 0;
  std::int32_t jointI = 0;
  float offsetXI = 0;
  float offsetYI = 0;
  std::int32_t heightI = 0;
  std::int32_t jointJ = 0;
  float offsetXJ = 0;
  float offsetYJ = 0;
  std::int32_t heightJ = 0;
  float rotation = 0;  // about its own axis, degrees
  std::int32_t valueA = 0;
  std::int32_t reserved1 = 0;
  std::int32_t id = 0;
  std::int32_t valueB = 0;
  std::int32_t valueC = 0;
  std::int32_t reserved2 = 0;
};
static_assert(sizeof(HostBrace) == 64);

// A column, beam or brace section of the project's section tables.
struct HostSection {
  std::int32_t type = 0;       // shape kind: 1 rectangle, 3 circle, 26 steel shape, 405 parameter list, ...
  std::int32_t material = 0;   // material code; above 1000 a custom material id
  std::int32_t b = 0;          // first dimension, mm
  std::int32_t h = 0;          // second dimension, mm
  std::int32_t paramList = 0;  // parameter-list id (0 none)
  std::int32_t dims[11] = {};  // further shape values, mm
  std::int32_t id = 0;
};
static_assert(sizeof(HostSection) == 68);

// A wall section. Word 4 (`code`) is the section code that keeps a wall out of the joint tables
// when it is 37.
struct HostWallSect {
  std::int32_t type = 0;       // section type: 11/12 take the value V, 31 the section object's value
  std::int32_t thickness = 0;  // mm
  std::int32_t value = 0;      // section value V
  std::int32_t material = 0;   // material code
  std::int32_t code = 0;
  std::int32_t paramList = 0;
  std::int32_t id = 0;
};
static_assert(sizeof(HostWallSect) == 28);

// An opening section: its size in the wall plane.
struct HostOpeningSect {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// An opening placed in a wall (kind 15 of the host's tables).
struct HostOpening {
  std::int32_t sect = 0;      // opening section
  std::int32_t grid = 0;      // grid line of the wall that holds it
  std::int32_t position = 0;  // distance from the wall's start, mm
  std::int32_t sill = 0;      // mm above the wall's bottom
  std::int32_t wall = 0;      // wall number
  std::int32_t id = 0;
};

// An entry of the load-definition table: the definition (type code and r1..r6) starts at the
// second 8-byte word.
struct HostLoadDef {
  double reserved = 0;
  double type = 0;
  double r[6] = {};
};
static_assert(sizeof(HostLoadDef) == 64);

// An infill (non-structural) wall of the current floor.
struct HostInfillWall {
  std::int32_t include = 0;    // non-zero: the infill wall counts
  std::int32_t carrierId = 0;  // entity id of the member that carries it
  double bottom = 0;           // mm above the floor bottom
  double topI = 0;             // mm
  double topJ = 0;
  double thickness = 0;       // mm
  double elasticModulus = 0;  // N/mm2
  double poissonRatio = 0;
  std::int32_t firstOpening = 0;
  std::int32_t id = 0;
  std::int32_t reserved[28] = {};
};
static_assert(sizeof(HostInfillWall) == 176);

// A crane on the current floor: thirty values; the 17th (index 16) is the member number.
struct HostCrane {
  float values[30] = {};
};
static_assert(sizeof(HostCrane) == 120);

}  // namespace kvqhost
