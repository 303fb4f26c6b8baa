/*
 * Checks how AddModelCheckError translates a natural floor to its standard floor through the
 * host's floor table, files the entry in the host's model check list, and how that list is named,
 * saved and printed. The table source, the name function, the list and the command line are shared
 * by the whole process, so the fixture sets them up before each test and resets the first three
 * afterwards.
 */
#include "services/ModelCheckErrors.h"

#include "TempFolder.h"
#include "building/ModelCheck.h"
#include "host/CommandFunc.h"

#include <gtest/gtest.h>

namespace {

// Natural floors 1..4 on standard floors 1, 2, 2, 3.
const int kNaturalToStandard[] = {1, 2, 2, 3};
// The span stays valid after the return because the array has static storage.
std::span<const int> FourFloors() { return kNaturalToStandard; }

class ModelCheckErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetNaturalFloorTableSource(FourFloors);
    StructModelCheck::Clear();
    StructModelCheck::SetCustomErrNameFunc(ModelCheckErrorName);
    kvqhost::ClearCommandLine();
  }
  void TearDown() override {
    kvqhost::SetNaturalFloorTableSource(nullptr);
    StructModelCheck::SetCustomErrNameFunc(nullptr);
    StructModelCheck::Clear();
  }
};

TEST_F(ModelCheckErrorsTest, EntriesAreFiledUnderTheStandardFloorWithTheirName) {
  EXPECT_TRUE(AddModelCheckError(1002, 12, 3, 7, 3000007));
  EXPECT_TRUE(AddModelCheckError(1023, 13, 0, 4, 40));  // below the first floor: standard floor 0
  EXPECT_TRUE(AddModelCheckError(1010, 13, -2, 5, 50));
  EXPECT_TRUE(AddModelCheckError(1019, 1, 4, 1, 4000001));
  // The fields are code, standard floor, kind, number and id. Natural floor 3 is the third table
  // element, standard floor 2; natural floor 4 gives 3.
  const std::vector<StructModelCheck::SYME> expected = {
      {1002, 2, 12, 7, 3000007}, {1023, 0, 13, 4, 40}, {1010, 0, 13, 5, 50}, {1019, 3, 1, 1, 4000001}};
  EXPECT_EQ(kvqhost::ModelCheckEntries(), expected);
  EXPECT_EQ(kvqhost::ModelCheckListLines().front(), L"1002\t梁两端嵌固\t2\t12\t7\t3000007");
  EXPECT_TRUE(kvqhost::CommandLineLines().empty());
}

TEST_F(ModelCheckErrorsTest, AFloorBeyondTheBuildingIsRefused) {
  // The table has four floors, so 5 is refused; without a table even floor 1 is. Each refusal adds
  // one command line message and no entry.
  EXPECT_FALSE(AddModelCheckError(1002, 12, 5, 7, 5000007));
  kvqhost::SetNaturalFloorTableSource(nullptr);
  EXPECT_FALSE(AddModelCheckError(1002, 12, 1, 7, 1000007));
  EXPECT_TRUE(kvqhost::ModelCheckEntries().empty());
  EXPECT_EQ(kvqhost::CommandLineLines().size(), 2u);
}

TEST_F(ModelCheckErrorsTest, NamesOfTheModulesCodes) {
  EXPECT_STREQ(ModelCheckErrorName(1022), L"洞口尺寸过小或位置异常(洞口被忽略)");
  EXPECT_STREQ(ModelCheckErrorName(1001), L"荷载超界保护");
  EXPECT_STREQ(ModelCheckErrorName(1023), L"杆件重合");
  // A code outside 1001 to 1023 gives an empty string, not null.
  for (int code : {1000, 1024, 0, -1}) EXPECT_STREQ(ModelCheckErrorName(code), L"") << code;
  for (int code = 1001; code <= 1023; ++code) EXPECT_STRNE(ModelCheckErrorName(code), L"") << code;
}

TEST_F(ModelCheckErrorsTest, TheHostSavesAndPrintsItsList) {
  kvqtest::TempFolder project(true);
  AddModelCheckError(1017, 12, 2, 3, 2000003);
  ASSERT_TRUE(StructModelCheck::Save());
  EXPECT_EQ(kvqtest::ReadBytes(project / "modelcheck.txt"),
            "# code\tname\tstandard floor\tkind\tnumber\tid\n1017\t转换梁未与柱正确连接\t2\t12\t3\t2000003\n");
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* out = open_memstream(&text, &length);
  kvqhost::PrintModelCheckList(out);
  // open_memstream guarantees text and length only after a flush or close, so the stream is closed
  // before they are read. The buffer is then the caller's to free.
  std::fclose(out);
  EXPECT_EQ(std::string(text, length), "model check: 1 entries\n  1017\t转换梁未与柱正确连接\t2\t12\t3\t2000003\n");
  std::free(text);
}

}  // namespace
