// Members take the sections the host registered; a section whose shape cannot be made (a kind the
// section library does not compute, a rolled shape missing from the section tables, dimensions
// that make no shape) is an error in the check report naming the member.
#include "LoadingFixture.h"

#include "model/CPSect.h"

using namespace loadingtest;

namespace {

bool StartsWith(const std::wstring& text, const std::wstring& head) { return text.rfind(head, 0) == 0; }

}  // namespace

TEST_F(LoadingTest, ARolledSteelCrossSectionGetsTheTablesShape) {
  json document = FrameDocument(1);
  document["columnSections"] = {{{"type", 10}, {"material", 5}, {"shape", "HN400x200"}}};
  LogRecorder log;
  Load(document);
  EXPECT_TRUE(log.At(KVQLogNS::ERRO).empty());
  const CPCL& column = *store.columns.Find(FloorId(1, 5));
  EXPECT_EQ(column.sectionType10, 1);
  // Two HN400x200 crossed: twice the shape (8 × 374 + 2 × 200 × 13 + 4 × (1 - π/4) × 13²) less the
  // square where the webs cross.
  EXPECT_NEAR(GetMemberSectAc(*column.section), 2 * 8337.07 - 8.0 * 8.0, 2.0);
}

TEST_F(LoadingTest, ASectionWithoutAShapeIsReportedForEachMemberThatUsesIt) {
  json document = FrameDocument(1);
  document["beamSections"] = {{{"type", 26}, {"material", 5}, {"shape", "HW999x999"}},
                              {{"type", 23}, {"b", 300}, {"h", 300}},
                              {{"type", 1}, {"b", 0}, {"h", 600}},
                              {{"type", 26}, {"shape", "[20a"}}};
  auto& beams = document["standardFloors"][0]["beams"];
  for (int k = 0; k < 4; ++k) beams[k]["sect"] = k + 1;
  LogRecorder log;
  Load(document);
  const std::vector<std::wstring> errors = log.At(KVQLogNS::ERRO);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_TRUE(StartsWith(errors[0], L"型钢表中没有截面HW999x999，截面类型26(1000001:1层1号，")) << errors[0];
  EXPECT_TRUE(StartsWith(errors[1], L"截面类型23无法计算截面特性(1000002:1层2号，")) << errors[1];
  EXPECT_TRUE(StartsWith(errors[2], L"截面尺寸不能构成截面，截面类型1(1000003:1层3号，")) << errors[2];
  // The members stay in the model with their sections.
  EXPECT_EQ(store.beams.Size(), 4u);
  EXPECT_GT(GetMemberSectAc(*store.beams.Find(FloorId(1, 4))->section), 2800.0);
}
