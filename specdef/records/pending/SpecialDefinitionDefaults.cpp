// The special definitions as for members without any: the records keep their defaults. Tests
// install answers of their own through SpecialDefinitionAccess.
#include "specdef/records/SpecialDefinitions.h"

#include "core/ProcessState.h"

#include "plugin/services/Pending.h"

using kvq::specdef::SpecialDefinitionAccess;

using kvq::specdef::SpecialDefinitionAccess;

namespace {
const SpecialDefinitionAccess kDefaults;
// Not owned: the installed object must stay alive until another one, or nullptr, replaces it.
const SpecialDefinitionAccess* installedAccess = nullptr;

// Evaluated on every query, so a change of the installed object takes effect with the next call.
const SpecialDefinitionAccess& Definitions() { return installedAccess ? *installedAccess : kDefaults; }
}  // namespace

namespace kvq::specdef {

// The record is left as the caller passed it, not reset; a record reused from another member would
// keep that member's values.
void SpecialDefinitionAccess::GetSWall(int32_t, SpecialDefine::SWall&) const {}

void SpecialDefinitionAccess::GetSBeam(int32_t, SpecialDefine::SBeam&) const {}

void SpecialDefinitionAccess::GetSColumn(int32_t, SpecialDefine::SColumn&) const {}

void SpecialDefinitionAccess::GetSBrace(int32_t, SpecialDefine::SBrace&) const {}

// The 0 comes with the six factors untouched, so they hold whatever the caller put there.
int32_t SpecialDefinitionAccess::GetSBarRig(int32_t, std::array<float, 6>&) const { return 0; }

bool SpecialDefinitionAccess::IsLinkMember(int32_t) const { return false; }

bool SpecialDefinitionAccess::IsCompositeBeam(int32_t) const { return false; }

// Passing nullptr brings the defaults back.
void SetSpecialDefinitionAccess(const SpecialDefinitionAccess* access) { installedAccess = access; }

}  // namespace kvq::specdef

// The global functions from here on hold no state; each forwards to the object Definitions()
// picks.
void GetSWall(int32_t id, SpecialDefine::SWall& record) { Definitions().GetSWall(id, record); }

void GetSBeam(int32_t id, SpecialDefine::SBeam& record) { Definitions().GetSBeam(id, record); }

void GetSColumn(int32_t id, SpecialDefine::SColumn& record) { Definitions().GetSColumn(id, record); }

void GetSBrace(int32_t id, SpecialDefine::SBrace& record) { Definitions().GetSBrace(id, record); }

int32_t GetSBarRig(int32_t id, std::array<float, 6>& factors) { return Definitions().GetSBarRig(id, factors); }

bool IsLinkMember(int32_t id) { return Definitions().IsLinkMember(id); }

bool IsCompositeBeam(int32_t id) { return Definitions().IsCompositeBeam(id); }

namespace {
// The reset forgets the pointer without deleting the object, which fits the borrowed ownership
// above.
const kvq::core::ResetRegistration kResetAccess(L"special definitions", kvq::core::ResetOrder::kModule,
                                                [] { installedAccess = nullptr; });
const kvq::PendingRoutines kPending(L"specdef/records", {L"GetSWall", L"GetSBeam", L"GetSColumn", L"GetSBrace",
                                                         L"GetSBarRig", L"IsLinkMember", L"IsCompositeBeam"});
}  // namespace
