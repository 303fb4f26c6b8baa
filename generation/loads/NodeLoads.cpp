// The loads of a host joint onto its analysis node: the engineer's joint loads, then either the
// structural-load library's loads (structures that take their loads from it) or the special wind
// loads; and the node's temperatures.
#include "coefficients/Coefficients.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loads/HostLoadConversion.h"
#include "generation/loads/HostMemberLoads.h"
#include "generation/loads/LoadRegistry.h"
#include "generation/loads/WindAndTemperatureLoads.h"
#include "wind/Wind.h"

#include <algorithm>
#include <memory>

using namespace kvq::gen;

namespace {

constexpr int kJointKind = -1;
// Host cases of joint loads the calculation model does not take.
constexpr int32_t kFirstSkippedCase = 5, kLastSkippedCase = 8;

void AddHostJointLoads(CPDataSS& store, const CPJD& node, int32_t jointId, int32_t nodeId) {
  for (const HostLoad& host : HostLoadsOf(kJointKind, node.numberOnFloor, jointId, node)) {
    if (host.loadCase >= kFirstSkippedCase && host.loadCase <= kLastSkippedCase) continue;
    CPLoadJD load;
    load.origin = IsSkinLoad(host.entity) ? kSkinLoad : kLibraryLoad;
    ConvertHostNodalLoadRecord(NodalRecordOf(host.definition), load);
    AddNodalLoadToNode(store, nodeId, HostLoadCase(host.loadCase), load);
  }
}

void AddJointWindLoads(CPDataSS& store, int floor, int32_t jointId, int32_t nodeId) {
  const std::size_t room = GetSpecialWind()->NodeLoads.size();
  if (room == 0) return;
  std::vector<int> cases(room);
  const auto loads = std::make_unique<float[][6]>(room);
  int count = 0;
  SpecialWind::GetJDWindLoad(floor, jointId, count, cases.data(), loads.get());
  for (std::size_t n = 0; n < static_cast<std::size_t>(count) && n < room; ++n) {
    CPLoadJD load;
    load.origin = kLibraryLoad;
    std::copy(loads[n], loads[n] + 6, load.components.begin());
    AddNodalLoadToNode(store, nodeId, cases[n], load);
  }
}

}  // namespace

void CollectNodeLoads(CPProcSS& pipeline, int floor, int32_t jointId, int32_t node) {
  CPDataSS& store = *pipeline.data;
  const CPJD* target = store.FindNode(node);
  if (target == nullptr) return;
  AddHostJointLoads(store, *target, jointId, node);
  if (UsesStructuralLoadLibrary() && jointId != 0) {
    const auto* records = pipeline.structLoadCache.FindNodeLoads(jointId);
    if (records == nullptr) return;
    for (const StructJointLoad& record : *records) {
      const auto& r = record.record;
      CPLoadJD load;
      load.origin = kLibraryLoad;
      ConvertHostNodalLoad({r[0], r[1], r[2], r[3], r[4], r[5], 0.0f}, load);
      AddNodalLoadToNode(store, node, record.loadCase, load);
    }
    return;
  }
  AddJointWindLoads(store, floor, jointId, node);
}

void CPProcSS::AddNodeTemperatureLoads(int floor, int jointId, int node) {
  CPJD* target = data->FindNode(node);
  float temperatures[3] = {};
  if (target == nullptr || target->floor != floor || GetMemberTemp(floor, jointId, temperatures) == 0) return;
  for (int k = 0; k < 3; ++k) {
    const int32_t loadCase = kUniformTemperatureCases[k];
    const bool present = std::any_of(target->loads.begin(), target->loads.end(),
                                     [loadCase](const auto& entry) { return entry.loadCase == loadCase; });
    if (temperatures[k] == 0.0f || present) continue;
    CPLoadJD load;
    load.origin = kTemperatureLoad;
    load.components[0] = temperatures[k];
    AddNodalLoadToNode(*data, node, loadCase, load);
  }
}
