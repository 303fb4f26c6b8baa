// The loads of a beam: transferred, composite-beam and infill-wall loads, the engineer's loads
// (skin loads along the beam's slope), the structural-load library, equivalent loads of the result
// library, civil air defence, special wind and temperatures.
#include "generation/driver/CPProcSS.h"
#include "generation/loads/HostMemberLoads.h"
#include "generation/loads/MemberKindLoads.h"
#include "generation/loads/MemberLoadTarget.h"
#include "generation/loads/TransferredMemberLoads.h"
#include "generation/loads/WindAndTemperatureLoads.h"
#include "model/Beam.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadsStringIds.h"
#include "building/MemberKinds.h"

#include <optional>

namespace kvq::gen {

namespace {

constexpr int32_t kEquivalentCase = 14;

// plan: the beam's plan length (mm).
void AddHostLoads(MemberLoadTarget& target, const CPBE& beam, float plan) {
  const std::vector<HostLoad> hosts = HostLoadsOf(kBeamKind, beam.numberOnFloor, beam.hostEntityId, beam);
  // Room for exactly these loads and the self-weight added once the whole structure is read. The
  // loads collected after these (library, equivalent, air defence, wind, temperature) are rare on a
  // beam, so an exact size keeps a spare place out of nearly every beam's list.
  target.list.reserve(target.list.size() + hosts.size() + 1);
  // The beam's slope (spatial over plan length), which only skin loads take.
  std::optional<float> slope;
  for (const HostLoad& host : hosts) {
    CPLoadLn load, second;
    const bool skin = IsSkinLoad(host.entity);
    load.origin = skin ? kSkinLoad : kHostInputLoad;
    if (!target.Convert(MemberRecordOf(host.definition), load, second, target.HostReference(), 0, false)) continue;
    if (skin) {
      if (!slope) slope = plan > 0.0f ? beam.Length(0) / plan : 1.0f;
      for (int k = 0; k < 2; ++k) load.points[k][CPLoadLn::kValue] *= *slope;
    }
    target.Add(BeamLoadCase(host.loadCase), load);
  }
}

// An equivalent-load record as a line load along the beam's local axes (or down for direction 5);
// false for a kind or direction code it does not have.
bool EquivalentLoad(const EquivalentLoadRecord& record, CPLoadLn& load) {
  const int kind = static_cast<int>(record[0]);
  const int direction = static_cast<int>(record[1]);
  if (kind < 0 || kind > 3) return false;
  switch (direction) {
    case 0:
    case 1:
    case 2:
      load.coordFlag = 1;
      load.direction = direction + 1;
      break;
    case 5:
      load.coordFlag = 0;
      load.direction = 2;
      break;
    default: return false;
  }
  load.distribution = kind + 1;
  load.pointCount = kind < 2 ? 1 : 2;
  load.points[0][CPLoadLn::kPosition] = record[2];
  load.points[0][CPLoadLn::kValue] = record[3];
  if (load.pointCount == 2) {
    load.points[1][CPLoadLn::kPosition] = record[4];
    load.points[1][CPLoadLn::kValue] = record[5];
  }
  return true;
}

void AddEquivalentLoads(MemberLoadTarget& target, const CPBE& beam) {
  const auto& segments = target.pipeline.equivBeamLoadCache.segments;
  const auto found = segments.find(beam.hostEntityId);
  if (found == segments.end()) return;
  for (const EquivalentLoadRecord& record : found->second) {
    CPLoadLn load;
    load.origin = kLibraryLoad;
    if (!EquivalentLoad(record, load)) {
      LogWarning(LoadResString(kStrUnknownEquivalentLoad), static_cast<int>(record[0]), static_cast<int>(record[1]),
                 target.Description().GetString());
      continue;
    }
    target.Add(kEquivalentCase, load);
  }
}

}  // namespace

void CollectBeamLoads(CPProcSS& pipeline, CPBE& beam) {
  const float plan = beam.Length(1);
  MemberLoadTarget target(pipeline, beam, beam.lineLoads, plan * 0.001f, beam.hostLength);
  if (pipeline.transLoadCache.fromLoadFile) {
    // One reservation for the transferred loads, the host loads and the self-weight.
    AddTransferredPlaneLoads(target, HostLoadCount(kBeamKind, beam.numberOnFloor) + 1);
    AddCompositeBeamLoads(target);
    AddInfillWallLoads(target);
  }
  AddHostLoads(target, beam, plan);
  target.AddLibraryLoads(pipeline.structLoadCache.FindBeamLoads(beam.hostEntityId));
  AddEquivalentLoads(target, beam);
  AddAirDefenceLoads(target);
  AddSpecialWindLoads(target, 1.0f);
  AddTemperatureGradients(target, 1.0f);
  AddUniformTemperatures(target);
}

}  // namespace kvq::gen
