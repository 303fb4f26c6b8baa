// The record text of the data files is what the project's formatter gives, conversion by
// conversion, with wide text in the ANSI code page and line feeds as CR LF.
#include "output/feadat/RecordFormat.h"

#include "output/feadat/FixedFormat.h"

#include "mfc/CString.h"
#include "services/Invariant.h"
#include "win/CodePage.h"
#include "win/Format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using kvq::output::AppendText;
using kvq::output::PreparedFormat;
using kvq::output::RecordText;
using kvq::output::StringSink;

namespace {

TEST(RecordFormatTest, GeneralRealsAreTheFormattersToTheByte) {
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                0.1,
                                1e-5,
                                1e-4,
                                9.999995e-5,
                                0.0001234565,
                                999999.5,
                                999999.4,
                                1e6,
                                123456.5,
                                1e7,
                                5e-324,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN(),
                                3000 * 0.001,
                                static_cast<double>(0.15f),
                                static_cast<double>(1.2e-5f),
                                // Whole numbers, halves and carries at the ends of six digits.
                                999999.0,
                                -999999.0,
                                100000.0,
                                -123456.0,
                                -4.5,
                                12.5,
                                99999.95,
                                999999.49,
                                0.00012345,
                                2147483648.0,
                                // Values of one decimal, and values beside them that are not.
                                -0.5,
                                0.1,
                                -8.5,
                                3.6,
                                99999.9,
                                -99999.9,
                                999999.9,
                                0.30000000000000004,
                                2.9999999999999996,
                                29.999999999999996,
                                -9.0,
                                -9.5};
  // Random bit patterns of doubles and floats, and decimal values near every rounding boundary.
  std::mt19937_64 random(27);
  for (int i = 0; i < 50000; ++i) {
    const std::uint64_t bits = random();
    values.push_back(std::bit_cast<double>(bits));
    values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
  }
  for (int exponent = -12; exponent <= 12; ++exponent)
    for (int mantissa = 99999; mantissa <= 1000001; mantissa += 97) {
      values.push_back((mantissa + 0.5) * std::pow(10.0, exponent - 6));
      values.push_back(-mantissa * std::pow(10.0, exponent - 5));
    }
  for (double value : values) {
    ASSERT_EQ(RecordText("%g", value), kvq::FormatNarrow("%g", value)) << std::hexfloat << value;
    ASSERT_EQ(RecordText("%g", static_cast<float>(value)),
              kvq::FormatNarrow("%g", static_cast<double>(static_cast<float>(value))));
  }
}

TEST(RecordFormatTest, IntegersAreTheFormattersToTheByte) {
  std::vector<long long> values = {0,
                                   9,
                                   10,
                                   -1,
                                   -9,
                                   -10,
                                   99,
                                   100,
                                   1000001,
                                   99999999,
                                   100000000,
                                   -99999999,
                                   -100000000,
                                   std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max(),
                                   std::numeric_limits<long long>::min(),
                                   std::numeric_limits<long long>::max()};
  std::mt19937_64 random(59);
  for (int i = 0; i < 20000; ++i) {
    const auto bits = static_cast<long long>(random());
    values.push_back(bits);
    values.push_back(bits >> (i % 63));  // every count of digits, both signs
  }
  for (long long value : values) {
    ASSERT_EQ(RecordText("%d", value), kvq::FormatNarrow("%lld", value)) << value;
    StringSink fixed;
    AppendText<"%d">(fixed, value);
    ASSERT_EQ(fixed.text, kvq::FormatNarrow("%lld", value)) << value;
  }
}

// A format read while compiling writes what the same text writes through the format read at run
// time: its literals, line feeds as CR LF, "%%", and each conversion with the widest values.
template <kvq::output::FixedFormat F, class... Args>
void ExpectFixedAsReadAtRunTime(const Args&... args) {
  StringSink fixed;
  AppendText<F>(fixed, args...);
  EXPECT_EQ(fixed.text, RecordText(std::string_view(F.text), args...)) << F.text;
}

TEST(RecordFormatTest, AFixedFormatWritesWhatItsTextWrites) {
  const std::string longText = std::string(20, 'a') + "\n" + std::string(20, 'b');
  const char* const missing = nullptr;
  ExpectFixedAsReadAtRunTime<"\n*FRAME">();
  ExpectFixedAsReadAtRunTime<"%d\tC=%g,%g,%g NM=%d">(-12, 0.0125, -3.0, 5e-324, 7u);
  ExpectFixedAsReadAtRunTime<" &\n\t\tLC=%g,%g">(0.6f, -1e-5);
  ExpectFixedAsReadAtRunTime<"%d%%%g">(5, 100.0);
  ExpectFixedAsReadAtRunTime<"%s=%s;%s,%s|%s">(missing, std::string("a\nb"), std::string_view("UNILOAD"), "", longText);
  ExpectFixedAsReadAtRunTime<"%d,%d %g,%g %s">(std::numeric_limits<long long>::min(), -2147483647 - 1,
                                               -1.7976931348623157e308, -std::numeric_limits<double>::infinity(),
                                               std::string(40, 'x'));
}

