#pragma once
// Writes the model document of a large regular building: N storeys of an M x K bay frame (6 m
// bays) with a concrete core of four walls (one with a door) around the central bay, a slab in
// every bay, a dead and a live load on every beam, and the floor relations left to be derived.
// Its slabs are rigid unless asked to be elastic.
// Every storey is its own standard floor, so the document holds every member once per storey. A
// wall-heavy variant puts a wall on every grid line, each with a door when asked.
#include <cstddef>
#include <string>

namespace kvqbench {

struct BuildingSize {
  int storeys = 60;
  int baysX = 33;
  int baysY = 33;
  bool wallOnEveryGrid = false;  // a wall under every beam in place of the core
  bool openingInEveryWall = false;  // with a wall on every grid line: a door in each of them
  bool elasticSlabs = false;  // every slab an elastic slab (its special definition set so)
};

std::string GenerateBuilding(const BuildingSize& size);
// The number of columns, beams and walls the building has.
std::size_t MemberCount(const BuildingSize& size);

}  // namespace kvqbench
