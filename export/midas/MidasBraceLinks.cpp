// Braces with a non-linear link property as MIDAS general links, and their link properties: equal
// properties share one record and its name.
#include "export/midas/MidasMembers.h"
#include "mfc/CString.h"
#include "model/BarElement.h"
#include "model/Brace.h"
#include "model/DataStore.h"
#include "services/DesignControlKeys.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

namespace kvq::midas {

namespace {

// A link shorter than this in plan (mm) is vertical: its local axes 2 and 3 change places.
constexpr float kShortestPlanLength = 1.0f;
// Two link values are equal when they differ by no more than this part of the larger.
constexpr float kSameLinkValue = 1.0e-5f;

enum LinkType : int {
  kLinear = 1,
  kDamper = 2,
  kIsolator = 3,
  kLinearDamper = 4,
  kNonlinearDamper = 5,
  kPlasticWen = 6,
  kGap = 7,
  kBucklingRestrained = 8,
};

// The name, type text and data form a link type takes; a null name for a type without one.
struct LinkTypeText {
  const wchar_t* name;
  const wchar_t* type;
  int kind;  // the non-linear data form of *NL-PROP
};

// Velocity-dependent dampers (linear and non-linear) are written as the viscous dampers they are.
LinkTypeText TextOf(int linkType) {
  switch (linkType) {
    case kDamper:
    case kLinearDamper:
    case kNonlinearDamper: return {L"Damper%d", L"VD", kDamper - 1};
    case kIsolator: return {L"Isolator%d", L"LRBI", kIsolator - 1};
    case kPlasticWen: return {L"LagSystem%d", L"HS", kPlasticWen - 1};
    case kGap: return {L"Gap%d", L"GAP", kGap - 1};
    case kBucklingRestrained: return {L"LagSystem%d", L"HS", kBucklingRestrained - 1};
    default: return {nullptr, L"", linkType - 1};
  }
}

bool SameValue(float a, float b) { return std::fabs(a - b) <= kSameLinkValue * std::max(std::fabs(a), std::fabs(b)); }

bool SameValues(const std::array<float, kComponents>& a, const std::array<float, kComponents>& b) {
  return std::ranges::equal(a, b, SameValue);
}

// Equal links: the same kind, the same active directions and, value group by value group, the same
// values. The non-linear flags are not compared.
bool SameLink(const MidasLinkProperty& a, const MidasLinkProperty& b) {
  if (a.kind != b.kind || a.active != b.active || !SameValues(a.stiffness, b.stiffness) || !SameValues(a.damping, b.damping)) return false;
  for (std::size_t group = 0; group < a.nonLinear.size(); ++group)
    if (!SameValues(a.nonLinear[group], b.nonLinear[group])) return false;
  return true;
}

MidasLinkProperty PropertyOf(const SpecialDefine::SNLProp& link, bool vertical) {
  MidasLinkProperty property;
  property.kind = TextOf(link.linkType).kind;
  for (std::size_t d = 0; d < kComponents; ++d) {
    property.active[d] = link.dofActive[d];
    property.stiffness[d] = link.ke[d];
    property.damping[d] = link.ce[d];
    property.nonLinear[0][d] = link.k[d];
    property.nonLinear[1][d] = link.p2[d];
    property.nonLinear[2][d] = link.p3[d];
    property.nonLinear[3][d] = link.p4[d];
    property.nonLinearFlags[d] = link.dofNonlinear[d];
  }
  if (!vertical) return property;
  const auto exchange = [](auto& values) {
    std::swap(values[1], values[2]);
    std::swap(values[4], values[5]);
  };
  exchange(property.active);
  exchange(property.stiffness);
  exchange(property.damping);
  for (auto& group : property.nonLinear) exchange(group);
  exchange(property.nonLinearFlags);
  return property;
}

bool ShearAtLinkPosition() {
  CString value;
  ReadDesignControlKey(value, L"连接单元考虑剪切位置", L"1", 1);
  return std::wcstol(value.GetString(), nullptr, 10) == 1;
}

}  // namespace

bool AddBraceLink(MidasBuildContext&, const CPBR& brace, const CPDataSS& store, MidasModel& model) {
  if (brace.hostEntityId == 0 || IsLinkMember(brace.hostEntityId) == 0) return false;
  SpecialDefine::SNLProp link;
  GetSNLProp(brace.hostEntityId, link);
  // A linear link stays a brace; so does a type with no MIDAS counterpart.
  const LinkTypeText text = TextOf(link.linkType);
  if (link.linkType == kLinear || text.name == nullptr) return false;
  const int nodeI = brace.NodeI(), nodeJ = brace.NodeJ();
  const bool vertical = PlanDistance(store.GetNodeCoord(nodeI), store.GetNodeCoord(nodeJ)) < kShortestPlanLength;
  MidasLinkProperty property = PropertyOf(link, vertical);
  const auto equal = std::ranges::find_if(model.linkProperties,
                                          [&property](const MidasLinkProperty& p) { return SameLink(p, property); });
  std::wstring name;
  if (equal != model.linkProperties.end()) {
    name = equal->name;
  } else {
    wchar_t buffer[32];
    std::swprintf(buffer, std::size(buffer), text.name, static_cast<int>(model.linkProperties.size()) + 1);
    property.name = buffer;
    property.type = text.type;
    property.description = ShearAtLinkPosition() ? L"YES" : L"NO";
    name = property.name;
    model.linkProperties.push_back(std::move(property));
  }
  model.links.push_back({static_cast<int>(model.links.size()) + 1, nodeI, nodeJ, name});
  return true;
}

}  // namespace kvq::midas
