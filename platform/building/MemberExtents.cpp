#include "building/MemberExtents.h"

#include "building/ModelError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace kvqhost {
namespace {

// The brace's end height code that means the top of its joint.
constexpr std::int32_t kBraceAtJointTop = 1;
// Ends closer than this, mm, are one point: the model's dimensions are whole millimetres.
constexpr double kSamePoint = 1.0;

std::string MmText(std::int64_t value) { return std::to_string(value) + " mm"; }

// The lowest storey a standard floor makes: its own height, and that of each natural floor of it.
std::int32_t LowestStorey(const BuildingModel& model, std::size_t floorIndex) {
  std::int32_t lowest = model.standardFloors[floorIndex].height;
  for (const NaturalFloor& natural : model.naturalFloors)
    if (natural.standardFloor == static_cast<std::int32_t>(floorIndex + 1)) lowest = std::min(lowest, natural.height);
  return lowest;
}

std::int64_t JointTop(const StandardFloor& floor, std::int32_t storey, std::int32_t joint) {
  return std::int64_t{storey} + floor.joints[static_cast<std::size_t>(joint - 1)].dz;
}

// A column runs from its bottom offset up to its joint's top.
void CheckColumnHeights(const StandardFloor& floor, std::int32_t storey, const Place& place) {
  Place list = place.Key("columns");
  for (std::size_t k = 0; k < floor.columns.size(); ++k) {
    const HostColumn& column = floor.columns[k];
    const std::int64_t top = JointTop(floor, storey, column.joint);
    if (column.bottom >= top) {
      Place item = list.Index(k);
      throw ModelError(item.Key("bottom"), "the column's bottom at " + MmText(column.bottom) +
                                               " is not below its top at " + MmText(top) + " (a storey of " +
                                               MmText(storey) + "): the column has no height");
    }
  }
}

// A wall runs from its bottom up to the tops of its ends (the storey, its joints' and its own
// top offsets).
void CheckWallHeights(const StandardFloor& floor, std::int32_t storey, const Place& place) {
  Place list = place.Key("walls");
  for (std::size_t k = 0; k < floor.walls.size(); ++k) {
    const HostWall& wall = floor.walls[k];
    const HostGrid& grid = floor.grids[static_cast<std::size_t>(wall.grid - 1)];
    const std::int64_t topI = JointTop(floor, storey, grid.jointI) + wall.topI;
    const std::int64_t topJ = JointTop(floor, storey, grid.jointJ) + wall.topJ;
    if (std::max(topI, topJ) <= wall.bottom || std::min(topI, topJ) < wall.bottom) {
      Place item = list.Index(k);
      throw ModelError(item.Key("bottom"), "the wall's bottom at " + MmText(wall.bottom) + " is not below its top (" +
                                               MmText(topI) + " at end i, " + MmText(topJ) + " at end j, a storey of " +
                                               MmText(storey) + "): the wall has no height there");
    }
  }
}

// A brace joins two different points.
void CheckBraceLengths(const StandardFloor& floor, std::int32_t storey, const Place& place) {
  Place list = place.Key("braces");
  auto height = [&](std::int32_t code, std::int32_t joint) {
    return code == kBraceAtJointTop ? JointTop(floor, storey, joint) : std::int64_t{code};
  };
  for (std::size_t k = 0; k < floor.braces.size(); ++k) {
    const HostBrace& brace = floor.braces[k];
    const HostJoint& i = floor.joints[static_cast<std::size_t>(brace.jointI - 1)];
    const HostJoint& j = floor.joints[static_cast<std::size_t>(brace.jointJ - 1)];
    const double dx = (j.x + brace.offsetXJ) - (i.x + brace.offsetXI);
    const double dy = (j.y + brace.offsetYJ) - (i.y + brace.offsetYI);
    const double dz = static_cast<double>(height(brace.heightJ, brace.jointJ) - height(brace.heightI, brace.jointI));
    if (std::sqrt(dx * dx + dy * dy + dz * dz) < kSamePoint) {
      Place item = list.Index(k);
      throw ModelError(item, "the brace's two ends are at one point (joints " + std::to_string(brace.jointI) +
                                 " and " + std::to_string(brace.jointJ) + "): the brace has no length");
    }
  }
}

void CheckSecondaryBeamLengths(const StandardFloor& floor, const Place& place) {
  Place list = place.Key("secondaryBeams");
  for (std::size_t k = 0; k < floor.secondaryBeams.size(); ++k) {
    const SecondaryBeam& beam = floor.secondaryBeams[k];
    const double dz = beam.dzJ - beam.dzI;
    if (std::sqrt((beam.x2 - beam.x1) * (beam.x2 - beam.x1) + (beam.y2 - beam.y1) * (beam.y2 - beam.y1) + dz * dz) <
        kSamePoint) {
      Place item = list.Index(k);
      throw ModelError(item, "the secondary beam's two ends are at one point: the beam has no length");
    }
  }
}

}  // namespace

void CheckMemberExtents(const BuildingModel& model) {
  Place root;
  Place floors = root.Key("standardFloors");
  for (std::size_t f = 0; f < model.standardFloors.size(); ++f) {
    Place place = floors.Index(f);
    const StandardFloor& floor = model.standardFloors[f];
    const std::int32_t storey = LowestStorey(model, f);
    CheckColumnHeights(floor, storey, place);
    CheckWallHeights(floor, storey, place);
    CheckBraceLengths(floor, storey, place);
    CheckSecondaryBeamLengths(floor, place);
  }
}

}  // namespace kvqhost
