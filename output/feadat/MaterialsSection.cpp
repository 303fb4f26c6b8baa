// The material table of the calculation data file: per material its modulus (kN/m²), Poisson's
// ratio and thermal expansion, and the damping ratios that analysis parameters 328 to 330 give its
// kind when parameter 325 asks for them.
#include "building/Parameters.h"
#include "output/feadat/FeaWriter.h"
#include "model/DataStore.h"
#include "output/feadat/RecordWriter.h"
#include "services/Invariant.h"
#include "services/SSStdioFile.h"
#include "resources/strings/OutputStringIds.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <vector>

using kvq::specdef::IntParameter;

namespace {

// Damping ratios per material kind: the code parameter 329 gives a kind.
int DampingCode(int materialKind) {
  switch (materialKind) {
    case CPMat::kSteel: return 5;
    case CPMat::kConcrete: return 6;
    case CPMat::kSteelConcrete: return 56;
    case CPMat::kFixedModulus: return 1;
    default: return 0;
  }
}

// Entries 1 … n of the code and ratio tables (entry 0 is not used), n as parameter 328 gives it
// but never beyond what both tables hold; a table that is shorter is reported.
struct DampingTables {
  const std::vector<std::int32_t>& codes = kvqGetPvelIntTable(329);
  const std::vector<float>& ratios = kvqGetPvelFloatTable(330);
  int count = 0;

  DampingTables() {
    const int wanted = IntParameter(328);
    if (IntParameter(325) != 32502 || wanted <= 0) return;
    count = wanted;
    for (const auto& [parameter, size] : {std::pair{329, codes.size()}, std::pair{330, ratios.size()}}) {
      const int held = static_cast<int>(std::min<std::size_t>(size, 1u << 30));
      if (!KVQ_VERIFY(held > wanted, kStrFeaParameterTableShort, parameter, held, wanted + 1))
        count = std::min(count, std::max(0, held - 1));
    }
  }
};

}  // namespace

void kvq::output::FeaWriter::WriteFeaMaterials() {
  kvq::output::RecordWriter out(*outFile);
  out.Keyword("*MATERIAL");
  const DampingTables damping;
  for (const auto& [id, material] : data->materials) {
    out.Add("%d P=%g,%g,%g,%g,%g", id, static_cast<double>(material.ElasticModulus()) * 1000.0, material.PoissonRatio(),
            0.0, 0.0, material.ThermalExpansion());
    const int code = DampingCode(material.kind);
    for (int i = 1; i <= damping.count; ++i)
      if (code != 0 && damping.codes[static_cast<std::size_t>(i)] == code)
        out.Add(" D=%g", static_cast<double>(damping.ratios[static_cast<std::size_t>(i)]) * 0.01);
    out.EndLine();
  }
}
