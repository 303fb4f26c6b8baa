/*
 * Checks CMemFile over a caller's fixed array, where writing past the end throws, and over memory
 * of its own that grows.
 */
#include "mfc/MemFile.h"

#include <gtest/gtest.h>

namespace {

TEST(MemFile, AFixedBufferHasItsSizeAndCannotGrow) {
  BYTE buffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  CMemFile file(buffer, sizeof buffer);
  EXPECT_EQ(file.GetLength(), 8u);
  std::int32_t value = 0;
  EXPECT_EQ(file.Read(&value, 4), 4u);
  EXPECT_EQ(value, 0x04030201);
  const char text[6] = "abcde";
  EXPECT_THROW(file.Write(text, 5), CFileException);  // 4 + 5 > 8: nothing written
  EXPECT_EQ(buffer[4], 5);
  // The refused write left the position at 4, so 'a' to 'd' fill bytes 4 to 7.
  file.Write(text, 4);
  EXPECT_EQ(file.GetPosition(), 8u);
  EXPECT_EQ(buffer[7], 'd');
  EXPECT_EQ(file.Read(&value, 4), 0u);
  EXPECT_EQ(file.Detach(), buffer);
}

TEST(MemFile, AnOwnedBufferGrowsAsItIsWritten) {
  CMemFile file(4);
  const std::string text = "0123456789";
  file.Write(text.data(), static_cast<UINT>(text.size()));
  EXPECT_EQ(file.GetLength(), 10u);
  file.SeekToBegin();
  file.Seek(3, CFile::current);
  // Eight zeroed bytes leave a terminator after the seven read.
  char read[8] = {};
  EXPECT_EQ(file.Read(read, 7), 7u);
  EXPECT_STREQ(read, "3456789");
  EXPECT_EQ(file.Read(read, 7), 0u);
  EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
}

}  // namespace
