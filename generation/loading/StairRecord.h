#pragma once
// One stair of the current floor as the host gives it: the room that holds it, the corner its first
// flight starts at, the direction in which its corners are walked, and its definition (kind, offset,
// three landings, four flights and the base height). The stair kind decides how many flights there
// are and at which corner each one starts.
#include "building/BuildingModel.h"

#include <cstdint>

namespace kvq::gen {

// Stair kinds that the builder treats alike.
enum class StairStart {
  kFirstCorner,        // every flight starts at the start corner
  kEveryOtherCorner,   // flight j starts at start + 2j
  kConsecutiveCorner,  // flight j starts at start + s·j (flights on consecutive edges)
};

}  // namespace kvq::gen

// The stair kind of a host stair type code (unknown codes: kind 1, as code 20).
int ClassifyStairType(int32_t typeCode);

struct StairRecord {
  // Fills the record from stair n (1-based) of the current floor; false when the host has no such
  // stair or its definition is missing.
  bool Read(int n);

  // Height of landing k (1 to 3) above the stair base, mm; 0 out of range.
  int LandingHeight(int k) const;
  // Width (depth along the flight), slab thickness and beam section B and H of landing k; 0 out of
  // range.
  int LandingWidth(int k) const;
  int LandingThickness(int k) const;
  int LandingBeamWidth(int k) const;
  int LandingBeamHeight(int k) const;
  // Slab thickness of flight k (1 to 4); 0 out of range.
  int FlightThickness(int k) const;
  // Width of flight k across the flight, never less than 100 (100 out of range).
  int FlightWidth(int k) const;
  // Value `place` (0 kind, 3 bottom flat, 4 middle landing, 5 top flat, 6 lower share, 7 upper share)
  // of flight k; 0 out of range.
  int FlightValue(int k, int place) const;
  // Number of flights of the stair's kind (0 for the kind that builds nothing).
  int FlightCount() const;
  // Element k of the definition's int array: 0 the base height, 1 to 3 the offsets of flights 2 to 4
  // (kinds 6 and 7); 0 out of range.
  int HeightValue(int k) const;
  // The kind of the stair and the rule by which its flights pick their start corners.
  int Kind() const { return ClassifyStairType(definition.type); }
  kvq::gen::StairStart Start() const;
  // Kind rules: flights 2 on placed by the offsets of the int array (kinds 6, 7); landings as deep
  // as the next flight is wide, flights on consecutive edges (8, 9, 10); one landing centred on the
  // edge (11); a second run from the opposite corner (4, 12); landings shift the next flight by
  // their width (1, 2, 3).
  bool HasPlacedFlights() const;
  bool LandingsByFlightWidth() const;
  bool LandingCentred() const;
  bool RunsFromBothEnds() const;
  bool TwoFlightsAroundLanding() const;
  // +1 when the corners are walked in ascending order, -1 in descending order.
  int Step() const { return direction != 0 ? 1 : -1; }

  int32_t room = 0;
  int32_t startCorner = 1;  // 1-based position in the room's corner list
  int32_t direction = 0;
  kvqhost::StairDef definition;
};
