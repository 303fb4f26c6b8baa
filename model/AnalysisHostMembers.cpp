// What bars, walls and slabs ask of their host members.
#include "model/AnalysisHost.h"

bool AnalysisHostAccess::GetLayerProperty(int32_t, const wchar_t*, LayerProperty&) const { return false; }

bool AnalysisHostAccess::JointLengths(int32_t, int32_t, BeamJointLengths&) const { return false; }

bool AnalysisHostAccess::Enlargement(int32_t, int32_t, MemberEnlargement&) const { return false; }

std::array<float, 6> AnalysisHostAccess::SlabLocalAxes(int) const { return {}; }

int AnalysisHostAccess::SlabSelfWeightSwitch() const { return 0; }

bool AnalysisHostAccess::DeviceReplacesSelfWeight(int) const { return false; }

void AnalysisHostAccess::WallClearLengths(int, int, float& endI, float& endJ) const {
  endI = 0.0f;
  endJ = 0.0f;
}