TEST(RecordFormatTest, AFixedLineEndsInCrLfAfterItsLastConversion) {
  using kvq::output::FixedFormat;
  using kvq::output::fixed_format::LineOf;
  StringSink line;
  AppendText<LineOf(FixedFormat("\t%d\tN=%d"))>(line, 3, 12);
  AppendText<LineOf(FixedFormat("*ENDPART"))>(line);
  EXPECT_EQ(line.text, "\t3\tN=12\r\n*ENDPART\r\n");
}

// Positions are written to a tenth of a millimetre: below 100 m as any real (six significant digits
// reach that far), from 100 m up with four decimals, trailing zeros dropped. A node 1.2 km from the
// origin at 1234.5678 m would otherwise be written 1234.57, 2.2 mm off.
TEST(RecordFormatTest, ACoordinateIsWrittenToATenthOfAMillimetre) {
  using kvq::output::Coordinate;
  const struct Case {
    double metres;
    const char* written;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {12.3456789, "12.3457"},       // as "%g", to 0.1 mm
      {0.123456789, "0.123457"},     // as "%g", finer than 0.1 mm
      {99.99994, "99.9999"},         // the last value below 100 m
      {100.0, "100"},                // whole: no decimals
      {1234.5678, "1234.5678"},      // "%g" would write 1234.57
      {-1234.56786, "-1234.5679"},   // rounded to the nearest tenth of a millimetre
      {1200.12, "1200.12"},          // trailing zeros dropped
      {1200.00004, "1200"},
      {99999.9999, "99999.9999"},    // the bound of plan coordinates: 100 km
      {1e300, "1e+300"},             // beyond 10^9 m: as "%g"
  };
  for (const Case& c : cases) {
    StringSink sink;
    AppendText<"C=%g">(sink, Coordinate{c.metres});
    EXPECT_EQ(sink.text, std::string("C=") + c.written) << c.metres;
  }
  // A position that is not finite is counted as any real is.
  struct CountingSink final : kvq::output::RecordSink {
    char* Reserve(std::size_t bytes) override {
      text.resize(bytes);
      return text.data();
    }
    void Wrote(const char*) override {}
    void WroteNonFinite() override { ++nonFinite; }
    std::string text;
    int nonFinite = 0;
  } counting;
  AppendText<"C=%g,%g">(counting, Coordinate{1500.0}, Coordinate{std::nan("")});
  EXPECT_EQ(counting.nonFinite, 1);
}

// A short text writes its own characters, not what its block holds beyond them, both inside a record
// and at its very end, where the block is the last thing in the room.
TEST(RecordFormatTest, AShortTextWritesItsCharactersAlone) {
  using kvq::output::ShortText;
  ShortText madeAtRunTime;
  madeAtRunTime.block.fill('x');
  madeAtRunTime.block[0] = 'B';
  madeAtRunTime.block[1] = '7';
  madeAtRunTime.size = 2;
  const struct Case {
    ShortText text;
    std::string written;
  } cases[] = {
      {ShortText::Of(""), ""},
      {ShortText::Of("UNILOAD DIR=GZ"), "UNILOAD DIR=GZ"},
      {ShortText::Of("0123456789abcdef"), "0123456789abcdef"},
      {madeAtRunTime, "B7"},
  };
  for (const Case& c : cases) {
    StringSink inside, atTheEnd;
    AppendText<"%d T=%s F=%g">(inside, 12, c.text, -0.5);
    AppendText<"G=%s">(atTheEnd, c.text);
    EXPECT_EQ(inside.text, "12 T=" + c.written + " F=-0.5");
    EXPECT_EQ(atTheEnd.text, "G=" + c.written);
  }
}

TEST(RecordFormatTest, EveryConversionOfTheRecordsIsTheFormatters) {
  struct Case {
    const char* format;
    double real;
    int integer;
  };
  const Case cases[] = {
      {"%d", 0, std::numeric_limits<int>::min()},
      {"%d", 0, std::numeric_limits<int>::max()},
      {"%d", 0, -7},
      {"%-3d|", 0, 7},
      {"%-3d|", 0, 10001},
      {"%5d", 0, -42},
      {"%x", 0, 255},
      {"%.2f", 0.8, 0},
      {"%.2f", 1.005, 0},
      {"%.2f", -0.004, 0},
      {"%E", 12345.678, 0},
      {"%E", 0.0, 0},
      {"%.3f", 2.0005, 0},
      {"%g", 1e7, 0},
      {"%f", 1.0 / 3.0, 0},
  };
  for (const Case& c : cases) {
    const bool isInteger = std::string(c.format).find_first_of("dx") != std::string::npos;
    if (isInteger)
      EXPECT_EQ(RecordText(c.format, c.integer), kvq::FormatNarrow(c.format, c.integer)) << c.format;
    else
      EXPECT_EQ(RecordText(c.format, c.real), kvq::FormatNarrow(c.format, c.real)) << c.format;
  }
  EXPECT_EQ(RecordText("%d%%", 5), "5%");
  EXPECT_EQ(RecordText("%c", 'A'), "A");
}

