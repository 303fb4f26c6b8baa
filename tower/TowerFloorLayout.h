#pragma once
// What the tower linking knows of the building's natural floors: their count, heights and
// elevations, which are spatial floors or floors of petrochemical devices, and which floors lie
// directly below and above each. The project's answers come from the host model (HostFloorLayout);
// a caller may pass any other layout.
#include <vector>

namespace kvq::tower {

class FloorLayout {
 public:
  virtual ~FloorLayout() = default;
  virtual int Count() const = 0;
  // The natural floors directly below / above a floor, in the host's order.
  virtual std::vector<int> Below(int floor) const = 0;
  virtual std::vector<int> Above(int floor) const = 0;
  virtual double Base(int floor) const = 0;  // bottom elevation, m
  virtual int Height(int floor) const = 0;   // storey height, mm
  virtual bool IsSpatial(int floor) const = 0;
  virtual bool HoldsDevices(int floor) const = 0;
};

// The natural floors of the open model.
const FloorLayout& HostFloorLayout();

}  // namespace kvq::tower
