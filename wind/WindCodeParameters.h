#pragma once
// The project's wind parameters that select a row of a code table: the edition of the load code,
// the terrain roughness and the exposure of building-code type 2. A value that is missing or
// outside its codes selects nothing: it is reported once as an error naming the parameter (until
// the next wind run re-arms the reports), and the wind pressures that need it are 0. The errors of
// a run are kept, so that a command can refuse a result they spoil.
#include <optional>
#include <string>
#include <vector>

namespace kvq::wind {

// The editions of the load code GB 50009 that analysis parameter 221 chooses.
inline constexpr int kEdition2001 = 22101;
inline constexpr int kEdition2012 = 22102;

// An analysis parameter read as a float, or as an int.
float AnalysisFloat(int number);
int AnalysisInt(int number);

// The edition of the load code (analysis parameter 221): kEdition2001 or kEdition2012.
std::optional<int> CodeEdition();

// The terrain category 1 … 4 (A … D) of analysis parameter 201 (20101 … 20104).
std::optional<int> TerrainCategory();

// Whether the parameters every wind run needs let it give loads of the right sign: the basic wind
// pressure (202) a number not below 0 and, when it is above 0, a known terrain roughness and, for
// the rules of the load code (needsEdition; the portal-frame rule has its own), a known edition.
// Each fault is reported as an error; false when there is any.
bool CheckWindRunParameters(bool needsEdition);

// Reports a wind parameter that leaves a wind load zero, once per (parameter, value) in a run.
void ReportWindParameterError(int parameter, int value, const std::wstring& text);

// The errors reported since the reports were last re-armed, in their order.
const std::vector<std::wstring>& WindParameterErrors();

// The velocity-pressure exposure of building-code type 2 (analysis parameter 254): the power-law
// exponent α and the gradient height zg (m).
struct CodeType2Exposure {
  double alpha = 0;
  double gradientHeight = 0;
};
std::optional<CodeType2Exposure> CodeType2ExposureRow();

// A new wind run reports an unknown value again, and its list of errors starts empty.
void RearmWindParameterReports();

}  // namespace kvq::wind
