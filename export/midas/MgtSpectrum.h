#pragma once
// The seismic response spectrum of a .mgt file: the design spectrum of frequent earthquakes as a
// table of (period, value) points, and the texts of the analysis-parameter codes it prints.
#include "export/common/SpectrumTable.h"

#include <string>
#include <vector>

namespace kvq::midas {

// Which design code shapes the spectrum.
enum class SpectrumCode { kNational, kShanghai };  // GB 50011-2010, DGJ08-9-2003

struct SpectrumInput {
  SpectrumCode code = SpectrumCode::kNational;
  float tg = 0.0f;        // characteristic period, s
  float damping = 0.0f;   // damping ratio (0.05 is 5 %)
  float alphaMax = 0.0f;  // maximum seismic influence coefficient
};

// The curve's points in order, periods in seconds. Grid periods are i × 0.06 + base formed in double
// and rounded to float; every value is computed in double and kept as a float.
using SpectrumPoints = kvq::exporter::SpectrumTable;
SpectrumPoints DesignSpectrumPoints(const SpectrumInput& input);

// The display text of an analysis-parameter code (intensity, site class, seismic grade, ...);
// empty for a code it does not know.
std::wstring AnalysisCodeText(int code);

}  // namespace kvq::midas
