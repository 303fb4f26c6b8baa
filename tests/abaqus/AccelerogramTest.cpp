// The ground-motion records of a time-history export: wave files to amplitude files (thinning to
// 0.02 s, header and time-step lines, "PW"/"SW" files, the two dialogs), the model's wave fields,
// and the reading of an amplitude file back.
#include "TempFolder.h"
#include "export/abaqus/deck/Accelerograms.h"
#include "host/CommandFunc.h"
#include "mfc/MessageBox.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvq::abaqus::AccelerogramInfo;
using kvq::abaqus::AccelerogramRequest;
using kvq::abaqus::DataModel;
using kvq::abaqus::ReadAccelerogramInfo;
using kvq::abaqus::WaveDialog;
using kvq::abaqus::WriteAccelerogramInp;

const fs::path kWaves = fs::path(KVQ_FIXTURES_DIR) / "abaqus" / "waves";
const std::string kHead = "** accelerogram of earthquake\r\n 0.00000E+00, 0.00000E+00,\r\n";

// A wave file of the test's folder: the lines, CR LF after each.
CString WaveFile(const std::string& name, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  kvqtest::WriteBytes(name, text);
  return CString(std::wstring(name.begin(), name.end()).c_str());
}

// The request of one X record, coefficient 1, peak 35 cm/s², into the test's folder.
AccelerogramRequest XRecord(const CString& path, WaveDialog dialog = WaveDialog::kAbaqus) {
  AccelerogramRequest request;
  request.dialog = dialog;
  request.waves[0] = {1.0, path};
  request.peakAccel = 35;
  return request;
}

std::string Amplitude(const char* direction = "X") { return kvqtest::ReadBytes(std::string("Acceleration") + direction + ".inp"); }

TEST(AbaqusAccelerograms, TheFixtureRecordInCp936AndInUtf16GivesTheGoldenAmplitudeFile) {
  const std::string golden = kvqtest::ReadBytes(kWaves / "ElCentro-NS.amplitude.inp");
  for (const char* file : {"ElCentro-NS.txt", "ElCentro-NS-utf16.txt"}) {
    DataModel model;
    const CString path = kvq::FromFsPath(kWaves / file).c_str();
    ASSERT_TRUE(WriteAccelerogramInp(XRecord(path), model)) << file;
    // dt 0.01: samples 2, 4, 6, 8 and 10 at 0.02 s to 0.10 s, as read; the header lines skipped.
    EXPECT_EQ(Amplitude(), golden) << file;
    EXPECT_EQ(model.m_bWaveDir, (std::array<int, 3>{1, 0, 0}));
  }
  AccelerogramInfo info;
  ASSERT_TRUE(ReadAccelerogramInfo(L"AccelerationX.inp", info));
  EXPECT_DOUBLE_EQ(info.peak, 0.3456);
  EXPECT_NEAR(info.timeStep, 0.02, 1e-12);
  EXPECT_DOUBLE_EQ(info.duration, 0.1);
}

