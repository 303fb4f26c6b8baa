// The civil air-defence mark of beams, columns, braces, walls and room slabs in one pick loop,
// whatever the kind of the picked member.
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "host/GraphicFunc.h"
#include "building/MemberKinds.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/MemberPicks.h"
#include "specdef/picks/RecordIo.h"

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

template <class S>
struct CivilDefenceLabel;
template <>
struct CivilDefenceLabel<SBeam> {
  static constexpr auto Op = &SBeam::BeamCivilDefenceText;
};
template <>
struct CivilDefenceLabel<SColumn> {
  static constexpr auto Op = &SColumn::ColumnCivilDefenceText;
};
template <>
struct CivilDefenceLabel<SBrace> {
  static constexpr auto Op = &SBrace::BraceCivilDefenceText;
};
template <>
struct CivilDefenceLabel<SWall> {
  static constexpr auto Op = &SWall::WallCivilDefenceText;
};
template <>
struct CivilDefenceLabel<SSlab> {
  static constexpr auto Op = &SSlab::SlabCivilDefenceText;
};

template <class S>
SpecLabelOp<S> CivilDefenceOp() {
  return CivilDefenceLabel<S>::Op;
}

// The member's mark flipped, written back and its label drawn again.
template <class S>
void FlipCivilDefence(int hostId) {
  S record;
  RecordIo<S>::Read(hostId, record);
  record.civilDefence = CivilDefenceFlipped(record.civilDefence);
  RecordIo<S>::Write(hostId, record);
  GetSpecText()->RefreshLabel(CivilDefenceOp<S>(), record, hostId);
}

void FlipMemberCivilDefence(int kind, int hostId) {
  switch (kind) {
    case kBeamKind: FlipCivilDefence<SBeam>(hostId); break;
    case kColumnKind: FlipCivilDefence<SColumn>(hostId); break;
    case kBraceKind: FlipCivilDefence<SBrace>(hostId); break;
    case kWallKind: FlipCivilDefence<SWall>(hostId); break;
    case kSlabKind: FlipCivilDefence<SSlab>(hostId); break;
    default: break;
  }
}

template <class S>
int Count(const std::vector<S>& table) {
  return static_cast<int>(table.size());
}

// Every beam, column, brace and wall and the slab of every room of the current floor with its
// civil-defence label.
void DrawCivilDefenceLabels() {
  const ModelRelationData& floor = Relations();
  GraphicFunc::OpenCurrentDB(1);
  DrawBeamDefsList(Count(floor.beams), floor.beams.data(), CivilDefenceOp<SBeam>());
  DrawColumnDefsList(Count(floor.columns), floor.columns.data(), CivilDefenceOp<SColumn>());
  DrawBraceDefsList(Count(floor.braces), floor.braces.data(), CivilDefenceOp<SBrace>());
  const SpecLabelOp<SWall> wallLabel = CivilDefenceOp<SWall>();
  for (int wall = 1; wall <= Count(floor.walls); ++wall) {
    SWall record;
    GetSWall(floor.walls[static_cast<std::size_t>(wall - 1)].id, record);
    DrawWallDefs(wallLabel, record, wall);
  }
  const SpecLabelOp<SSlab> slabLabel = CivilDefenceOp<SSlab>();
  for (int room = 1; room <= floor.roomCount; ++room) {
    std::int32_t id = 0;
    kvqGetRoomId(room, &id);
    SSlab slab;
    GetSSlab(id, slab);
    DrawSlabDefs(slabLabel, slab, room);
  }
  GraphicFunc::CloseCurrentDB();
}

}  // namespace

void SpecAdAll() {
  EnterSpecView();
  GetSpecText()->showRigidSlabBlocks = 0;
  ClearSpecLayers();
  DrawCivilDefenceLabels();
  PickMembersUntilEnd(nullptr, FlipMemberCivilDefence);
}
