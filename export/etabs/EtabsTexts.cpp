// The texts the ETABS dialog shows: the stages of a conversion, the import-time estimate, the
// explanation of each control; and the integer scanner.
#include "export/etabs/Etabs.h"
#include "resources/StringTable.h"
#include "resources/strings/EtabsStringIds.h"

#include <algorithm>
#include <iterator>

namespace {

// Line index (from 0) of a string of the table that holds one text a line; "" past its last line.
std::wstring LineOfString(UINT id, std::size_t index) {
  const std::wstring text = LoadResString(id).GetString();
  std::size_t from = 0;
  for (std::size_t line = 0; line < index; ++line) {
    from = text.find(L'\n', from);
    if (from == std::wstring::npos) return L"";
    ++from;
  }
  return text.substr(from, text.find(L'\n', from) - from);
}

struct HelpRow {
  UINT control;
  UINT text;
};
constexpr HelpRow kHelp[] = {
    {DlgKvqToEtabs::kMassSame, kStrEtabsHelpMassSame},
    {DlgKvqToEtabs::kMassEtabs, kStrEtabsHelpMassEtabs},
    {DlgKvqToEtabs::kWindSame, kStrEtabsHelpWindSame},
    {DlgKvqToEtabs::kWindEtabs, kStrEtabsHelpWindEtabs},
    {DlgKvqToEtabs::kStatic, kStrEtabsHelpStatic},
    {DlgKvqToEtabs::kConstructionOrder, kStrEtabsHelpConstructionOrder},
    {DlgKvqToEtabs::kSeismic, kStrEtabsHelpSeismic},
    {DlgKvqToEtabs::kFloorLoadsToMembers, kStrEtabsHelpFloorLoadsToMembers},
    {DlgKvqToEtabs::kFloorLoadsOnSlabs, kStrEtabsHelpFloorLoadsOnSlabs},
    {DlgKvqToEtabs::kSlabSize, kStrEtabsHelpSlabSize},
    {DlgKvqToEtabs::kCouplingModel, kStrEtabsHelpCouplingModel},
    {DlgKvqToEtabs::kWallBeamSize, kStrEtabsHelpWallBeamSize},
    {DlgKvqToEtabs::kWallColumnSize, kStrEtabsHelpWallColumnSize},
    {DlgKvqToEtabs::kRigidFloorModel, kStrEtabsHelpRigidFloorModel},
    {DlgKvqToEtabs::kWallLoadsAsNodal, kStrEtabsHelpWallLoadsAsNodal},
    {DlgKvqToEtabs::kWallLoadsOnBeams, kStrEtabsHelpWallLoadsOnBeams},
    {DlgKvqToEtabs::kSlabWhole, kStrEtabsHelpSlabWhole},
    {DlgKvqToEtabs::kWallBeamWhole, kStrEtabsHelpWallBeamWhole},
    {DlgKvqToEtabs::kWallColumnWhole, kStrEtabsHelpWallColumnWhole},
    {DlgKvqToEtabs::kSlabRegions, kStrEtabsHelpSlabRegions},
    {DlgKvqToEtabs::kSlabPieces, kStrEtabsHelpSlabPieces},
    {DlgKvqToEtabs::kWallWhole, kStrEtabsHelpWallWhole},
    {DlgKvqToEtabs::kWallMesh, kStrEtabsHelpWallMesh},
    {DlgKvqToEtabs::kSlabMesh, kStrEtabsHelpSlabMesh},
    {DlgKvqToEtabs::kArcSegment, kStrEtabsHelpArcSegment},
    {DlgKvqToEtabs::kBasicModel, kStrEtabsHelpBasicModel},
};

// The lower bounds of the import-time estimates, in bytes, each with its line of kStrEtabsImportTimes.
constexpr std::int64_t kImportTimeBounds[] = {1,          2'300'000,  9'000'000,  15'000'000, 20'000'000,
                                              24'000'000, 28'000'000, 30'000'000, 32'000'000};

}  // namespace

namespace kvq::etabs {

std::wstring StageText(EtabsStage stage) { return LineOfString(kStrEtabsStages, static_cast<std::size_t>(stage)); }

std::wstring ImportTimeText(std::int64_t bytes) {
  const auto above = std::upper_bound(std::begin(kImportTimeBounds), std::end(kImportTimeBounds), bytes);
  if (above == std::begin(kImportTimeBounds)) return L"";
  return LineOfString(kStrEtabsImportTimes, static_cast<std::size_t>(above - std::begin(kImportTimeBounds) - 1));
}

std::wstring ParameterHelpText(UINT control) {
  for (const HelpRow& row : kHelp)
    if (row.control == control) return LoadResString(row.text).GetString();
  return LoadResString(kStrEtabsHelpDefault).GetString();
}

}  // namespace kvq::etabs
