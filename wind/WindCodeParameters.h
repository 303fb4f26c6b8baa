#pragma once
// The project's wind parameters that select a row of a code table: the terrain roughness of the
// load code and the exposure of building-code type 2. A value outside its codes selects nothing:
// it is reported once in the check report (until the next wind run re-arms the reports), and the
// wind pressures that need it are 0.
#include <optional>

namespace kvq::wind {

// The editions of the load code GB 50009 that analysis parameter 221 chooses.
inline constexpr int kEdition2001 = 22101;
inline constexpr int kEdition2012 = 22102;

// An analysis parameter read as a float, or as an int.
float AnalysisFloat(int number);
int AnalysisInt(int number);

// The terrain category 1 … 4 (A … D) of analysis parameter 201 (20101 … 20104).
std::optional<int> TerrainCategory();

// The velocity-pressure exposure of building-code type 2 (analysis parameter 254): the power-law
// exponent α and the gradient height zg (m).
struct CodeType2Exposure {
  double alpha = 0;
  double gradientHeight = 0;
};
std::optional<CodeType2Exposure> CodeType2ExposureRow();

// A new wind run reports an unknown value again.
void RearmWindParameterReports();

}  // namespace kvq::wind
