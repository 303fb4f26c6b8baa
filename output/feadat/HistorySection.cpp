// The time-history analysis controls of the calculation data file: the integration controls with
// the peak value of each record, the ground-motion functions, and one load case per function with
// its directions.
#include "building/Parameters.h"
#include "output/feadat/FeaWriter.h"
#include "output/feadat/RecordWriter.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using kvq::specdef::FloatParameter;
using kvq::specdef::IntParameter;

namespace {

constexpr std::uint32_t kFirstDirectionBit = 1u << 29;
constexpr std::uint32_t kSecondDirectionBit = 1u << 28;
constexpr std::uint32_t kFunctionNumberMask = (1u << 28) - 1;

// The peak value of record i (from 1): the common value, else the record's own entry of parameter
// 1415, else 0.
float PeakValue(int record) {
  if (IntParameter(1410) == 141001) return FloatParameter(1411);
  const std::vector<float>& peaks = kvqGetPvelFloatTable(1415);
  if (peaks.empty() || static_cast<float>(record) > peaks[0]) return 0.0f;
  return static_cast<std::size_t>(record) < peaks.size() ? peaks[static_cast<std::size_t>(record)] : 0.0f;
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaHistory() {
  if (IntParameter(112) == 0) return;
  kvq::output::RecordWriter out(*outFile);
  out.Keyword("*HISTORY_CTRL");
  const int records = IntParameter(1416);
  out.Line("STEP=%g,%g N=%d OUT=%g,%g,%g E=%g,%g A=%g,%g,%g SPECT=%g,%g,%g &", FloatParameter(1408),
           FloatParameter(1409), records, FloatParameter(1401), FloatParameter(1402), FloatParameter(1403),
           FloatParameter(1412), FloatParameter(1413), FloatParameter(1406), FloatParameter(1407), 0.0,
           FloatParameter(1417), FloatParameter(1418), FloatParameter(1419));
  for (int record = 1; record <= records; ++record) out.Add(record == 1 ? "\tD=%g" : ",%g", PeakValue(record));
  out.EndLine();

  const std::vector<std::int32_t>& functions = kvqGetPvelIntTable(1414);
  const std::size_t count =
      functions.empty()
          ? 0
          : std::min<std::size_t>(static_cast<std::size_t>(std::max(0, functions[0])), functions.size() - 1);
  out.Line("*HISTORY_FUNC");
  for (std::size_t i = 1; i <= count; ++i)
    out.Line("%d\tS=%d", static_cast<int>(i),
             static_cast<int>(static_cast<std::uint32_t>(functions[i]) & kFunctionNumberMask));
  out.Line("*HISTORY_LDCASE");
  for (std::size_t i = 1; i <= count; ++i) {
    const auto code = static_cast<std::uint32_t>(functions[i]);
    out.Line("CURV=%d\tLT=0 T=%d,%d,%d C=0,0,0", static_cast<int>(i), (code & kFirstDirectionBit) ? 1 : 0,
             (code & kSecondDirectionBit) ? 1 : 0, 0);
  }
}
