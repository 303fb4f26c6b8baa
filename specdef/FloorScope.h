#pragma once
// The standard floors a floor-wide definition command works on, each made current in turn.
#include <functional>
#include <set>

namespace kvq::specdef {

int StandardFloorCount();
// The standard floors at least one natural floor uses, ascending.
std::set<int> UsedStandardFloors();
// Every standard floor of the building, or the current one alone.
std::set<int> ChosenStandardFloors(bool wholeBuilding);
// Runs the routine on each of the standard floors (its number given), made current in turn; the
// floor current before is current again afterwards.
void OnStandardFloors(const std::set<int>& floors, const std::function<void(int)>& routine);
// Runs the routine on every standard floor in the same way.
void OnEveryStandardFloor(const std::function<void()>& routine);

}  // namespace kvq::specdef
