#pragma once
// Wind on the petrochemical devices of a floor. Horizontal vessels and air coolers take a wind
// force of their own; a floor device (a definition that stands for a whole floor of equipment)
// gives the factors by which the floor's wind is scaled and, marked on an arc wall, raises the
// basic wind pressure of its floor.
#include "wind/SpecialWindData.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace kvq::wind {

// The X and Y factors of the floor devices, by device id.
using DeviceFloorFactors = std::map<std::int32_t, std::array<float, 2>>;

// The factors (d3, d4 of the definition) of every floor device of the project's standard floors
// that has a connection joint and can be read. A run collects them before it loads any floor, so
// that every floor sees the same factors whatever the order of the floors, and no run sees those
// of an earlier run or project. The host's current floor is put back.
DeviceFloorFactors CollectDeviceFloorFactors();

// The factor on the basic wind pressure of the host's current floor: the walls marked with a
// device id (entity property "PetroDevice", an integer; the last such wall names the device) whose
// definition is a floor device give d9 / r + 1, with r the distance (mm) from the first joint of the
// floor's last wall to the centre of that wall's arc axis. A last wall on a straight axis, a
// radius of 1e-6 mm or less, or no such device give 1.
float FloorDeviceFactor();

// Reports in the check report every device of the host's current floor (natural floor `floor`)
// that can be read but connects to no joint: it belongs to no tower and takes no wind.
void ReportUnconnectedDevices(int floor);

// The wind force of every horizontal vessel and air cooler of tower `tower` of natural floor
// `floor` (the host's current floor) whose first connection joint lies in that tower, for each
// wind direction (degrees; case 101 + k for direction k). It is written as the Fx and Fy of the
// device's entry (by device id, as the generation and the wind view read it) in the case's node
// loads of the floor, replacing what was there; the moment is kept. The widths of the tower are
// those of its member joints (they also become the tower's width entry of the floor); a tower
// without member joints loads no device. Devices that cannot be read are skipped.
void LoadTowerDevices(SpecialWindData& data, int floor, int tower, const std::vector<float>& directions);

}  // namespace kvq::wind
