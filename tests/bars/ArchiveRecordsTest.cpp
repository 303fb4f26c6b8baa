/*
 * Checks the single-record readers and writers of columns, braces, beams and beam segments in
 * memory, without a whole archive file. Each test writes a record to a sink, then reads the bytes,
 * sometimes shortened or altered, into a fresh store whose version decides which fields are
 * expected. References travel as ids, and reading makes empty records under those ids in the
 * target store, to be filled by their own tables. Word positions used to alter the bytes follow
 * the order in which the fields are written, so a change of layout must be carried into them.
 */
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"

#include "BarTestSupport.h"

#include <gtest/gtest.h>

using namespace kvq::model;

namespace {

constexpr int32_t kCurrentVersion = 20170901;

// Wall records are not in these tests: a beam that says it has a shell wall is damaged here.
class NoShellWalls : public ShellWallRecords {
 public:
  void Write(const CPWA&, RecordSink&) const override {}
  // A null result stands for a wall that could not be read, and the beam reader must then refuse
  // the whole beam.
  std::shared_ptr<CPWA> Read(RecordSource&, CPDataSS&) const override { return nullptr; }
};

// Works on its own copy and counts in 4-byte words: Without(bytes, 27, 2) drops bytes 108 to 115.
// The range must lie within the record.
std::vector<uint8_t> Without(std::vector<uint8_t> bytes, size_t firstWord, size_t words) {
  bytes.erase(bytes.begin() + firstWord * 4, bytes.begin() + (firstWord + words) * 4);
  return bytes;
}

// A column with every archived field set, on grid line 10 with section 3 and two line loads.
class ColumnRecord : public ::testing::Test {
 protected:
  ColumnRecord() {
    source.version = kCurrentVersion;
    source.gridLines[10].id = 10;
    source.sections[3].id = 3;
    source.loads.lineLoads[5].id = 5;
    source.loads.lineLoads[7].id = 7;
    column.gridLine = &source.gridLines[10];
    column.section = &source.sections[3];
    column.offset2 = 12.5f;
    column.offset3 = -4;
    column.angle = 30;
    column.endCodeI = 3;
    column.endCodeJ = -1;
    column.aux1 = 0.25f;
    column.aux2 = 0.5f;
    column.endOffsetI = {1, 2, 3};
    column.endOffsetJ = {4, 5, 6};
    column.extraFlag = 1;
    column.lineLoads = {{1, &source.loads.lineLoads[5]}, {10003, &source.loads.lineLoads[7]}};
    column.muX = 1.25f;
    column.muY = 1.5f;
    column.muX2 = 0.75f;
    column.muY2 = 0.8f;
    column.calcLenX = 3000;
    column.calcLenY = 2800;
    column.colAux = 9;
    column.upFloorCount = 2;
    segments[0].id = 1000001;
    segments[1].id = 1000002;
    // The column holds plain pointers into the fixture's own segments and source store, which
    // therefore have to outlive it.
    column.segments = {&segments[0], &segments[1]};
    column.stiffFactors = {2, 2, 2, 2, 2, 2};
    column.factorI3 = 1.5f;
    column.WriteRecord(sink);
  }
  CPDataSS source;
  CPCL column;
  CPBarEle segments[2];
  MemoryRecordSink sink;
};

TEST_F(ColumnRecord, ReadsBackEveryArchivedField) {
  // Starts with no grid lines, sections or loads, so whatever the column points to after reading
  // was made by ReadRecord itself.
  CPDataSS target;
  target.version = kCurrentVersion;
  MemoryRecordSource bytes(sink.Bytes());
  CPCL read;
  ASSERT_TRUE(read.ReadRecord(bytes, target));
  // Nothing may be left over, since in an archive the next record would begin at the wrong byte.
  EXPECT_EQ(bytes.Remaining(), 0u);
  EXPECT_EQ(read.gridLine, &target.gridLines.at(10));
  EXPECT_EQ(read.section, &target.sections.at(3));
  EXPECT_EQ(read.gridLine->id, 10) << "made empty under its id";
  EXPECT_EQ(read.offset2, 12.5f);
  EXPECT_EQ(read.angle, 30.0f);
  EXPECT_EQ(read.endCodeJ, -1);
  EXPECT_EQ(read.aux2, 0.5f);
  EXPECT_EQ(read.endOffsetJ, (std::array<float, 3>{4, 5, 6}));
  EXPECT_EQ(read.extraFlag, 1);
  ASSERT_EQ(read.lineLoads.size(), 2u);
  EXPECT_EQ(read.lineLoads[1].loadCase, 10003);
  EXPECT_EQ(read.lineLoads[1].load, &target.loads.lineLoads.at(7));
  EXPECT_EQ(read.muX2, 0.75f);
  EXPECT_EQ(read.calcLenY, 2800.0f);
  EXPECT_EQ(read.colAux, 9.0f);
  EXPECT_EQ(read.upFloorCount, 2);
  ASSERT_EQ(read.segments.size(), 2u);
  EXPECT_EQ(read.segments[1], target.columnElements.Find(1000002));
  EXPECT_EQ(read.segments[1]->id, 1000002);
  // What is not archived comes back at its default.
  EXPECT_EQ(read.stiffFactors[0], -1.0f);
  EXPECT_EQ(read.factorI3, 1.0f);
  EXPECT_FALSE(read.endReleaseI);
}

TEST_F(ColumnRecord, OlderArchiveHasNoSecondCoefficientSet) {
  CPDataSS target;
  target.version = 20131023;
  // The bar part of a column with two loads is 23 words; then muX, muY, calcLenX, calcLenY.
  MemoryRecordSource bytes(Without(sink.Bytes(), 27, 2));
  CPCL read;
  ASSERT_TRUE(read.ReadRecord(bytes, target));
  EXPECT_EQ(read.muX2, 1.0f);
  EXPECT_EQ(read.muY2, 1.0f);
  EXPECT_EQ(read.colAux, 9.0f);
  EXPECT_EQ(read.segments.size(), 2u);
}

TEST_F(ColumnRecord, DamagedRecordsLeaveTheColumnAsItWas) {
  CPDataSS target;
  target.version = kCurrentVersion;
  CPCL read;
  read.muX = 7;
  std::vector<uint8_t> cut = sink.Bytes();
  // Removing two bytes leaves the last value half there, so the reader fails after it has already
  // read nearly everything. That is the hardest case for leaving the column unchanged.
  cut.resize(cut.size() - 2);
  MemoryRecordSource shortBytes(cut);
  EXPECT_FALSE(read.ReadRecord(shortBytes, target));
  EXPECT_EQ(read.muX, 7.0f);
  EXPECT_EQ(read.gridLine, nullptr);
  EXPECT_TRUE(read.segments.empty());

  // A negative load count, and a huge one that the bytes cannot hold.
  for (int32_t count : {-1, 0x7fffffff}) {
    std::vector<uint8_t> bytes = sink.Bytes();
    // Word 16 of the bar part, bytes 64 to 67, is the number of line loads. It is written low byte
    // first, as the record stores it.
    for (int b = 0; b < 4; ++b) bytes[16 * 4 + b] = static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * b));
    MemoryRecordSource damaged(bytes);
    EXPECT_FALSE(read.ReadRecord(damaged, target)) << count;
    EXPECT_EQ(read.muX, 7.0f);
  }
}

