/*
 * Checks how a section record, made of a kind and a number, resolves to a section object and what
 * the size getters answer from it. A positive number is a place in the host's list, a small
 * negative one a place in the generated list, and -1000 - id means the stored record of that id
 * with its two heights exchanged. The fixture tests install a fake store and host through global
 * setters, fill them and then resolve records. The last test loads a building model twice instead,
 * to see that a resolved record follows the reload.
 */
#include "model/CPSect.h"

#include "building/HostModel.h"
#include "building/WepModel.h"

#include "services/LogManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <vector>

using namespace kvq::model;

namespace {

class FakeStore : public SectionStoreAccess {
 public:
  std::map<int32_t, CPSect> records;
  std::vector<GeneratedSection> generated;

  // Indexing the map creates a default record for an id not stored yet, so each request leaves a
  // trace that the range test looks for.
  CPSect& SectionRecord(int32_t id) override { return records[id]; }
  // Entries count from 1: record number -1 asks for generated[0]. Outside the list the entry stays
  // untouched.
  bool GeneratedSectionAt(int32_t n, GeneratedSection& entry) const override {
    if (n < 1 || n > static_cast<int32_t>(generated.size())) return false;
    entry = generated[n - 1];
    return true;
  }
};

class FakeHost : public HostSectionAccess {
 public:
  // Mutable because the const accessors hand out writable pointers into these lists. Growing a
  // list may move its elements, so the tests fill it before the first lookup.
  mutable std::vector<geSect> beams, columns;
  mutable int lookups = 0;
  geSect* BeamSectAt(int index) const override { return At(beams, index); }
  geSect* ColSectAt(int index) const override { return At(columns, index); }
  geSect* BraceSectAt(int) const override { return nullptr; }

 private:
  // The index counts from 0, so record number 1 ends at columns[0]. Failed lookups are counted
  // too.
  geSect* At(std::vector<geSect>& list, int index) const {
    ++lookups;
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
  }
};

struct RecordingHandler : KVQLogNS::LogHandleInterface {
  std::vector<std::wstring> lines;
  void Write(const KVQLogNS::LogRecord& record) override { lines.push_back(record.text.str()); }
};

class SectionReferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSectionStoreAccess(&store);
    SetHostSectionAccess(&host);
  }
  // The fakes die with the fixture, so the global access is cleared first; otherwise a later test
  // could reach destroyed objects.
  void TearDown() override {
    SetSectionStoreAccess(nullptr);
    SetHostSectionAccess(nullptr);
  }
  FakeStore store;
  FakeHost host;
};

TEST_F(SectionReferencesTest, GeneratedSectionsShareTheScratchObjects) {
  // Each entry gives height, width and kind: 600 and 300 make an area of 180000 and an Ic of 300 *
  // 600^3 / 12 = 5.4e9.
  store.generated = {{600, 300, CPSect::kColumn}, {500, 500, CPSect::kBrace}, {700, 250, CPSect::kBeam}, {1, 1, 99}};
  CPSect first(CPSect::kColumn, -1), second(CPSect::kBrace, -2), beam(CPSect::kBeam, -3);
  const geSect* a = GetMemberSect(first);
  ASSERT_NE(a, nullptr);
  EXPECT_DOUBLE_EQ(a->Ac(), 300.0 * 600);
  EXPECT_DOUBLE_EQ(a->Ic(), 300.0 * 600 * 600 * 600 / 12);
  const geSect* b = GetMemberSect(second);
  // Column and brace results share one scratch object, so a caller must read what it needs before
  // resolving the next one. Beams have another, as the check on c shows.
  EXPECT_EQ(a, b);
  EXPECT_DOUBLE_EQ(a->Ac(), 250000.0);  // the first result now describes the second section
  const geSect* c = GetMemberSect(beam);
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, a);
  EXPECT_DOUBLE_EQ(GetMemberSectAc(beam), 250.0 * 700);
  EXPECT_DOUBLE_EQ(GetMemberSteelArea(beam), 0.0);

  // Number -5 lies past the four entries; -4 finds the last one, whose kind 99 gives no section.
  // The getters then answer 0 instead of failing.
  CPSect beyond(CPSect::kColumn, -5), otherKind(CPSect::kColumn, -4);
  EXPECT_EQ(GetMemberSect(beyond), nullptr);
  EXPECT_EQ(GetMemberSect(otherKind), nullptr);
  EXPECT_EQ(GetMemberSectJc(beyond), 0.0);
}

