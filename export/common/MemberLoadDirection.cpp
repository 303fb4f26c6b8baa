// The axis a stored member load acts along, and its word and sign in a program's file.
#include "export/common/MemberLoadDirection.h"

#include "model/CPLoad.h"

namespace kvq::exporter {

namespace {

constexpr int kAlongMember = 1, kVertical = 2, kThirdAxis = 3;

}  // namespace

std::optional<StoredLoadAxis> StoredMemberLoadAxis(int directionCode, int coordFlag) {
  switch (directionCode) {
    case kAlongMember: return StoredLoadAxis::kLocal1;
    case kVertical: return coordFlag == 0 ? StoredLoadAxis::kGlobalZ : StoredLoadAxis::kLocal2;
    case kThirdAxis: return StoredLoadAxis::kLocal3;
    default: return std::nullopt;
  }
}

std::optional<ProgramLoadDirection> MemberLoadDirection(const CPLoadLn& load, const ProgramLoadDirections& program) {
  const std::optional<StoredLoadAxis> axis = StoredMemberLoadAxis(load.direction, load.coordFlag);
  if (!axis) return std::nullopt;
  return program[static_cast<std::size_t>(*axis)];
}

}  // namespace kvq::exporter
