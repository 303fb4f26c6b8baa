// The archive stream: raw little-endian numbers, and wide text in the archive's string layout.
#include "mfc/Archive.h"
#include "mfc/MemFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string Stored(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  CArchive ar(&file, CArchive::store, 16);
  write(ar);
  ar.Close();
  std::string bytes(file.GetLength(), '\0');
  file.Seek(0, CFile::begin);
  file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// A loading archive over bytes; the bytes must outlive it.
struct Loading {
  explicit Loading(std::string text) : bytes(std::move(text)) {}
  std::string bytes;
  CMemFile file{reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())};
  CArchive ar{&file, CArchive::load, 16};
};

std::string Hex(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    static const char digits[] = "0123456789ABCDEF";
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

TEST(ArchiveStream, NumbersAreRawLittleEndianBytesAcrossBufferRefills) {
  const std::string bytes = Stored([](CArchive& ar) {
    ar << int32_t{-2} << int16_t{-3} << BYTE{7} << 1.5f << -0.25 << DWORD{0x01020304};
    for (int32_t i = 0; i < 100; ++i) ar << i;
  });
  EXPECT_EQ(Hex(bytes.substr(0, 23)), "FEFFFFFFFDFF070000C03F000000000000D0BF04030201");
  ASSERT_EQ(bytes.size(), 23u + 400u);

  Loading in(bytes);
  int32_t a = 0;
  int16_t b = 0;
  BYTE c = 0;
  float d = 0;
  double e = 0;
  DWORD f = 0;
  in.ar >> a >> b >> c >> d >> e >> f;
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(c, 7);
  EXPECT_EQ(d, 1.5f);
  EXPECT_EQ(e, -0.25);
  EXPECT_EQ(f, 0x01020304u);
  for (int32_t i = 0; i < 100; ++i) {
    int32_t value = -1;
    in.ar >> value;
    ASSERT_EQ(value, i);
  }
  EXPECT_EQ(in.ar.BytesRemaining(), 0u);
  try {
    in.ar >> a;
    FAIL() << "read past the end";
  } catch (const CArchiveException& error) {
    EXPECT_EQ(error.m_cause, CArchiveException::endOfFile);
  }
}

// Groups of numbers stored at once give the bytes the same numbers give one by one, whether they
// fit the room left in the 16-byte buffer, straddle a flush or are longer than the buffer.
TEST(ArchiveStream, NumbersStoredTogetherAreTheBytesOfAChain) {
  const auto write = [](CArchive& ar, bool together) {
    for (int32_t i = 0; i < 7; ++i) {
      const float f = 0.5f * static_cast<float>(i);
      if (together) {
        ar.PutAll(i, f, BYTE{9}, -1.0);
        ar.PutAll(i, i + 1, i + 2, i + 3, f, WORD{0xABCD});
      } else {
        ar << i << f << BYTE{9} << -1.0;
        ar << i << (i + 1) << (i + 2) << (i + 3) << f << WORD{0xABCD};
      }
    }
  };
  const std::string chained = Stored([&](CArchive& ar) { write(ar, false); });
  ASSERT_EQ(chained.size(), 7u * (17u + 22u));
  EXPECT_EQ(Stored([&](CArchive& ar) { write(ar, true); }), chained);
}

// TryGet takes a number across refills of the buffer, and at the end reports false and takes nothing.
TEST(ArchiveStream, TryGetStopsWithoutReadingWhenTheBytesRunOut) {
  const std::string bytes = Stored([](CArchive& ar) {
    for (int32_t i = 0; i < 9; ++i) ar << i;
    ar << int16_t{5};
  });
  Loading in(bytes);
  for (int32_t i = 0; i < 9; ++i) {
    int32_t value = -1;
    ASSERT_TRUE(in.ar.TryGet(value));
    ASSERT_EQ(value, i);
  }
  int32_t value = 77;
  EXPECT_FALSE(in.ar.TryGet(value));
  EXPECT_EQ(value, 77);
  EXPECT_EQ(in.ar.BytesRemaining(), 2u);
  int16_t last = 0;
  EXPECT_TRUE(in.ar.TryGet(last));
  EXPECT_EQ(last, 5);
}

TEST(ArchiveStream, WideTextTakesTheMarkerAndTheShortestLengthPrefix) {
  struct Case {
    std::wstring text;
    std::string head;  // hex of the bytes before the characters
  };
  const std::vector<Case> cases = {
      {L"", "FFFEFF00"},
      {L"AB", "FFFEFF02"},
      {std::wstring(254, L'x'), "FFFEFFFE"},
      {std::wstring(255, L'x'), "FFFEFFFFFF00"},
      {std::wstring(0xFFFD, L'x'), "FFFEFFFFFDFF"},
      {std::wstring(0xFFFE, L'x'), "FFFEFFFFFFFFFEFF0000"},
      {L"\U00020000荷", "FFFEFF03"},  // a character beyond the first plane takes two units
  };
  for (const Case& c : cases) {
    const std::string bytes = Stored([&](CArchive& ar) { ar << CString(c.text); });
    const std::size_t headBytes = c.head.size() / 2;
    EXPECT_EQ(Hex(bytes.substr(0, headBytes)), c.head) << c.text.size();
    Loading in(bytes);
    CString read;
    in.ar >> read;
    EXPECT_EQ(std::wstring(read.GetString()), c.text);
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
  }
  EXPECT_EQ(Hex(Stored([](CArchive& ar) { ar << CString(L"A\U00020000"); })), "FFFEFF03410040D800DC");
}

TEST(ArchiveStream, NarrowTextWithoutTheMarkerIsRead) {
  Loading in(
      std::string("\x03"
                  "abc",
                  4));
  CString read;
  in.ar >> read;
  EXPECT_EQ(read, CString(L"abc"));
}

TEST(ArchiveStream, TextLongerThanTheBytesLeftIsRefused) {
  for (const std::string& bytes :
       {std::string("\xFF\xFE\xFF\x05"
                    "A\0",
                    6),
        std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 10), std::string("\xFF\xFE", 2)}) {
    Loading in(bytes);
    CString read(L"kept");
    EXPECT_THROW(in.ar >> read, CArchiveException);
    EXPECT_EQ(read, CString(L"kept"));
  }
}

}  // namespace
