#pragma once
// The floor relations of a model made once when it is installed: the related upper floors of every
// natural floor (derived from the lower ones) and the model's own joint correspondences by key, so
// that a question about one floor or joint does not walk every floor or every correspondence.
#include "building/BuildingModel.h"

#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace kvqhost {

// The related lower natural floors of natural floor n: those the model gives, else the previous
// floor; none outside the floor table.
std::vector<std::int32_t> RelatedFloorsBelow(const BuildingModel& model, int n);
// The same floors read where they lie, for a question asked of every member: the model's own list,
// or `previous` set to the previous floor. Valid while the model and `previous` are.
std::span<const std::int32_t> RelatedFloorsBelowInPlace(const BuildingModel& model, int n, std::int32_t& previous);

struct RelationIndex {
  // Natural floor n - 1 → the floors above n that list n among their lower floors, ascending.
  std::vector<std::vector<std::int32_t>> floorsAbove;
  // (floor, joint, other floor) → the other joint of the first correspondence the model gives.
  std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::int32_t> jointMap;
};

RelationIndex IndexRelations(const BuildingModel& model);

}  // namespace kvqhost