TEST(RecordFormatTest, TextGoesIntoTheAnsiCodePageAndLineFeedsBecomeCrLf) {
  ASSERT_TRUE(SetAnsiCodePage(936));
  EXPECT_EQ(RecordText("N=%s T=%s", L"WIND1不平衡2", "WIND1 "), "N=" + kvq::WideToAnsi(L"WIND1不平衡2") + " T=WIND1 ");
  EXPECT_EQ(RecordText("%s", CString(L"楼层")), kvq::WideToAnsi(L"楼层"));
  EXPECT_EQ(RecordText(" &\n\t\tLC=%g", 0.6), " &\r\n\t\tLC=0.6");
  EXPECT_EQ(RecordText("\n*FRAME_RLS"), "\r\n*FRAME_RLS");
  EXPECT_EQ(RecordText("%s", "a\nb"), "a\r\nb");
  // A width counts the characters of wide text, as in the wide formats the records come from.
  EXPECT_EQ(RecordText("[%-4s]", L"风"), "[" + kvq::WideToAnsi(L"风") + "   ]");
  EXPECT_EQ(RecordText("[%4s]", "ab"), "[  ab]");
  // The room of a record comes from its texts' lengths and the widest numbers: a long text beside
  // the longest reals and integer, and a line feed in a text after them.
  const std::string longText(40, 'a');
  EXPECT_EQ(RecordText("%s=%g,%g,%d %s", longText, -1e-300, -1.7976931348623157e308, -2147483647 - 1, "x\ny"),
            longText + "=-1e-300,-1.79769e+308,-2147483648 x\r\ny");
}

// Formats are kept parsed by where their text lies: many formats at once each keep their own
// conversions, and a format text changed in place is read afresh.
TEST(RecordFormatTest, ManyFormatsAndAFormatChangedInPlaceGiveTheirOwnText) {
  std::vector<std::string> formats;
  for (int k = 0; k < 3000; ++k) formats.push_back(k % 2 ? "%d:" + std::to_string(k) : "[%g]" + std::to_string(k));
  for (int pass = 0; pass < 2; ++pass) {
    for (int k = 0; k < 3000; ++k) {
      const std::string expected = (k % 2 ? "7:" : "[7]") + std::to_string(k);
      ASSERT_EQ(k % 2 ? RecordText(formats[k], 7) : RecordText(formats[k], 7.0), expected) << k;
    }
  }
  std::string format = "%d-";
  EXPECT_EQ(RecordText(format, 1), "1-");
  format[2] = '+';  // the same text's address and size, another text
  EXPECT_EQ(RecordText(format, 1), "1+");
}

// A format parsed once writes what its text writes, conversions through the project's formatter
// and line feeds included, record after record.
TEST(RecordFormatTest, APreparedFormatWritesWhatItsTextWrites) {
  const PreparedFormat prepared("%d [%-4s] %s=%g%%\n");
  StringSink sink;
  AppendText(sink, prepared, 12, "ab", "N", 0.5);
  AppendText(sink, prepared, -3, "abcde", "x\ny", 1e-5);
  EXPECT_EQ(sink.text, "12 [ab  ] N=0.5%\r\n-3 [abcde] x\r\ny=1e-05%\r\n");
  EXPECT_THROW(AppendText(sink, prepared, 1.5, "ab", "N", 0.5), kvq::InvariantBroken);
  EXPECT_THROW(AppendText(sink, prepared, 1, "ab", "N"), kvq::InvariantBroken);
}

TEST(RecordFormatTest, AnArgumentThatDoesNotFitItsConversionIsAFault) {
  EXPECT_THROW(RecordText("%d", 1.5), kvq::InvariantBroken);
  EXPECT_THROW(RecordText("%g", 1), kvq::InvariantBroken);
  EXPECT_THROW(RecordText("%s", 1), kvq::InvariantBroken);
  EXPECT_THROW(RecordText("%d %d", 1), kvq::InvariantBroken);
  EXPECT_THROW(RecordText("%d", 1, 2), kvq::InvariantBroken);
  EXPECT_THROW(RecordText("%"), kvq::InvariantBroken);
}

}  // namespace
