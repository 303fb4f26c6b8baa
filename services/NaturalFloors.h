#pragma once
// The natural floors of the open model as the model-relation object's floor tables give them,
// read first when nobody has read them. Floors count from 1; a floor out of range answers 0.
#include <cstdint>

namespace kvq::services {

int NaturalFloorCount();
std::int32_t NaturalFloorStandard(int floor);
// The host's floor identifier, and the key under which per-floor data of the floor are kept.
std::int32_t NaturalFloorId(int floor);
std::int32_t NaturalFloorKey(int floor);
std::int32_t NaturalFloorHeight(int floor);  // storey height, mm
double NaturalFloorBase(int floor);          // bottom elevation, m
bool IsSpatialNaturalFloor(int floor);

}  // namespace kvq::services
