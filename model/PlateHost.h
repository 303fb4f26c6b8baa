#pragma once
// What walls and slabs ask of the host model beyond the analysis parameters: a slab's stored local
// axes, the slab self-weight switch, devices that take over a wall's weight, the clear lengths at a
// wall's ends. The default answers as for an empty
// model; the host model installs its own answers.
#include <array>

class PlateHostAccess {
 public:
  virtual ~PlateHostAccess() = default;
  // The local axes of the special slab definition of a host entity: the x-axis vector, then the
  // y-axis vector. All zero when the definition sets none.
  virtual std::array<float, 6> SlabLocalAxes(int hostEntityId) const;
  // The host's switch for counting slab self-weight (1 counts it, 0 does not).
  virtual int SlabSelfWeightSwitch() const;
  // True when the host entity carries an equipment device whose definition replaces the member's
  // own self-weight.
  virtual bool DeviceReplacesSelfWeight(int hostEntityId) const;
  // The clear lengths (mm) deducted at the two ends of the wall with the given number on a floor.
  virtual void WallClearLengths(int floor, int wallNumber, float& endI, float& endJ) const;
};

// Installs the access walls and slabs use; null restores the default. The caller keeps the object
// alive while it is installed.
void SetPlateHostAccess(const PlateHostAccess* access);
const PlateHostAccess& PlateHost();

// Analysis parameters read by the plate members.
namespace plateparameter {
constexpr int kConcreteUnitWeight = 801;
constexpr int kSteelUnitWeight = 803;
constexpr int kFixedModulusUnitWeight = 804;
constexpr int kDeductClearLengths = 651;
}  // namespace plateparameter
