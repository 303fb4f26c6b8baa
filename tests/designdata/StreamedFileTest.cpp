// The file written and read in pieces: the writer hands its bytes on through a bounded buffer and
// stops at the first piece refused; the reader takes a file piece by piece through a window and
// reads exactly what it reads from the whole bytes, wherever the pieces end.
#include "DesignDataTestSupport.h"

#include "TempFolder.h"
#include "output/designdata/Decoding.h"
#include "output/designdata/DesignDataFile.h"
#include "output/designdata/Encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>

using namespace designdatatest;
using namespace kvq::output;

namespace {

// The bytes handed out pieceBytes at a time.
DesignDataPieces PiecesOf(const std::string& bytes, std::size_t pieceBytes) {
  return [&bytes, pieceBytes, at = std::size_t{0}](char* out, std::size_t max) mutable {
    const std::size_t piece = std::min({pieceBytes, max, bytes.size() - at});
    std::memcpy(out, bytes.data() + at, piece);
    at += piece;
    return piece;
  };
}

// A coupling beam with 100,000 nodes and a wall with 70,000 listed nodes: lists longer than the
// writer's buffer and the reader's window.
void BuildLongListSet(CToQelmData& set) {
  BuildFixtureSet(set);
  DsdWallBeam& wallBeam = set.WallBeamMap.at(1000001);
  wallBeam.Nodes.resize(100000);
  std::iota(wallBeam.Nodes.begin(), wallBeam.Nodes.end(), 5000000);
  wallBeam.NodeCount = 100000;
  DsdWall& wall = set.WallMap.at(1000001);
  wall.List2.assign(70000, 2);
  wall.List2Count = 70000;
}

TEST(StreamedFile, PiecesOfAnySizeReadAsTheWholeBytes) {
  const std::string golden = GoldenBytes("fixture.2ds");
  CToQelmData whole;
  ASSERT_FALSE(DecodeDesignData(whole, golden).has_value());
  for (const std::size_t pieceBytes : {1, 3, 4, 7, 4096, 1 << 20}) {
    CToQelmData pieces;
    EXPECT_FALSE(DecodeDesignData(pieces, golden.size(), PiecesOf(golden, pieceBytes)).has_value()) << pieceBytes;
    ExpectSameStoredData(pieces, whole);
  }
}

TEST(StreamedFile, ListsLongerThanTheBuffersWriteAndReadBack) {
  CToQelmData set;
  BuildLongListSet(set);
  ASSERT_TRUE(WriteDesignData(set, "long.2ds").Succeeded());
  const std::string bytes = kvqtest::ReadBytes("long.2ds");
  EXPECT_EQ(bytes, EncodedDesignData(set));
  // The index pass adds the coupling beam's nodes to the nodes read.
  CToQelmData whole;
  ASSERT_FALSE(DecodeDesignData(whole, bytes).has_value());
  EXPECT_EQ(whole.WallBeamMap, set.WallBeamMap);
  EXPECT_EQ(whole.WallMap, set.WallMap);
  CToQelmData read;
  ASSERT_TRUE(ReadDesignData(read, "long.2ds").Succeeded());
  ExpectSameStoredData(read, whole);
  CToQelmData inPieces;
  ASSERT_FALSE(DecodeDesignData(inPieces, bytes.size(), PiecesOf(bytes, 10000)).has_value());
  ExpectSameStoredData(inPieces, whole);
}

// A file that gives fewer bytes than its size ends early where its bytes end, inside a value,
// keeping the whole records before it.
TEST(StreamedFile, AFileEndingBeforeItsSizeEndsEarly) {
  CToQelmData set;
  BuildLongListSet(set);
  const std::string bytes = EncodedDesignData(set);
  CToQelmData full;
  ASSERT_FALSE(DecodeDesignData(full, bytes).has_value());
  for (const std::size_t length : {std::size_t{10}, std::size_t{20000}, std::size_t{300000}, bytes.size() - 3}) {
    const std::string cut = bytes.substr(0, length);
    CToQelmData pieces;
    const auto damage = DecodeDesignData(pieces, bytes.size(), PiecesOf(cut, 65536));
    ASSERT_TRUE(damage.has_value()) << length;
    EXPECT_EQ(damage->kind, DesignDataDamage::Kind::kEndedEarly) << length;
    EXPECT_LE(damage->offset, length) << length;
    EXPECT_GT(damage->offset + 400000, length) << length << ": the value being read holds the end";
    ExpectKeptPartOf(pieces, full);
  }
}

TEST(StreamedFile, TheWriterStopsAtThePieceTheSinkRefuses) {
  CToQelmData set;
  BuildLongListSet(set);
  int pieces = 0;
  EXPECT_FALSE(EncodeDesignData(set, [&pieces](std::string_view) { return ++pieces > 1 ? true : false; }));
  EXPECT_EQ(pieces, 1);
  std::size_t bytes = 0;
  EXPECT_TRUE(EncodeDesignData(set, [&bytes](std::string_view piece) {
    bytes += piece.size();
    return true;
  }));
  EXPECT_EQ(bytes, EncodedDesignData(set).size());
}

}  // namespace
