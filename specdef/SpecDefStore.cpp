/*
 * Holds the one store of the process, made again on the first request after a release, and writes
 * its records back to the host. Records are matched to host members purely by position, so
 * WriteFloorDefs needs vectors loaded for the floor that Relations() currently describes.
 */
#include "specdef/SpecDefStore.h"

#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "core/ProcessState.h"
#include "services/Invariant.h"

#include <memory>
#include <optional>
#include <tuple>

namespace {

// A local static is built on the first call, so other static objects can use the slot during
// start-up whatever their order.
std::unique_ptr<SpecDefStore>& Slot() {
  static std::unique_ptr<SpecDefStore> store;
  return store;
}

// A reset destroys the store, so a pointer from GetSpecDefStore must not be kept across it.
const kvq::core::ResetRegistration kResetStore(L"definition store", kvq::core::ResetOrder::kModule,
                                               [] { Slot().reset(); });

}  // namespace

SpecDefStore* GetSpecDefStore() {
  if (!Slot()) Slot() = std::make_unique<SpecDefStore>();
  return Slot().get();
}

void FreeSpecDefStore() { Slot().reset(); }

int SpecDefStore::LocateMember(int id, int* floor, int* number) {
  int foundFloor = 0, foundNumber = 0;
  if (const std::optional<MemberIndex::Place> place = memberIndex.Find(id)) {
    std::tie(foundFloor, foundNumber) = *place;
  } else {
    int kind = 0;
    kvqGetGJById(id, &foundFloor, &kind, &foundNumber);
  }
  if (floor) *floor = foundFloor;
  if (number) *number = foundNumber;
  return 1;
}

void SpecDefStore::WriteFloorDefs() {
  const ModelRelationData& floor = kvq::specdef::Relations();
  KVQ_ASSERT(beams.size() == floor.beams.size() && columns.size() == floor.columns.size() &&
             braces.size() == floor.braces.size() && walls.size() == floor.walls.size() &&
             slabs.size() == static_cast<std::size_t>(floor.slabCount));
  for (std::size_t i = 0; i < beams.size(); ++i) PutSBeam(floor.beams[i].id, beams[i]);
  for (std::size_t i = 0; i < columns.size(); ++i) PutSColumn(floor.columns[i].id, columns[i]);
  for (std::size_t i = 0; i < braces.size(); ++i) PutSBrace(floor.braces[i].id, braces[i]);
  for (std::size_t i = 0; i < walls.size(); ++i)
    if (!kvq::specdef::IsSkippedWall(floor.walls[i])) PutSWall(floor.walls[i].id, walls[i]);
  // SlabHostId counts from 1 while the vector counts from 0: k = 1 writes slabs[0].
  for (std::size_t k = 1; k <= slabs.size(); ++k) {
    std::int32_t id = 0;
    floor.SlabHostId(static_cast<int>(k), id);
    PutSSlab(id, slabs[k - 1]);
  }
}
