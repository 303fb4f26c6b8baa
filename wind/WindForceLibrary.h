#pragma once
// The building-code wind pressure routine of the sibling library "membercalc.dll" (export
// "get_wind_force"), which the automatic wind takes for building-code type 1 where the library has
// it. An automatic run loads the library once and gives it back when the run ends.
#include "win/Modules.h"

namespace kvq::wind {

// What the routine is asked for one principal wind direction m (1 to 4) and component c (0, 1, 2
// or 4); lengths in m.
struct WindForceQuery {
  int direction = 1;
  int component = 0;
  float z = 0;      // height of the floor above the tower's base
  float width = 0;  // windward width B of the direction
  float height = 0; // tower height H
  float depth = 0;  // depth D of the direction
};

// The library for the life of the object: loaded on construction, given back on destruction.
class WindForceLibrary {
 public:
  WindForceLibrary();
  ~WindForceLibrary();
  WindForceLibrary(const WindForceLibrary&) = delete;
  WindForceLibrary& operator=(const WindForceLibrary&) = delete;

  // Whether the library is there and has the routine; without it the ordinary rules apply.
  bool Available() const { return routine_ != nullptr; }
  // The wind pressure (kN/m²) the routine gives for the query, with the rest of its 22 arguments
  // taken from the analysis parameters; 0 when the routine is not available.
  float Pressure(const WindForceQuery& query) const;

  // The routine: 21 inputs and the pressure written into the last, all by address.
  using Routine = void (*)(int*, int*, int*, float*, float*, float*, float*, float*, float*, float*, float*, float*,
                           float*, int*, int*, int*, float*, float*, float*, float*, int*, float*);

 private:
  HMODULE library_ = nullptr;
  Routine routine_ = nullptr;
};

}  // namespace kvq::wind
