// The record sinks: words stored in place through the cursor of the buffer they write to.
#include "mfc/Archive.h"
#include "mfc/MemFile.h"
#include "model/RecordStream.h"
#include "model/archive/ArchiveRecordStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvq::model::MemoryRecordSink;
using kvq::model::pmd::ArchiveRecordSink;

std::string HexOf(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::vector<uint8_t> FileBytes(CMemFile& file) {
  std::vector<uint8_t> bytes(file.GetLength());
  file.Seek(0, CFile::begin);
  file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// Words of a record sink and values stored on the archive itself, one after the other in a
// 16-byte buffer: each keeps its place, across the flushes the sink's words meet at the buffer's
// end (the odd byte puts every later word astride a flush).
TEST(ArchiveRecordSink, WordsKeepTheirPlaceAmongTheArchivesOwnValuesAcrossFlushes) {
  CMemFile file;
  CArchive ar(&file, CArchive::store, 16);
  ar << int32_t{7};
  {
    ArchiveRecordSink sink(ar);
    sink.PutInt32(-2);
    sink.PutFloat32(1.5f);
  }
  ar << BYTE{9};
  {
    ArchiveRecordSink sink(ar);
    for (int32_t word = 1; word <= 5; ++word) sink.PutInt32(word);
  }
  ar << WORD{0xABCD};
  ar.Close();
  EXPECT_EQ(HexOf(FileBytes(file)),
            "07000000"
            "FEFFFFFF"
            "0000C03F"
            "09"
            "01000000"
            "02000000"
            "03000000"
            "04000000"
            "05000000"
            "CDAB");
}

// Words stored together take the room once when it is there, and one at a time (flushing where
// the buffer ends) when it is not: either way the bytes are those of the words put one by one.
TEST(ArchiveRecordSink, WordsPutTogetherMatchTheWordsPutOneByOneWhetherOrNotTheyFit) {
  CMemFile file;
  CArchive ar(&file, CArchive::store, 16);
  ar << BYTE{9};
  {
    ArchiveRecordSink sink(ar);
    sink.PutWords(int32_t{1}, 2.5f, int32_t{-3});  // 12 bytes into the 15 left
    sink.PutWords(int32_t{4}, int32_t{5});          // 8 bytes, 3 left: astride a flush
  }
  ar << WORD{0xABCD};
  ar.PutAll(int32_t{6}, 0.5f, BYTE{7});  // 9 bytes, 6 left: astride a flush
  ar.Close();
  EXPECT_EQ(HexOf(FileBytes(file)),
            "09"
            "01000000"
            "00002040"
            "FDFFFFFF"
            "04000000"
            "05000000"
            "CDAB"
            "06000000"
            "0000003F"
            "07");
}

// A storing archive detached from its file has nowhere to flush to: a word that finds the buffer
// full is refused as a value stored on the archive is.
TEST(ArchiveRecordSink, AWordThatNeedsAFlushOfADetachedArchiveThrows) {
  CMemFile file;
  CArchive ar(&file, CArchive::store, 16);
  ArchiveRecordSink sink(ar);
  for (int32_t word = 0; word < 4; ++word) sink.PutInt32(word);
  ar.Abort();
  EXPECT_THROW(sink.PutInt32(4), CArchiveException);
}

TEST(MemoryRecordSink, HoldsExactlyTheWordsPutInLittleEndianOrder) {
  MemoryRecordSink sink;
  EXPECT_TRUE(sink.Bytes().empty());
  sink.PutInt32(0x01020304);
  EXPECT_EQ(HexOf(sink.Bytes()), "04030201");
  sink.PutFloat32(-2.0f);
  sink.PutInt32(-1);
  EXPECT_EQ(HexOf(sink.Bytes()), "04030201000000C0FFFFFFFF");
  sink.PutWords(int32_t{5}, 0.25f);
  EXPECT_EQ(HexOf(sink.Bytes()), "04030201000000C0FFFFFFFF050000000000803E");
}

}  // namespace
