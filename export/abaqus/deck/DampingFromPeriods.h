#pragma once
// The first two mode periods and damping ratios of the host's seismic analysis, read from its
// result file "设计结果\wzq.out", and the Rayleigh mass coefficient alpha they give.
#include "mfc/CString.h"

namespace kvq::abaqus {

struct PeriodsAndDamping {
  double t1 = 0;  // s
  double t2 = 0;
  double damping1 = 0;
  double damping2 = 0;
  double alpha = 0;  // 1/s
};

// Reads "<projectFolder>\设计结果\wzq.out" (ANSI code page, or UTF-16 with its byte-order mark) into
// values, changing only what it finds: the periods of modes 1 and 2 from the table under the
// "振型号 ... 周期" head, their damping ratios from the table under the "振型号 ... 阻尼比" head.
// With T1 > 0, alpha = 2 × damping1 × 2π / T1. A file that cannot be opened, and a file without
// T1, are told in a message box; false then.
bool ReadPeriodsFromWzq(const CString& projectFolder, PeriodsAndDamping& values);

}  // namespace kvq::abaqus