TEST(BraceRecord, OnlyTheBarPartIsArchived) {
  CPDataSS store;
  store.version = kCurrentVersion;
  CPBR brace;
  brace.angle = 15;
  brace.muIn = 2;
  brace.calcLenOut = -1;
  MemoryRecordSink sink;
  brace.WriteRecord(sink);
  // 16 fixed words and a load count of 0 make 17. In the column record above, two loads of three
  // words each bring the same part to 23.
  EXPECT_EQ(sink.Bytes().size(), 17u * 4);
  MemoryRecordSource bytes(sink.Bytes());
  CPBR read;
  ASSERT_TRUE(read.ReadRecord(bytes, store));
  EXPECT_EQ(read.angle, 15.0f);
  // The brace was given 2 for muIn and -1 for calcLenOut; reading returns the defaults because
  // neither is written.
  EXPECT_EQ(read.muIn, 1.0f);
  EXPECT_EQ(read.calcLenOut, 0.0f);
  EXPECT_EQ(read.gridLine, nullptr) << "id 0 names no grid line";
}

TEST(BeamRecord, SegmentsAndGatedFieldsRoundTrip) {
  CPDataSS source;
  CPBeamEle segments[3];
  CPBE beam;
  beam.id = 2000004;
  for (int k = 0; k < 3; ++k) {
    segments[k].id = 2000011 + k;
    segments[k].member = &beam;
    segments[k].nodeI = k;
    segments[k].nodeJ = k + 1;
    segments[k].haunchI = {200, 300};
    segments[k].offsetJ = {0, 0, -50};
    beam.segments.push_back(&segments[k]);
  }
  beam.stiffAmplify = 1.8f;
  beam.spareValue = 3;
  beam.specialCode = 4;
  beam.extraValue = 5000;
  beam.hostLength = 6;
  beam.couplingBeam = 1;
  const NoShellWalls walls;
  MemoryRecordSink beamBytes, segmentBytes;
  beam.WriteRecord(beamBytes, walls);
  segments[2].WriteRecord(segmentBytes);

  // The three versions stand for both gates open, the beam's gate closed, and both closed.
  for (int32_t version : {kCurrentVersion, 20160411, 20131023}) {
    SCOPED_TRACE(version);
    CPDataSS target;
    target.version = version;
    // Older archives lack the gated fields at the records' ends.
    std::vector<uint8_t> beamRecord = beamBytes.Bytes(), segmentRecord = segmentBytes.Bytes();
    // The last two words of the beam record are specialCode and extraValue, which appear from
    // versions after 20160411. The segment's last four words, including haunchI, appear after
    // 20131023. Bytes left in place for an older version would not be read.
    if (version <= 20160411) beamRecord.resize(beamRecord.size() - 8);
    if (version <= 20131023) segmentRecord.resize(segmentRecord.size() - 16);
    // The segment table comes first in the archive: its beam is made empty, then filled in place.
    MemoryRecordSource segmentSource(segmentRecord);
    CPBeamEle segment;
    ASSERT_TRUE(segment.ReadRecord(segmentSource, target));
    // Finds the beam that reading the segment has just made under its id. It is filled in place
    // because the segment already points at it; reading into another object would leave that
    // pointer on an empty beam.
    CPBE& stored = target.beams.FindOrInsert(2000004);
    EXPECT_EQ(segment.member, &stored);
    MemoryRecordSource beamSource(beamRecord);
    ASSERT_TRUE(stored.ReadRecord(beamSource, target, walls));
    ASSERT_EQ(stored.segments.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(stored.segments[k], target.beamElements.Find(2000011 + k));
    EXPECT_EQ(stored.stiffAmplify, 1.8f);
    EXPECT_EQ(stored.spareValue, 3.0f);
    EXPECT_EQ(stored.specialCode, version > 20160411 ? 4 : 0);
    EXPECT_EQ(stored.extraValue, version > 20160411 ? 5000.0f : 0.0f);
    // hostLength was 6 and couplingBeam 1 in the source; neither is archived, so both return to 0
    // in every version.
    EXPECT_EQ(stored.hostLength, 0.0f);
    EXPECT_EQ(stored.couplingBeam, 0);
    EXPECT_EQ(segment.nodeJ, 3);
    EXPECT_EQ(segment.offsetJ[2], -50.0f);
    EXPECT_EQ(segment.haunchI[1], version > 20131023 ? 300.0f : 0.0f);
  }
}

TEST(BeamRecord, BeamWhoseShellWallCannotBeReadIsRefused) {
  CPDataSS store;
  store.version = kCurrentVersion;
  CPBE beam;
  MemoryRecordSink sink;
  const NoShellWalls walls;
  beam.WriteRecord(sink, walls);
  std::vector<uint8_t> bytes = sink.Bytes();
  // Words 0 to 16 are the bar part and word 17 is the segment count, so the flag is word 18.
  // Setting its lowest byte to 1 is enough to announce a wall.
  bytes[18 * 4] = 1;  // the shell-wall flag after the bar part and an empty segment list
  MemoryRecordSource source(bytes);
  CPBE read;
  // A value other than the default, so that a refused read that reset or overwrote the beam would
  // be noticed.
  read.stiffAmplify = 2;
  EXPECT_FALSE(read.ReadRecord(source, store, walls));
  EXPECT_EQ(read.stiffAmplify, 2.0f);
}

}  // namespace
