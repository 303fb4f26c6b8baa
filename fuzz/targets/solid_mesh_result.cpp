// The outside solid mesher's result of a floor, read into the solids of a beam, a wall and a slab
// that the exchange file flagged. Whatever the file holds, every node a solid refers to is 0 or a
// node of the store, and every face list holds faces.
#include "FuzzSupport.h"

#include "generation/driver/CPProcSS.h"
#include "generation/solids/SolidMeshExchange.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"

namespace {

void RequireKnownNodes(const CPDataSS& store, const CPGJ& member) {
  if (!member.solid) return;
  for (const kvq::model::SolidBrick& brick : member.solid->bricks)
    for (int32_t node : brick) kvq::fuzz::Require(node == 0 || store.FindNode(node), "a solid names a missing node");
  for (const auto& [kind, faces] : member.solid->faces) {
    kvq::fuzz::Require(!faces.empty(), "a face list is empty");
    for (const kvq::model::SolidFace& face : faces)
      for (int32_t node : face) kvq::fuzz::Require(node == 0 || store.FindNode(node), "a face names a missing node");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  kvq::fuzz::WriteFile("geosolid1res.txt", kvq::fuzz::Bytes(data, size));
  CPDataSS store;
  store.floorCount = 1;
  CPBE beam;
  beam.id = 1000001;
  beam.floor = 1;
  store.AddBeam(beam);
  CPWA wall;
  wall.id = 1000002;
  wall.floor = 1;
  store.AddWall(wall);
  CPSB slab;
  slab.id = 1000003;
  slab.floor = 1;
  store.AddSlab(slab);
  CPProcSS pipeline(&store);
  kvq::gen::SolidResultIndex index{
      {{kBeamTypeCode, 1}, 1000001}, {{kWallTypeCode, 1}, 1000002}, {{kSlabTypeCode, 1}, 1000003}};
  ReadSolidMeshResult(pipeline, 1, L"geosolid1res.txt", index);
  RequireKnownNodes(store, *store.beams.Find(1000001));
  RequireKnownNodes(store, *store.walls.Find(1000002));
  RequireKnownNodes(store, *store.slabs.Find(1000003));
  return 0;
}