TEST(AbaqusAccelerograms, FineStepsAreThinnedToTheTwoHundredthsGridByTheAbaqusDialogOnly) {
  struct Case {
    const char* step;
    WaveDialog dialog;
    std::vector<const char*> written;  // time and sample of each line after the head
  };
  const Case cases[] = {
      {"D 0.01", WaveDialog::kAbaqus, {" 2.00000E-02, 2.00000E+00,", " 4.00000E-02, 4.00000E+00,", " 6.00000E-02, 6.00000E+00,", " 8.00000E-02, 8.00000E+00,"}},
      {"D 0.005", WaveDialog::kAbaqus, {" 2.00000E-02, 4.00000E+00,", " 4.00000E-02, 8.00000E+00,"}},
      {"D 0.02", WaveDialog::kAbaqus, {" 2.00000E-02, 1.00000E+00,", " 4.00000E-02, 2.00000E+00,", " 6.00000E-02, 3.00000E+00,", " 8.00000E-02, 4.00000E+00,", " 1.00000E-01, 5.00000E+00,", " 1.20000E-01, 6.00000E+00,", " 1.40000E-01, 7.00000E+00,", " 1.60000E-01, 8.00000E+00,"}},
      {"D 0.01", WaveDialog::kElastoPlastic, {" 1.00000E-02, 1.00000E+00,", " 2.00000E-02, 2.00000E+00,", " 3.00000E-02, 3.00000E+00,", " 4.00000E-02, 4.00000E+00,", " 5.00000E-02, 5.00000E+00,", " 6.00000E-02, 6.00000E+00,", " 7.00000E-02, 7.00000E+00,", " 8.00000E-02, 8.00000E+00,"}},
  };
  for (const Case& c : cases) {
    const CString path = WaveFile("wave.txt", {"$ header", c.step, "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "+8.0"});
    DataModel model;
    ASSERT_TRUE(WriteAccelerogramInp(XRecord(path, c.dialog), model)) << c.step;
    std::string expected = kHead;
    for (const char* line : c.written) expected += std::string(line) + "\r\n";
    EXPECT_EQ(Amplitude(), expected) << c.step << (c.dialog == WaveDialog::kAbaqus ? " abaqus" : " elasto-plastic");
  }
}

TEST(AbaqusAccelerograms, ARecordWithoutAStepLineIsNoRecord) {
  // "DT=" holds a "T": a header line, so the file has no time step (the samples before a step are
  // ignored too); a step of 0 gives no step either.
  for (const char* step : {"DT=0.02", "D 0", "D"}) {
    const CString path = WaveFile("wave.txt", {step, "1", "2"});
    DataModel model;
    EXPECT_FALSE(WriteAccelerogramInp(XRecord(path), model)) << step;
    EXPECT_EQ(model.m_bWaveDir, (std::array<int, 3>{})) << step;
    EXPECT_EQ(Amplitude(), kHead) << step;
  }
  DataModel model;
  EXPECT_FALSE(WriteAccelerogramInp(XRecord(WaveFile("empty.txt", {})), model));
  EXPECT_FALSE(WriteAccelerogramInp(XRecord(L"missing.txt"), model));
}

TEST(AbaqusAccelerograms, AnSwLineAfterAPwLineStopsTheAbaqusReadingWithItsMessageAndKeepsTheSamples) {
  const CString path = WaveFile("wave.txt", {"PW", "D 0.02", "1", "2", "SW", "3"});
  DataModel model;
  kvqhost::ClearMessageBoxes();
  EXPECT_TRUE(WriteAccelerogramInp(XRecord(path), model));
  EXPECT_EQ(Amplitude(), kHead + " 2.00000E-02, 1.00000E+00,\r\n 4.00000E-02, 2.00000E+00,\r\n");
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"地震波数据不符合要求，既包含PW又包含SW！");

  // Before any "PW" line an "SW" line is a sample (its number); the elasto-plastic dialog skips
  // lines shorter than 3 characters (a bare "SW" too) and stops at an "SW" line without a message.
  kvqhost::ClearMessageBoxes();
  const CString plain = WaveFile("plain.txt", {"D 0.02", "1", "SW 7", "2"});
  EXPECT_TRUE(WriteAccelerogramInp(XRecord(plain), model));
  EXPECT_EQ(Amplitude(), kHead + " 2.00000E-02, 1.00000E+00,\r\n 4.00000E-02, 7.00000E+00,\r\n 6.00000E-02, 2.00000E+00,\r\n");
  const CString shortLines = WaveFile("short.txt", {"D 0.02", "1.5", "9", "2.5", "SW", "3.5", "SW 1", "4.5"});
  EXPECT_TRUE(WriteAccelerogramInp(XRecord(shortLines, WaveDialog::kElastoPlastic), model));
  EXPECT_EQ(Amplitude(), kHead + " 2.00000E-02, 1.50000E+00,\r\n 4.00000E-02, 2.50000E+00,\r\n 6.00000E-02, 3.50000E+00,\r\n");
  EXPECT_TRUE(kvqhost::MessageBoxes().empty());
}

TEST(AbaqusAccelerograms, TheGridChoosesTheDirectionsAndTheModelKeepsTheirPeaksAndPaths) {
  const CString wave = WaveFile("wave.txt", {"D 0.02", "1"});
  AccelerogramRequest request;
  request.outputFolder = L"job\\";
  fs::create_directory("job");
  request.peakAccel = 220;
  request.waves = {kvq::abaqus::WaveChoice{0.0, wave},            // coefficient 0: off despite the path
                   kvq::abaqus::WaveChoice{0.85, L"  wave.txt  "},  // the path is trimmed
                   kvq::abaqus::WaveChoice{0.00005, wave}};        // the least coefficient that counts
  DataModel model;
  ASSERT_TRUE(WriteAccelerogramInp(request, model));
  EXPECT_EQ(model.m_bWaveDir, (std::array<int, 3>{0, 1, 1}));
  EXPECT_FALSE(fs::exists("job/AccelerationX.inp"));
  EXPECT_TRUE(fs::exists("job/AccelerationY.inp"));
  EXPECT_TRUE(fs::exists("job/AccelerationZ.inp"));
  EXPECT_EQ(model.m_strOutputFolder, L"job\\");
  EXPECT_DOUBLE_EQ(model.m_dDirPeakAccel[1], 187.0);
  EXPECT_DOUBLE_EQ(model.m_dDirPeakAccel[2], 0.011);
  EXPECT_EQ(model.m_strWavePath[1], L"wave.txt");
  EXPECT_DOUBLE_EQ(model.m_dPeakAccel, 220);

  // No usable direction: nothing written, false; the elasto-plastic dialog leaves the peak alone.
  request.waves = {};
  DataModel none;
  EXPECT_FALSE(WriteAccelerogramInp(request, none));
  request.waves[2] = {1.0, wave};
  request.dialog = WaveDialog::kElastoPlastic;
  EXPECT_TRUE(WriteAccelerogramInp(request, none));
  EXPECT_DOUBLE_EQ(none.m_dPeakAccel, 0);
  EXPECT_DOUBLE_EQ(none.m_dDirPeakAccel[2], 220);
}

TEST(AbaqusAccelerograms, TheAutomaticRunTakesTheDefaultWaveAlongX) {
  AccelerogramRequest request;
  request.automaticRun = true;
  request.defaultWavePath = WaveFile("default.txt", {"D 0.02", "0.5"});
  request.waves[1] = {1.0, request.defaultWavePath};  // no grid in the automatic run
  request.peakAccel = 70;
  DataModel model;
  ASSERT_TRUE(WriteAccelerogramInp(request, model));
  EXPECT_EQ(model.m_bWaveDir, (std::array<int, 3>{1, 0, 0}));
  EXPECT_DOUBLE_EQ(model.m_dDirPeakAccel[0], 70);
  EXPECT_EQ(Amplitude(), kHead + " 2.00000E-02, 5.00000E-01,\r\n");
}

TEST(AbaqusAccelerograms, ReadingAnAmplitudeFileBack) {
  // A time alone on its line takes the next line's first number as its acceleration; a line
  // without "E" (the comment) is skipped; the step is the difference of the last two times.
  kvqtest::WriteBytes("a.inp", "** accelerogram of earthquake\r\n 0.00000E+00, 0.00000E+00,\r\n"
                               " 1.00000E-02,-3.00000E+00,\r\n 2.00000E-02,\r\n 5.00000E+00,\r\n 2.50000E-02, 1.00000E+00,\r\n");
  AccelerogramInfo info;
  ASSERT_TRUE(ReadAccelerogramInfo(L"a.inp", info));
  EXPECT_DOUBLE_EQ(info.peak, 5.0);
  EXPECT_NEAR(info.timeStep, 0.005, 1e-12);
  EXPECT_DOUBLE_EQ(info.duration, 0.025);

  // The head alone: no samples (step, duration and peak 0); a missing file leaves info untouched.
  kvqtest::WriteBytes("b.inp", kHead);
  ASSERT_TRUE(ReadAccelerogramInfo(L"b.inp", info));
  EXPECT_EQ(info.peak, 0);
  EXPECT_EQ(info.duration, 0);
  info.peak = 9;
  EXPECT_FALSE(ReadAccelerogramInfo(L"missing.inp", info));
  EXPECT_EQ(info.peak, 9);
}

}  // namespace

