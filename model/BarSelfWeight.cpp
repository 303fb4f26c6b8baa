// The weight of a bar: its section area (grown by an enlargement definition) times the unit weight
// of its material times its length, a beam's length taken clear of the joints at its ends.
#include "model/AnalysisHost.h"
#include "model/Bar.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/ElementTypeCode.h"
#include "model/GridLine.h"
#include "model/Node.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>

using namespace kvq::model;

namespace {
constexpr int kClearLengthParameter = 651;
constexpr int kBarConcreteUnitWeightParameter = 801;
constexpr int kBarSteelUnitWeightParameter = 803;
constexpr int32_t kEnlargedSection = 10;

// Weight per metre (kN/m) of a custom-shape section and of its encased steel when that is one too.
double CustomShapeWeightPerMetre(const geSect& sect) {
  double gpm = sect.CustomShape()->Gpm();
  if (const geEncasedSteel* steel = sect.EncasedSteel(); steel && steel->Shape().CustomShape()) {
    gpm += steel->Shape().CustomShape()->Gpm();
  }
  return gpm;
}

// The own number on its floor of a node of the current store; 0 for an unknown node.
int32_t HostJointNumber(int32_t nodeId) {
  const CPJD* node = FindCurrentNode(nodeId);
  return node ? node->numberOnFloor : 0;
}
}  // namespace

float CPBar::WeightLength() const {
  float length = Length(0);
  if (KindCodeOf(*this) != kBeamTypeCode || numberOnFloor <= 0 || AnalysisParameter(kClearLengthParameter) == 0.0f ||
      gridLine == nullptr) {
    return length;
  }
  BeamJointLengths joints;
  if (!AnalysisHost().JointLengths(floor, numberOnFloor, joints)) return length;
  if (joints.jointI == HostJointNumber(gridLine->nodeI)) length -= joints.lengthI;
  if (joints.jointJ == HostJointNumber(gridLine->nodeJ)) length -= joints.lengthJ;
  return std::max(length, 0.0f);
}

float CPBar::EnlargementFactor() const {
  if (hostEntityId == 0) return 1.0f;
  const int32_t kind = KindCodeOf(*this);
  if (kind == kBraceTypeCode) {
    SpecialDefine::SBrace brace;
    GetSBrace(hostEntityId, brace);
    return 1.0f + 0.01f * brace.nodeWeightRatio;
  }
  MemberEnlargement definition;
  if ((kind != kColumnTypeCode && kind != kBeamTypeCode) ||
      !AnalysisHost().Enlargement(kind, hostEntityId, definition) || definition.kind != kEnlargedSection) {
    return 1.0f;
  }
  const geSect* sect = GetMemberSect(*section);
  if (sect == nullptr) return 1.0f;
  // A section without height or width is grown as if it measured 1 mm.
  const double height = std::max(sect->H(), 1.0);
  const double width = std::max(sect->B(), 1.0);
  const auto& [t1, t2, t3, t4] = definition.t;
  if (kind == kColumnTypeCode) return static_cast<float>((1.0 + (t3 + t4) / height) * (1.0 + (t1 + t2) / width));
  return static_cast<float>((1.0 + t1 / width) * (1.0 + (t2 + t3) / height));
}

float CPBar::SelfWeight() const {
  if (material == nullptr || section == nullptr) return 0.0f;
  if (hostEntityId != 0 && IsLinkMember(hostEntityId)) return 0.0f;
  const double metres = WeightLength() * 0.001;
  const geSect* sect = GetMemberSect(*section);
  if (sect != nullptr && sect->ShapeType() == kShapeCustom && sect->CustomShape() != nullptr) {
    return static_cast<float>(CustomShapeWeightPerMetre(*sect) * metres);
  }
  const double area = GetMemberSectAc(*section) * 1e-6 * EnlargementFactor();
  switch (material->Kind()) {
    case CPMat::kUserDefined: return static_cast<float>(material->UnitWeight() * area * metres);
    case CPMat::kConcrete: return static_cast<float>(AnalysisParameter(kBarConcreteUnitWeightParameter) * area * metres);
    case CPMat::kSteel: return static_cast<float>(AnalysisParameter(kBarSteelUnitWeightParameter) * area * metres);
    case CPMat::kSteelConcrete: {
      const double steelArea = GetMemberSteelArea(*section) * 1e-6;
      return static_cast<float>((AnalysisParameter(kBarSteelUnitWeightParameter) * steelArea +
                                 AnalysisParameter(kBarConcreteUnitWeightParameter) * (area - steelArea)) *
                                metres);
    }
    default: return 0.0f;
  }
}
