// Numbers the .e2k writers keep the text of: a number met again gives the same text as formatting it.
#include "export/etabs/E2kFixedTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace e2k_fixed_texts {

// The first text of each number is formatted, the second copied: both are "%.Nf" of it, a negative
// zero keeping its sign and a zero of the same bits not taking its place.
TEST(E2kFixedTexts, RepeatedNumbersGiveTheirFormattedText) {
  struct Case {
    double value;
    int precision;
    const char* text;
  };
  const Case cases[] = {
      {4.5, 6, "4.500000"},       {0.5, 4, "0.5000"},          {0.5, 0, "0"},
      {1.5, 0, "2"},              {-0.0, 6, "-0.000000"},      {0.0, 6, "0.000000"},
      {0.0, 4, "0.0000"},         {12000.0, 6, "12000.000000"}, {-5.0, 6, "-5.000000"},
      {0.1f, 6, "0.100000"},      {123456789.125, 3, "123456789.125"},
      {1e300, 2, nullptr},  // longer than a kept text: formatted each time
  };
  kvq::etabs::FixedTexts texts;
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      const std::string_view text = texts.Text(c.value, c.precision);
      if (c.text != nullptr)
        EXPECT_EQ(text, c.text) << c.value << " " << c.precision << " round " << round;
      else
        EXPECT_EQ(text.size(), 301u + 3u) << "1e300 has 301 digits before the point";
    }
  }
}

// More numbers than the table holds: each text stays right as newer numbers take older places.
TEST(E2kFixedTexts, NumbersBeyondTheTableStayRight) {
  kvq::etabs::FixedTexts texts;
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 20000; ++k) {
      const std::string out(texts.Text(k * 0.25, 2));
      const int quarters = k % 4;
      const std::string expected =
          std::to_string(k / 4) + (quarters == 0 ? ".00" : quarters == 1 ? ".25" : quarters == 2 ? ".50" : ".75");
      ASSERT_EQ(out, expected) << k << " round " << round;
    }
  }
}

}  // namespace e2k_fixed_texts
