/*
 * Measures a beam's length and tests its section for smallness; end offsets enter the length only
 * in mode 2 on a straight beam with a grid line.
 */
#include "model/Beam.h"

#include "model/BarElement.h"
#include "model/CPSect.h"

using namespace kvq::model;

namespace {
constexpr double kSmallSectionLimit = 101.0;
}  // namespace

float CPBE::Length(int32_t mode) const {
  if (mode != 2 || ArcCentreNode() != 0 || gridLine == nullptr) return CPBar::Length(mode);
  const OffsetEnds ends = OffsetEndPositions(NodeI(), endOffsetI, NodeJ(), endOffsetJ);
  return PlanDistance(ends.start, ends.end);
}

bool CPBE::IsSmallSection() const {
  if (section == nullptr) return false;
  const geSect* sect = GetMemberSect(*section);
  // Both limits are strict: 100 by 100 passes, 101 by 90 does not.
  return sect != nullptr && sect->ShapeType() == kShapeRect && sect->H() < kSmallSectionLimit &&
         sect->B() < kSmallSectionLimit;
}

void CPBE::ArcSolidCuts() {}
