// The amplitude files of the ground-motion records, and reading them back.
#include "export/abaqus/deck/Accelerograms.h"

#include "export/common/NumberReaders.h"
#include "host/CommandFunc.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/ProblemReport.h"
#include "services/StdioFileEx.h"
#include "win/Paths.h"
#include "win/TextStream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>
#include <string_view>

namespace kvq::abaqus {

namespace {

constexpr double kLeastCoefficient = 0.00005;
// Records of a finer step are thinned to this grid by the ABAQUS dialog, s.
constexpr double kThinningStep = 0.02;
constexpr const wchar_t* kAmplitudeNames[3] = {L"AccelerationX.inp", L"AccelerationY.inp", L"AccelerationZ.inp"};
// The largest wave file read, bytes: a record of a 0.005 s step over 600 s takes about 2 MB, so a
// larger file is no accelerogram, and its amplitude file would take several times its size.
constexpr std::uintmax_t kMaxWaveFileBytes = std::uintmax_t{32} << 20;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

std::wstring FilePath(const CString& windowsPath) { return FromFsPath(ToFsPath(windowsPath.GetString())); }

// How one dialog reads a wave file.
struct WaveReading {
  int minLineLength = 1;
  bool stopAtAnySw = false;  // else an "SW" line after a "PW" line is an error
  bool thinToGrid = true;
};

WaveReading ReadingOf(WaveDialog dialog) {
  if (dialog == WaveDialog::kElastoPlastic) return {3, true, false};
  return {};
}

bool Holds(const CString& line, const wchar_t* text) { return line.Find(text) >= 0; }

bool IsHeaderLine(const CString& line) {
  return Holds(line, L"$") || Holds(line, L"PW") || Holds(line, L"T") || Holds(line, L"C");
}

// Writes the samples of an open wave file as amplitude lines; true when the file gave a time step.
bool CopySamples(CStdioFileEx& wave, TextStream& amplitude, const WaveReading& reading, int& written) {
  double step = 0;
  bool hasStep = false;
  bool pwForm = false;
  int sample = 0;
  written = 0;
  int gridPoint = 1;
  CString line;
  while (wave.ReadString(line)) {
    if (line.GetLength() < reading.minLineLength) continue;
    if (Holds(line, L"PW")) pwForm = true;
    if (Holds(line, L"SW")) {
      if (reading.stopAtAnySw) break;
      if (pwForm) {
        AfxMessageBox(LoadResString(kStrAbaqusWavePwAndSw).GetString(), MB_OK);
        break;
      }
    }
    if (IsHeaderLine(line)) continue;
    int position = 0;
    if (Holds(line, L"D")) {
      const double value = exporter::ParseNextNumber(position, line.GetString());
      // A step line without a positive number gives no step: times would not grow.
      if (value > 0) {
        step = value;
        hasStep = true;
      }
      continue;
    }
    if (!hasStep) continue;
    const double acceleration = exporter::ParseNextSignedNumber(position, line.GetString());
    ++sample;
    const double time = sample * step;
    if (reading.thinToGrid && step < kThinningStep) {
      if (std::fabs(time - kThinningStep * gridPoint) > 0.5 * step) continue;
      ++gridPoint;
    }
    amplitude.Print(L"%12.5E,%12.5E,\n", time, acceleration);
    ++written;
  }
  return hasStep;
}

// One direction's amplitude file; false when the direction is not usable after all. A wave file
// beyond the bound is refused unread; a written amplitude file is told with its size.
bool WriteAmplitudeFile(const CString& wavePath, const CString& amplitudePath, const WaveReading& reading) {
  std::error_code error;
  const std::uintmax_t waveBytes = std::filesystem::file_size(ToFsPath(wavePath.GetString()), error);
  if (!error && waveBytes > kMaxWaveFileBytes) {
    kvq::services::ReportProblem(kStrAbaqusWaveTooLarge, wavePath.GetString(),
                                 static_cast<double>(waveBytes) / kBytesPerMegabyte,
                                 static_cast<double>(kMaxWaveFileBytes) / kBytesPerMegabyte);
    return false;
  }
  CStdioFileEx wave;
  if (!wave.Open(FilePath(wavePath).c_str(), CFile::modeRead | CFile::typeText)) return false;
  int samples = 0;
  bool hasStep = false;
  {
    auto amplitude = TextStream::Open(FilePath(amplitudePath), L"wt");
    if (!amplitude) return false;
    amplitude->Print(L"** accelerogram of earthquake\n");
    amplitude->Print(L" 0.00000E+00, 0.00000E+00,\n");
    hasStep = CopySamples(wave, *amplitude, reading, samples);
  }
  const std::uintmax_t amplitudeBytes = std::filesystem::file_size(ToFsPath(amplitudePath.GetString()), error);
  CString told;
  told.Format(LoadResString(kStrAbaqusAmplitudeSize).GetString(), amplitudePath.GetString(), samples,
              error ? 0.0 : static_cast<double>(amplitudeBytes) / kBytesPerMegabyte);
  CommandFunc::RefPrint(told.GetString());
  return hasStep;
}

// The next number of an amplitude line; false when the line holds none from the position on (the
// reader would give -1 there).
bool NextNumber(int& position, const CString& line, double& value) {
  const std::wstring_view text(line.GetString(), static_cast<std::size_t>(line.GetLength()));
  if (position < 0 || text.find_first_of(L"+-.0123456789", static_cast<std::size_t>(position)) == text.npos)
    return false;
  value = exporter::ParseNextSignedNumber(position, line.GetString());
  return true;
}

}  // namespace

bool WriteAccelerogramInp(const AccelerogramRequest& request, DataModel& model) {
  const WaveReading reading = ReadingOf(request.dialog);
  model.m_strOutputFolder = request.outputFolder;
  std::array<WaveChoice, 3> waves = request.waves;
  std::array<int, 3> usable{};
  for (std::size_t d = 0; d < 3; ++d) {
    waves[d].path.Trim();
    usable[d] = waves[d].coefficient >= kLeastCoefficient && !waves[d].path.IsEmpty() ? 1 : 0;
  }
  if (request.automaticRun) {
    waves = {WaveChoice{1.0, request.defaultWavePath}, WaveChoice{}, WaveChoice{}};
    usable = {1, 0, 0};
  }
  model.m_bWaveDir = usable;
  if (usable == std::array<int, 3>{}) return false;

  for (std::size_t d = 0; d < 3; ++d) {
    if (usable[d] == 0) continue;
    if (!WriteAmplitudeFile(waves[d].path, request.outputFolder + kAmplitudeNames[d], reading)) usable[d] = 0;
  }
  for (std::size_t d = 0; d < 3; ++d) {
    model.m_bWaveDir[d] = usable[d];
    model.m_dDirPeakAccel[d] = waves[d].coefficient * request.peakAccel;
    model.m_strWavePath[d] = waves[d].path;
  }
  if (request.dialog == WaveDialog::kAbaqus) model.m_dPeakAccel = request.peakAccel;
  return usable != std::array<int, 3>{};
}

bool ReadAccelerogramInfo(const CString& path, AccelerogramInfo& info) {
  CStdioFileEx file;
  if (!file.Open(FilePath(path).c_str(), CFile::modeRead | CFile::typeText)) return false;
  AccelerogramInfo read;
  bool timeExpected = true;
  CString line;
  while (file.ReadString(line)) {
    if (!Holds(line, L"E")) continue;
    int position = 0;
    double value = 0;
    if (timeExpected) {
      if (!NextNumber(position, line, value)) continue;
      read.timeStep = value - read.duration;
      read.duration = value;
      timeExpected = false;
    }
    if (NextNumber(position, line, value)) {
      read.peak = std::max(read.peak, std::fabs(value));
      timeExpected = true;
    }
  }
  info = read;
  return true;
}

}  // namespace kvq::abaqus
