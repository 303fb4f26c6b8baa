#include "building/LoadLibraryIndex.h"

namespace kvqhost {

LoadLibraryIndex IndexLoadLibraries(const LoadLibraryData& data) {
  LoadLibraryIndex index;
  for (std::size_t k = 0; k < data.jointLengths.size(); ++k) index.jointLengths[data.jointLengths[k].member] = k;
  for (std::size_t k = 0; k < data.transferredLoads.size(); ++k)
    index.transferred[{data.transferredLoads[k].floor, data.transferredLoads[k].member}].push_back(k);
  for (std::size_t k = 0; k < data.codedTransferredLoads.size(); ++k) {
    const auto& e = data.codedTransferredLoads[k];
    index.coded[{e.code, e.floor, e.member}].push_back(k);
  }
  for (std::size_t k = 0; k < data.transferredJointLoads.size(); ++k)
    index.transferredJoints[{data.transferredJointLoads[k].floor, data.transferredJointLoads[k].joint}] = k;
  for (std::size_t k = 0; k < data.transferredWallLoads.size(); ++k)
    index.transferredWalls[{data.transferredWallLoads[k].floor, data.transferredWallLoads[k].wall}] = k;
  for (std::size_t k = 0; k < data.structuralMemberLoads.size(); ++k) {
    const auto& e = data.structuralMemberLoads[k];
    index.structuralMembers[{e.floor, e.member, e.loadCase}] = k;
  }
  for (std::size_t k = 0; k < data.structuralJointLoads.size(); ++k) {
    const auto& e = data.structuralJointLoads[k];
    index.structuralJoints[{e.floor, e.joint, e.kind}] = k;
  }
  for (std::size_t k = 0; k < data.storeyShears.size(); ++k) index.storeyShears[data.storeyShears[k].floor] = k;
  for (std::size_t k = 0; k < data.equivalentBeamLoads.size(); ++k) {
    const auto& e = data.equivalentBeamLoads[k];
    index.equivalentByFloor[e.floorTableNo].push_back(k);
    index.equivalent[{e.floorTableNo, e.segment}] = k;
  }
  for (std::size_t k = 0; k < data.infillWallLoads.size(); ++k)
    index.infillWalls[{data.infillWallLoads[k].floorTableNo, data.infillWallLoads[k].member}] = k;
  for (std::size_t k = 0; k < data.infillSlabLoads.size(); ++k)
    index.infillSlabs[{data.infillSlabLoads[k].floorTableNo, data.infillSlabLoads[k].room}].push_back(k);
  return index;
}

}  // namespace kvqhost
