/*
 * Answers queries about the special definitions of members through one replaceable object. The
 * free functions forward to the installed access, or to a built-in base object while none is
 * installed. The base methods leave records and factor arrays as the caller passed them and answer
 * yes-or-no queries with false; only the live-load coefficient and the brace factors are written.
 * A caller must therefore fill a record with its own starting values before asking.
 */
#include "model/SpecialDefinitionDefaults.h"

#include "model/AnalysisHost.h"

namespace {
const SpecialDefinitionAccess kDefaults;
const SpecialDefinitionAccess* installedAccess = nullptr;

const SpecialDefinitionAccess& Definitions() { return installedAccess ? *installedAccess : kDefaults; }
}  // namespace

void SpecialDefinitionAccess::GetSWall(int32_t, SpecialDefine::SWall&) const {}

void SpecialDefinitionAccess::GetSBeam(int32_t, SpecialDefine::SBeam&) const {}

void SpecialDefinitionAccess::GetSColumn(int32_t, SpecialDefine::SColumn&) const {}

void SpecialDefinitionAccess::GetSBrace(int32_t, SpecialDefine::SBrace&) const {}

int32_t SpecialDefinitionAccess::GetSBarRig(int32_t, std::array<float, 6>&) const { return 0; }

bool SpecialDefinitionAccess::IsLinkMember(int32_t) const { return false; }

bool SpecialDefinitionAccess::IsCompositeBeam(int32_t) const { return false; }

int32_t SpecialDefinitionAccess::GetLiveGravCoef(int32_t, int32_t, int32_t, float& coefficient) const {
  // The parameter is read from the host at each call and handed back negated: 0.5 gives −0.5, with
  // 0 returned.
  coefficient = -AnalysisHost().ParameterValue(kLiveMassCoefficientParameter);
  return 0;
}

void SpecialDefinitionAccess::GetBraceMu(int32_t, int32_t, double& inPlane, double& outOfPlane) const {
  inPlane = 1.0;
  outOfPlane = 1.0;
}

// Only the pointer is kept, so the object must outlive its installation; null brings the defaults
// back.
void SetSpecialDefinitionAccess(const SpecialDefinitionAccess* access) { installedAccess = access; }

void GetSWall(int32_t id, SpecialDefine::SWall& record) { Definitions().GetSWall(id, record); }

void GetSBeam(int32_t id, SpecialDefine::SBeam& record) { Definitions().GetSBeam(id, record); }

void GetSColumn(int32_t id, SpecialDefine::SColumn& record) { Definitions().GetSColumn(id, record); }

void GetSBrace(int32_t id, SpecialDefine::SBrace& record) { Definitions().GetSBrace(id, record); }

int32_t GetSBarRig(int32_t id, std::array<float, 6>& factors) { return Definitions().GetSBarRig(id, factors); }

bool IsLinkMember(int32_t id) { return Definitions().IsLinkMember(id); }

bool IsCompositeBeam(int32_t id) { return Definitions().IsCompositeBeam(id); }

int32_t GetLiveGravCoef(int32_t floor, int32_t kindCode, int32_t id, float& coefficient) {
  return Definitions().GetLiveGravCoef(floor, kindCode, id, coefficient);
}

void GetBraceMu(int32_t floor, int32_t id, double& inPlane, double& outOfPlane) {
  Definitions().GetBraceMu(floor, id, inPlane, outOfPlane);
}