TEST_F(SectionReferencesTest, HostSectionsAreLookedUpOnce) {
  host.columns.emplace_back(geShape(kShapeRectEncasedI, {600, 800, 12, 500, 300, 20}));
  CPSect record(CPSect::kColumn, 1);
  const geSect* section = GetMemberSect(record);
  ASSERT_EQ(section, &host.columns[0]);
  EXPECT_EQ(record.resolved, section);
  // The steel is two flanges of 300 x 20 and a web of 500 - 2 * 20 = 460 by 12, together 17520.
  EXPECT_DOUBLE_EQ(GetMemberSteelArea(record), 2 * 300.0 * 20 + 460.0 * 12);
  // The first call stored its result in the record, so neither a repeated call nor a getter may
  // ask the host again.
  const int lookups = host.lookups;
  GetMemberSect(record);
  GetMemberSectIc(record);
  EXPECT_EQ(host.lookups, lookups);

  CPSect missing(CPSect::kColumn, 2), zero(CPSect::kColumn, 0), foreign(14, 1);
  EXPECT_EQ(GetMemberSect(missing), nullptr);
  EXPECT_EQ(GetMemberSect(zero), nullptr);
  EXPECT_EQ(GetMemberSect(foreign), nullptr);

  CPSect overridden(CPSect::kColumn, 1);
  // The number alone would lead to the host's first column; the override takes precedence over it.
  overridden.override = std::make_shared<geSect>(geShape(kShapeCircle, {500}));
  EXPECT_EQ(GetMemberSect(overridden), overridden.override.get());
}

TEST_F(SectionReferencesTest, ExchangedSectionsSwapTheTwoHeights) {
  host.beams.emplace_back(geShape(kShapeVariableRect, {300, 600, 900}));
  store.records[4] = CPSect(CPSect::kBeam, 1);
  store.records[4].id = 4;
  // -1000 - (-1004) = 4, so this refers to record 4, which in turn names the host's first beam
  // with heights 600 and 900.
  CPSect exchanged(CPSect::kBeam, -1004);
  const geSect* section = GetMemberSect(exchanged);
  ASSERT_NE(section, nullptr);
  EXPECT_DOUBLE_EQ(section->H(), 900.0);
  EXPECT_DOUBLE_EQ(section->H2(), 600.0);
  EXPECT_DOUBLE_EQ(host.beams[0].H(), 600.0);  // the host's section is untouched
  EXPECT_DOUBLE_EQ(GetMemberSteelArea(exchanged), 0.0);

  // Exchanging twice gives the heights back.
  store.records[5] = CPSect(CPSect::kBeam, -1004);
  // The chain runs from record 5 to record 4 to the host beam, and each step swaps once: 600/900,
  // 900/600, 600/900.
  CPSect twice(CPSect::kBeam, -1005);
  EXPECT_DOUBLE_EQ(GetMemberSect(twice)->H(), 600.0);
}

