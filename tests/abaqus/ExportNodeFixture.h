#pragma once
// Export nodes written by hand for the ABAQUS tests.
#include "export/abaqus/model/NodeRecords.h"

#include <cstdint>

namespace abaqustest {

inline kvq::abaqus::DmNode ExportNode(int id, int floor, int tower, int floorNode, double x, double y, double z,
                                      int slabInterior = 0) {
  kvq::abaqus::DmNode node;
  node.id = id;
  node.floor = floor;
  node.tower = tower;
  node.floorNode = floorNode;
  node.x = x;
  node.y = y;
  node.z = z;
  node.slabInterior = static_cast<std::uint8_t>(slabInterior);
  return node;
}

}  // namespace abaqustest
