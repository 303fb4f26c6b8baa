// One slab kind for every room of the current floor.
#include "specdef/view/ViewSupport.h"

#include "building/KvqRooms.h"

void SetRoomSlabKinds(int kind) {
  const ModelRelationData& floor = kvq::specdef::ViewFloor();
  for (int room = 1; room <= floor.roomCount; ++room) {
    std::int32_t id = 0;
    kvqGetRoomId(room, &id);
    SpecialDefine::SSlab slab;
    GetSSlab(id, slab);
    slab.slabKindCode = static_cast<std::int16_t>(kind);
    PutSSlab(id, slab);
  }
}
