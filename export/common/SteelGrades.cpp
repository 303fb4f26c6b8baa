// Steel grade strengths: the standards' tensile strengths and the engineer's expected strengths.
#include "export/common/SteelGrades.h"

#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <utility>

namespace kvq::exporter {

namespace {

// Minimum tensile strength Rm (MPa), the lower limit of the range for the thinnest products:
// Q235 from GB/T 700-2006 "Carbon structural steels", Table 3 (tensile properties);
// Q345 to Q690 from GB/T 1591-2008 "High strength low alloy structural steels", Table 3 (tensile
// properties), nominal thickness up to 40 mm. GB 50017-2017 Table 4.4.1 gives the same fu for Q235
// to Q460.
constexpr std::pair<int, int> kStandardTensileStrengths[] = {
    {235, 370}, {345, 470}, {390, 490}, {420, 520}, {460, 550}, {500, 610}, {550, 670}, {620, 710}, {690, 770},
};

std::optional<int> Chosen(const std::optional<int>& supplied, const std::optional<int>& standard, int grade,
                          unsigned int missingStringId) {
  if (supplied) return supplied;
  if (standard) return standard;
  kvq::services::ReportProblem(missingStringId, grade);
  return std::nullopt;
}

}  // namespace

std::optional<int> StandardTensileStrength(int grade) {
  for (const auto& [tableGrade, tensile] : kStandardTensileStrengths)
    if (tableGrade == grade) return tensile;
  return std::nullopt;
}

std::optional<SteelStrengths> SteelGradeStrengths(int grade, const SteelStrengthSupply& supplied) {
  SuppliedSteelStrengths given;
  if (auto found = supplied.find(grade); found != supplied.end()) given = found->second;
  const std::optional<int> tensile =
      Chosen(given.tensile, StandardTensileStrength(grade), grade, kStrSteelTensileStrengthMissing);
  const std::optional<int> expectedYield =
      Chosen(given.expectedYield, std::nullopt, grade, kStrSteelExpectedYieldMissing);
  const std::optional<int> expectedTensile =
      Chosen(given.expectedTensile, std::nullopt, grade, kStrSteelExpectedTensileMissing);
  if (!tensile || !expectedYield || !expectedTensile) return std::nullopt;
  return SteelStrengths{*tensile, *expectedYield, *expectedTensile};
}

}  // namespace kvq::exporter
