#include "generation/loads/TransferredMemberLoads.h"

#include "building/LoadLibraries.h"
#include "building/ModelRelationExport.h"
#include "building/Parameters.h"
#include "generation/loads/BasementSoil.h"
#include "generation/loads/HostMemberLoads.h"
#include "generation/loads/MemberLoadTarget.h"
#include "model/Member.h"
#include "specrecords/SpecialDefinitions.h"

#include <array>
#include <vector>

namespace kvq::gen {

namespace {

constexpr int kCompositeStageCode = 0, kCompositeSecondStageCode = 102, kAirDefenceCode = 10;
constexpr int32_t kCompositeCase = 15, kCompositeSecondCase = 31;
constexpr int kCompositeFactorParameter = 742;
constexpr int kAirDefenceParameter = 623;

using Records = std::vector<std::array<float, 6>>;

// Converts a library record on the stored length (rescaled on an arc) and adds it under loadCase;
// scale multiplies every point value, and the source room is set when withRoom.
void AddRecord(MemberLoadTarget& target, int32_t loadCase, const std::array<float, 6>& record, bool withRoom,
               float scale = 1.0f) {
  CPLoadLn load, second;
  load.origin = kTransferredLoad;
  load.sourceRoom = withRoom ? TransferredSourceRoom(target.member.floor, record) : 0;
  if (!target.Convert(TransferredRecord(record), load, second, target.storedLength, 0, target.arc)) return;
  for (int k = 0; k < load.UsedPoints(); ++k) load.points[k][CPLoadLn::kValue] *= scale;
  target.Add(loadCase, load);
}

// The records of a coded kind of transferred loads, each added under loadCase.
void AddCoded(MemberLoadTarget& target, int code, int32_t loadCase, float scale = 1.0f) {
  Records records;
  StructModelTransLoad::GetPlaneTransLoad(code, target.member.floor, target.member.hostEntityId, records);
  for (const auto& record : records) AddRecord(target, loadCase, record, true, scale);
}

}  // namespace

void AddTransferredPlaneLoads(MemberLoadTarget& target, std::size_t following) {
  std::vector<int32_t> cases;
  Records records;
  StructModelTransLoad::GetPlaneTransLoad(target.member.floor, target.member.hostEntityId, cases, records);
  target.Expect(records.size() + following);
  for (std::size_t k = 0; k < records.size() && k < cases.size(); ++k) AddRecord(target, cases[k], records[k], true);
}

void AddInfillWallLoads(MemberLoadTarget& target) {
  Records records;
  StructModelRelationExport::GetFillWallLoad(FloorTableNumber(target.member.floor), target.member.hostEntityId,
                                             records);
  for (const auto& record : records) AddRecord(target, kDeadCase, record, false);
}

void AddCompositeBeamLoads(MemberLoadTarget& target) {
  if (IsCompositeBeam(target.member.hostEntityId) == 0) return;
  AddCoded(target, kCompositeStageCode, kCompositeCase, kvqGetPvel(kCompositeFactorParameter)->Float());
  AddCoded(target, kCompositeSecondStageCode, kCompositeSecondCase);
}

void AddAirDefenceLoads(MemberLoadTarget& target) {
  if (kvqGetPvel(kAirDefenceParameter)->Int() == 0 || IsBasementFloor(target.member.floor) == 0) return;
  AddCoded(target, kAirDefenceCode, kAirDefenceCase);
}

}  // namespace kvq::gen
