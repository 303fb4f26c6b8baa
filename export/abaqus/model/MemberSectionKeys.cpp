#include "export/abaqus/model/MemberSectionKeys.h"

#include "model/Bar.h"
#include "model/CPMat.h"
#include "model/CPSect.h"

#include <algorithm>
#include <cmath>

namespace kvq::abaqus {

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kLeastTurn = 1;  // degrees
constexpr int kFilledTube = 12;
constexpr int kRectangleWithBox = 14;

std::array<double, 3> Negated(const std::array<double, 3>& v) { return {-v[0], -v[1], -v[2]}; }

}  // namespace

MemberKeyFacts KeyFactsOf(const CPBar& member) {
  MemberKeyFacts facts;
  facts.sectionId = member.section != nullptr ? member.section->id : 0;
  facts.materialValue = member.material != nullptr ? member.material->id : 0;
  facts.memberValue1 = member.endCodeI;
  facts.memberValue2 = member.endCodeJ;
  kvq::model::Axis3f x{}, y{}, z{};
  member.GetLocalAxes(x, y, z);
  const std::array<kvq::model::Axis3f, 3> axes = {x, y, z};
  for (std::size_t a = 0; a < 3; ++a)
    for (std::size_t k = 0; k < 3; ++k) facts.axes[a][k] = axes[a][k];
  return facts;
}

std::array<double, 3> KeyDirectionOf(const MemberKeyFacts& facts, const DmSection& section, KeyDirection how,
                                     double angle) {
  const std::array<double, 3>& second = facts.axes[1];
  const std::array<double, 3>& third = facts.axes[2];
  switch (how) {
    case KeyDirection::kStandardShape: return third;
    case KeyDirection::kDirectionChoice:
      switch (section.lSubtype) {
        case 0: return Negated(third);
        case 1: return Negated(second);
        case 3: return second;
        default: return third;
      }
    case KeyDirection::kRotated: break;
  }
  if (std::fabs(angle) <= kLeastTurn) return third;
  const double turn = static_cast<float>(angle * kPi / 180);
  // An axis component just outside ±1 (rounding) is taken at ±1, so that no NaN enters the key.
  return {std::cos(std::acos(std::clamp(third[0], -1.0, 1.0)) + turn),
          std::sin(std::asin(std::clamp(third[1], -1.0, 1.0)) + turn), third[2]};
}

CString MemberSectionKey(const MemberKeyFacts& facts, DmSection& section, int beamLoadMode, KeyDirection how,
                         double angle) {
  section.n1Direction = KeyDirectionOf(facts, section, how, angle);
  if (beamLoadMode == 0) {
    SectionKeyParts parts;
    parts.sectionId = facts.sectionId;
    parts.materialValue = facts.materialValue;
    parts.direction = section.n1Direction;
    parts.memberValue1 = facts.memberValue1;
    parts.memberValue2 = facts.memberValue2;
    return LongSectionKey(parts, section);
  }
  if (beamLoadMode != 1) return CString();
  switch (how) {
    case KeyDirection::kStandardShape: return StandardShapeKey(section);
    case KeyDirection::kDirectionChoice: return DirectionChoiceKey(section);
    case KeyDirection::kRotated: return DimensionsKey(section);
  }
  return CString();
}

bool IsRebarFreeSection(const CPBar& member) {
  if (member.section == nullptr) return false;
  const geSect* section = GetMemberSect(*member.section);
  if (section == nullptr) return false;
  int p[geSect::kValueCount] = {};
  const int kind = section->GetKVQParas(p);
  return kind == kFilledTube || (kind == kRectangleWithBox && p[2] == p[0] && p[3] == p[1]);
}

}  // namespace kvq::abaqus