namespace {

// A wave file beyond the bound is refused unread, its direction unused and the command line saying
// why; a written amplitude file is told with its sample count.
TEST(AbaqusAccelerograms, AWaveFileBeyondTheBoundIsRefusedAndAWrittenOneToldWithItsSize) {
  kvqhost::ClearCommandLine();
  const CString small = WaveFile("small.txt", {"D 0.02", "0.1", "0.2", "-0.3"});
  DataModel model;
  ASSERT_TRUE(WriteAccelerogramInp(XRecord(small), model));
  ASSERT_FALSE(kvqhost::CommandLineLines().empty());
  const std::wstring told = kvqhost::CommandLineLines().back();
  EXPECT_NE(told.find(L"AccelerationX.inp"), std::wstring::npos) << kvq::WideToUtf8(told);
  EXPECT_NE(told.find(L"3"), std::wstring::npos) << kvq::WideToUtf8(told);

  const CString large = WaveFile("large.txt", {"D 0.02", "0.1"});
  fs::resize_file("large.txt", (std::uintmax_t{32} << 20) + 1);  // sparse: the zero bytes take no room
  fs::remove("AccelerationX.inp");
  kvqhost::ClearCommandLine();
  EXPECT_FALSE(WriteAccelerogramInp(XRecord(large), model));
  EXPECT_EQ(model.m_bWaveDir, (std::array<int, 3>{0, 0, 0}));
  EXPECT_FALSE(fs::exists("AccelerationX.inp"));
  ASSERT_FALSE(kvqhost::CommandLineLines().empty());
  EXPECT_NE(kvqhost::CommandLineLines().back().find(L"large.txt"), std::wstring::npos);
  EXPECT_NE(kvqhost::CommandLineLines().back().find(L"32"), std::wstring::npos);
}

}  // namespace
