#pragma once
// Indexes of the load libraries' records (positions in LoadLibraryData's lists), built when a model
// is installed, so that every query finds its records without a scan.
#include "building/LoadLibraryModel.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace kvqhost {

struct LoadLibraryIndex {
  using FloorEntity = std::pair<std::int32_t, std::int32_t>;
  std::map<std::int32_t, std::size_t> jointLengths;             // member
  std::map<FloorEntity, std::vector<std::size_t>> transferred;  // (floor, member)
  std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::vector<std::size_t>>
      coded;                                                                                      // code, floor, member
  std::map<FloorEntity, std::size_t> transferredJoints;                                           // (floor, joint)
  std::map<FloorEntity, std::size_t> transferredWalls;                                            // (floor, wall)
  std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::size_t> structuralMembers;  // floor, member, case
  std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::size_t> structuralJoints;   // floor, joint, kind
  std::map<std::int32_t, std::size_t> storeyShears;                                               // floor
  std::map<std::int32_t, std::vector<std::size_t>> equivalentByFloor;  // floor table number, in list order
  std::map<FloorEntity, std::size_t> equivalent;                       // (floor table number, segment)
  std::map<FloorEntity, std::size_t> infillWalls;                      // (floor table number, member)
  std::map<FloorEntity, std::vector<std::size_t>> infillSlabs;         // (floor table number, room)
};

LoadLibraryIndex IndexLoadLibraries(const LoadLibraryData& data);

}  // namespace kvqhost
