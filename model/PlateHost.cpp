/*
 * Holds the one access object that plate members query, falling back to a built-in default whose
 * answers are zero or false. Installing stores just the pointer, so a reference obtained earlier
 * from PlateHost() keeps naming the previous object.
 */
#include "model/PlateHost.h"

namespace {
const PlateHostAccess kDefaultAccess;
const PlateHostAccess* installedAccess = nullptr;
}  // namespace

std::array<float, 6> PlateHostAccess::SlabLocalAxes(int) const { return {}; }

int PlateHostAccess::SlabSelfWeightSwitch() const { return 0; }

bool PlateHostAccess::DeviceReplacesSelfWeight(int) const { return false; }

void PlateHostAccess::WallClearLengths(int, int, float& endI, float& endJ) const {
  endI = 0.0f;
  endJ = 0.0f;
}

void SetPlateHostAccess(const PlateHostAccess* access) { installedAccess = access; }

const PlateHostAccess& PlateHost() { return installedAccess ? *installedAccess : kDefaultAccess; }
