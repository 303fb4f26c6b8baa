// Resets of one definition of every member of the current floor to its default: each member's
// record is read, changed and written back.
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "specdef/RuleInputs.h"
#include "specdef/commands/FloorWalks.h"
#include "specdef/commands/MemberResets.h"
#include "specdef/picks/RecordIo.h"

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

constexpr std::int32_t kTypeDefault = -3;
constexpr std::int32_t kVerticalTypeDefault = -2;

template <class S>
void ResetEach(const auto& members, void (*reset)(S&)) {
  for (const auto& member : members) {
    S record;
    RecordIo<S>::Read(member.id, record);
    reset(record);
    RecordIo<S>::Write(member.id, record);
  }
}

// Beams, walls, columns and braces of the current floor, in this order.
void ResetMembers(void (*beam)(SBeam&), void (*wall)(SWall&), void (*column)(SColumn&), void (*brace)(SBrace&)) {
  const ModelRelationData& floor = Relations();
  ResetEach(floor.beams, beam);
  ResetEach(floor.walls, wall);
  ResetEach(floor.columns, column);
  ResetEach(floor.braces, brace);
}

}  // namespace

void ResetAdFlags() {
  ResetMembers(ResetCivilDefence, ResetCivilDefence, ResetCivilDefence, ResetCivilDefence);
  const ModelRelationData& floor = Relations();
  for (int room = 1; room <= floor.roomCount; ++room) {
    std::int32_t id = 0;
    kvqGetRoomId(room, &id);
    SSlab slab;
    GetSSlab(id, slab);
    ResetCivilDefence(slab);
    PutSSlab(id, slab);
  }
}

void ResetImportanceFactors() {
  ResetMembers(ResetImportanceFactor, ResetImportanceFactor, ResetImportanceFactor, ResetImportanceFactor);
}

void ResetPerformanceTypes() {
  ResetMembers([](SBeam& r) { r.performanceType = kTypeDefault; },
               [](SWall& r) {
                 r.performanceTypeBeam = kTypeDefault;
                 r.performanceTypeLeft = r.performanceTypeRight = kVerticalTypeDefault;
               },
               [](SColumn& r) { r.performanceType = kVerticalTypeDefault; },
               [](SBrace& r) { r.performanceType = kTypeDefault; });
}

void ResetPerformanceLevels() {
  ResetMembers(ResetPerformanceLevel, ResetPerformanceLevel, ResetPerformanceLevel, ResetPerformanceLevel);
}
