// The byte lines of the long .mgt sections: numbers remembered by value give the text their writer
// gives, and the lines of a section reach the file in order, whole, with CR LF.
#include "TempFolder.h"
#include "export/common/CoordinateRounding.h"
#include "export/common/ExportText.h"
#include "export/midas/MgtBeamLoadText.h"
#include "export/midas/MgtText.h"
#include "win/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using kvq::midas::NumberTextMemory;

// Many more values than the memory has room for, so that values share a place and push each
// other out, with the ones that look alike: a zero of either sign, values apart only in their last
// bit, texts too long to keep and values that round to a negative zero.
std::vector<float> ManyValues() {
  std::vector<float> values = {0.0f,      -0.0f,         1.0f,    std::nextafter(1.0f, 2.0f), -4.5f, 0.5f, 1e15f,
                               -3.4e38f,  -0.0000004f,   0.0005f, 123456.78f,                 1e-30f};
  for (int k = 0; k < 5000; ++k) values.push_back(static_cast<float>(k) * 0.37f - 900.0f);
  return values;
}

// "%.<decimals>f" of the value, as the formatter gives it.
template <int decimals>
std::string FixedText(float value) {
  std::string text;
  kvq::AppendFixed(text, static_cast<double>(value), decimals);
  return text;
}

TEST(NumberTextMemory, GivesTheTextOfItsWriterForEveryValueWhateverCameBefore) {
  struct Case {
    kvq::midas::MgtNumberText write;
    std::string (*want)(float);
  };
  const Case cases[] = {
      {&kvq::midas::AppendMgtFixed6, &FixedText<6>},
      {&kvq::midas::AppendMgtFixed2, &FixedText<2>},
      {&kvq::midas::AppendMgtFixed3, &FixedText<3>},
      {&kvq::midas::AppendMgtMetres,
       [](float v) {
         const std::wstring text = kvq::exporter::MetresText(static_cast<double>(v));
         return std::string(text.begin(), text.end());
       }},
  };
  const std::vector<float> values = ManyValues();
  for (const Case& c : cases) {
    NumberTextMemory memory(c.write);
    // Forwards, then backwards, then forwards again: each value is met fresh and remembered.
    for (int pass = 0; pass < 3; ++pass) {
      for (std::size_t k = 0; k < values.size(); ++k) {
        const float value = values[pass == 1 ? values.size() - 1 - k : k];
        std::string line = "x";
        memory.Append(line, value);
        ASSERT_EQ(line, "x" + c.want(value)) << value << " in pass " << pass;
      }
    }
  }
  // Pinned by hand: a negative zero and a value that rounds to zero keep their sign.
  NumberTextMemory fixed6(&kvq::midas::AppendMgtFixed6);
  std::string line;
  for (const float value : {0.0f, -0.0f, 0.0f, -0.0000004f, 2.5f, 2.5f}) {
    fixed6.Append(line, value);
    line += '|';
  }
  EXPECT_EQ(line, "0.000000|-0.000000|0.000000|-0.000000|2.500000|2.500000|");
}

// The points of many more loads than the memory holds, met in one order and then another, with the
// loads that differ only in a zero's sign or in the sign they are written with.
TEST(MgtBeamLoadText, GivesEachLoadsOwnWordsAndPointsWhateverCameBefore) {
  std::vector<kvq::midas::MidasBeamLoad> loads;
  for (int k = 0; k < 3000; ++k) {
    kvq::midas::MidasBeamLoad load;
    load.loadType = k % 3 == 0 ? L"CONLOAD" : L"UNILOAD";
    load.direction = k % 2 == 0 ? L"GZ" : L"LY";
    load.points = {{{0.0f, -static_cast<float>(k % 700)}, {0.5f, 1.25f * static_cast<float>(k / 700)}, {1.0f, 0.0f},
                    {k % 5 == 0 ? -0.0f : 0.0f, 0.0f}}};
    loads.push_back(load);
  }
  const auto want = [](const kvq::midas::MidasBeamLoad& load, float sign) {
    std::string text = ", BEAM   , ";
    text += load.loadType == std::wstring_view(L"CONLOAD") ? "CONLOAD" : "UNILOAD";
    text += load.direction == std::wstring_view(L"GZ") ? ", GZ" : ", LY";
    text += ", NO , NO, aDir[1], , , , ";
    for (std::size_t k = 0; k < 4; ++k) {
      kvq::AppendFixed(text, static_cast<double>(load.points[k][0]), 6);
      text += ", ";
      kvq::AppendFixed(text, static_cast<double>(sign * load.points[k][1] + 0.0f), 6);
      text += k < 3 ? ", " : ",";
    }
    return text;
  };
  kvq::midas::MgtBeamLoadText text;
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t k = 0; k < loads.size(); ++k) {
      const kvq::midas::MidasBeamLoad& load = loads[pass == 0 ? k : loads.size() - 1 - k];
      for (const float sign : {1.0f, -1.0f}) {
        std::string line;
        text.AppendWords(line, load);
        text.AppendPoints(line, load, sign);
        ASSERT_EQ(line, want(load, sign)) << k << " in pass " << pass;
      }
    }
  // Pinned by hand: a value of 0 written against gravity stays "0.000000", a distance of -0 keeps its sign.
  kvq::midas::MidasBeamLoad load;
  load.points = {{{-0.0f, 0.0f}, {0.5f, -4.5f}, {1.0f, 0.0f}, {0.0f, 0.0f}}};
  std::string line;
  text.AppendPoints(line, load, -1.0f);
  EXPECT_EQ(line, "-0.000000, 0.000000, 0.500000, 4.500000, 1.000000, 0.000000, 0.000000, 0.000000,");
}

TEST(MgtLines, ASectionsLinesReachTheFileInOrderWithCrLf) {
  kvqtest::TempFolder folder;
  const std::filesystem::path path = folder / "lines.mgt";
  std::string want;
  {
    kvq::exporter::ExportTextFile file(path);
    file.Write(L"*NODE\n");
    want = "*NODE\r\n";
    {
      kvq::midas::MgtLines lines(file);
      // Enough lines for several batches.
      for (int k = 1; k <= 20000; ++k) {
        lines.text() += "      ";
        kvq::midas::AppendMgtInteger(lines.text(), k * 7 - 70000);
        lines.text() += ", ";
        kvq::midas::AppendMgtWord(lines.text(), L"UNILOAD");
        lines.EndLine();
        want += "      " + std::to_string(k * 7 - 70000) + ", UNILOAD\r\n";
      }
      // A word that is not ASCII goes in as the code page's bytes.
      kvq::midas::AppendMgtWord(lines.text(), L"荷载组1");
      lines.EndLine();
      want += "\xBA\xC9\xD4\xD8\xD7\xE9" "1\r\n";
    }
    file.Write(L"*END\n");
    want += "*END\r\n";
    ASSERT_TRUE(file.Commit());
  }
  EXPECT_EQ(kvqtest::ReadBytes(path), want);
}

}  // namespace