TEST_F(SectionReferencesTest, CyclesOfExchangedSectionsAreReportedAndAnswerNothing) {
  RecordingHandler handler;
  // The log manager is given the address of a local object, so the handler must be removed before
  // the test returns. The checks in between are EXPECTs, which do not leave early.
  GetLogManager()->AddHandler(&handler);
  store.records[7] = CPSect(CPSect::kColumn, -1007);  // refers to itself
  store.records[7].id = 7;
  store.records[8] = CPSect(CPSect::kColumn, -1009);
  store.records[8].id = 8;
  store.records[9] = CPSect(CPSect::kColumn, -1008);
  store.records[9].id = 9;
  EXPECT_EQ(GetMemberSect(store.records[7]), nullptr);
  EXPECT_EQ(GetMemberSectAc(store.records[8]), 0.0);
  // This record is not part of the cycle itself but enters it at 9, which leads to 8 and back to
  // 9.
  CPSect outside(CPSect::kColumn, -1009);
  EXPECT_EQ(GetMemberSectIc2(outside), 0.0);
  GetLogManager()->RemoveHandler(&handler);
  // One line for each of the three failed queries, however many records the cycle has.
  EXPECT_EQ(handler.lines.size(), 3u);
}

TEST_F(SectionReferencesTest, NumbersAtTheEndsOfTheRangeResolveToNothing) {
  // As a damaged archive could hold them: the exchanged id is formed without overflow.
  CPSect lowest(CPSect::kColumn, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(GetMemberSect(lowest), nullptr);
  // -1000 - (-2147483648) = 2147482648, which is the maximum less 999. The fake store created a
  // record under that id when asked, which proves the id was formed correctly.
  EXPECT_TRUE(store.records.contains(std::numeric_limits<int32_t>::max() - 999));
  CPSect highest(CPSect::kColumn, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(GetMemberSect(highest), nullptr);
}

TEST_F(SectionReferencesTest, RecordRoundTrip) {
  CPSect record(CPSect::kBrace, -1003);
  record.id = 12;
  MemoryRecordSink sink;
  record.WriteRecord(sink);
  ASSERT_EQ(sink.Bytes().size(), 12u);
  MemoryRecordSource source(sink.Bytes());
  CPSect read;
  ASSERT_TRUE(read.ReadRecord(source));
  EXPECT_EQ(read.kind, CPSect::kBrace);
  EXPECT_EQ(read.number, -1003);
  EXPECT_EQ(read.id, 12);
  EXPECT_EQ(read.resolved, nullptr);
  // Three bytes are too few for a record: the read fails and the number read before stays.
  MemoryRecordSource empty({1, 2, 3});
  EXPECT_FALSE(read.ReadRecord(empty));
  EXPECT_EQ(read.number, -1003);
}

}  // namespace

namespace {

// The column gets id 1, so a column record with number 1 refers to it in each model built here.
kvqhost::BuildingModel ModelWithColumn(std::int32_t b, std::int32_t h) {
  kvqhost::BuildingModel model;
  model.projectName = L"sections";
  kvqhost::HostSection column;
  column.id = 1;
  column.type = 1;
  column.material = 6;
  column.b = b;
  column.h = h;
  model.columnSections.push_back(column);
  return model;
}

}  // namespace

// Entering the module again rebuilds the host's section objects: a record resolved before must
// read the new section, never the freed one (the sanitizers and valgrind watch the read).
TEST(SectionReferencesReentry, ARecordResolvedBeforeTheHostRebuiltItsSectionsReadsTheNewOne) {
  SetHostSectionAccess(nullptr);
  kvqhost::InstallBuildingModel(ModelWithColumn(400, 500), std::filesystem::current_path());
  wepProjectInfo::Instance().LoadProjectInfo();
  CPSect record(CPSect::kColumn, 1);
  EXPECT_DOUBLE_EQ(GetMemberSectAc(record), 400.0 * 500);

  // The new column has the same id but another size. An answer of 200000 instead of 420000 would
  // mean that the record still used its earlier result.
  kvqhost::InstallBuildingModel(ModelWithColumn(600, 700), std::filesystem::current_path());
  wepProjectInfo::Instance().LoadProjectInfo();
  EXPECT_DOUBLE_EQ(GetMemberSectAc(record), 600.0 * 700);
}
