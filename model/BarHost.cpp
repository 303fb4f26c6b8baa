#include "model/BarHost.h"

namespace {
const BarHostAccess kDefaultAccess;
const BarHostAccess* installedAccess = nullptr;
}  // namespace

bool BarHostAccess::JointLengths(int32_t, int32_t, BeamJointLengths&) const { return false; }

bool BarHostAccess::Enlargement(int32_t, int32_t, MemberEnlargement&) const { return false; }

bool BarHostAccess::GetLayerProperty(int32_t, const wchar_t*, LayerProperty&) const { return false; }

void SetBarHostAccess(const BarHostAccess* access) { installedAccess = access; }

const BarHostAccess& BarHost() { return installedAccess ? *installedAccess : kDefaultAccess; }
