// The loads the engineer entered on a beam: in the host's order under their beam cases, a skin load
// told by its entity, and a load whose definition the host's table lacks reported and left out
// without moving the entities of the loads after it.
#include "LoadsFixture.h"

#include "generation/loading/LoadingSteps.h"

using namespace loadingtest;
using namespace loadstest;

TEST_F(LoadingTest, ABeamTakesItsHostLoadsInOrderWithTheirOwnEntities) {
  json document = FrameDocument(1);
  struct Entered {
    int loadCase;
    double value;
    int entity;
  };
  // Beam 1 (6 m, level); host cases 3 and 4 are the beam's dead and live cases.
  const Entered entered[] = {{3, 4, 9101}, {4, 5, 9102}, {2, 3, 9103}, {10001, 7, 9104}};
  for (const Entered& load : entered)
    AddLoad(document, 12, 1, load.loadCase, AddDefinition(document, 1, {load.value}), load.entity);
  document["properties"] = {{{"entity", 9103}, {"name", "skinload"}, {"type", 3}, {"values", {1}}}};
  LogRecorder log;
  Load(document, [](kvqhost::BuildingModel& model) { model.memberLoads[1].def = 99; });

  struct Expected {
    int32_t loadCase;
    int32_t origin;
    float value;
  };
  // The skin load keeps its entity although the load before it went: its origin says skin (4).
  const Expected expected[] = {{1, 2, -4}, {2, 4, -3}, {10001, 2, -7}};
  const CPBE* beam = store.beams.Find(FloorId(1, 1));
  ASSERT_NE(beam, nullptr);
  ASSERT_EQ(beam->lineLoads.size(), std::size(expected));
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(beam->lineLoads[k].loadCase, expected[k].loadCase);
    EXPECT_EQ(beam->lineLoads[k].load->origin, expected[k].origin);
    ExpectShape(*beam->lineLoads[k].load, {3, 0, 2, {{0, expected[k].value}, {-1, expected[k].value}}});
  }
  ASSERT_EQ(log.At(KVQLogNS::ERRO).size(), 1u);
  EXPECT_NE(log.At(KVQLogNS::ERRO)[0].find(L"99"), std::wstring::npos);
}
