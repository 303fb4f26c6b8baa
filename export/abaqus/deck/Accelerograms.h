#pragma once
// The ground-motion records of a time-history export: the engineer's wave files turned into the
// amplitude files "AccelerationX.inp", "AccelerationY.inp" and "AccelerationZ.inp" of the job, and
// the reading of an amplitude file back (its peak, time step and duration).
#include "export/abaqus/model/DataModel.h"
#include "mfc/CString.h"

#include <array>

namespace kvq::abaqus {

// Which dialog asks for the records; they read wave files slightly differently (see WaveReading).
enum class WaveDialog { kAbaqus, kElastoPlastic };

// One row of the dialog's wave grid: the direction's coefficient and the wave file.
struct WaveChoice {
  double coefficient = 0;
  CString path;
};

struct AccelerogramRequest {
  WaveDialog dialog = WaveDialog::kAbaqus;
  CString outputFolder;               // the job's folder, with a trailing backslash
  std::array<WaveChoice, 3> waves;    // X, Y, Z
  double peakAccel = 0;               // cm/s²
  bool automaticRun = false;          // no grid: X from the default wave, coefficient 1
  CString defaultWavePath;
};

// Writes the amplitude file of every usable direction (a coefficient of at least 0.00005 and a
// path) and records in the model the output folder, the usable flags, the target peaks
// (coefficient × peak acceleration) and the wave paths, and for the ABAQUS dialog the peak
// acceleration. A wave file that cannot be read, an amplitude file that cannot be written, and a
// wave file without a time-step line make their direction unusable. True when any direction is
// usable at the end.
//
// Wave files are read as text of the ANSI code page, or UTF-16 with its byte-order mark. Header
// lines (holding "$", "PW", "T" or "C") are skipped; a line holding "D" gives the time step (its
// first number, s); every later line gives one sample (its first number). The ABAQUS dialog thins
// a record of a step below 0.02 s to a 0.02 s grid and stops at an "SW" line after a "PW" line
// with a message; the elasto-plastic dialog writes every sample and stops at any "SW" line.
bool WriteAccelerogramInp(const AccelerogramRequest& request, DataModel& model);

// What an amplitude file holds: its largest absolute acceleration (0 when none), the difference
// of its last two times and its last time (the record's duration).
struct AccelerogramInfo {
  double peak = 0;
  double timeStep = 0;
  double duration = 0;
};
// Reads the amplitude file; false, with info untouched, when it cannot be opened.
bool ReadAccelerogramInfo(const CString& path, AccelerogramInfo& info);

}  // namespace kvq::abaqus
