// The automatic wind of the whole building: the tower data and the wind cases are prepared, the
// wind calculation log is started anew, every floor that takes automatic wind is loaded, and the
// portal-frame cases are completed, with the progress shown floor by floor.
#include "building/ModelRelationData.h"
#include "host/HostApp.h"
#include "host/VornProgress.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/DesignControlKeys.h"
#include "services/NaturalFloors.h"
#include "tower/Tower.h"
#include "win/Format.h"
#include "wind/FloorWind.h"
#include "wind/Wind.h"
#include "wind/WindCodeParameters.h"
#include "wind/WindLog.h"

#include <cwchar>
#include <optional>

namespace {

constexpr int kStructureKindParameter = 101;
constexpr int kBasementFloorsParameter = 106;
constexpr int kCalcMethodParameter = 603;
constexpr int kSpatialMembersMethod = 60305;
constexpr int kSpatialStructureKind = 10119;
constexpr const wchar_t* kSpatialFloorsKey = L"空间层自动计算风荷载";
constexpr const wchar_t* kLogFile = L"kvqwindforce.txt";
constexpr int kBasicPressureParameter = 202;

// Whether spatial floors take automatic wind: by the spatial-member method, with the design-control
// key set or a spatial structure.
bool SpatialFloorsLoaded() {
  CString key;
  ReadDesignControlKey(key, kSpatialFloorsKey, L"0", 1);
  const bool asked = std::wcstol(key.GetString(), nullptr, 10) != 0 ||
                     kvq::wind::AnalysisInt(kStructureKindParameter) == kSpatialStructureKind;
  return asked && kvq::wind::AnalysisInt(kCalcMethodParameter) == kSpatialMembersMethod;
}

bool TakesAutomaticWind(const SpecialWindData& data, int floor, int basements, bool spatialFloors) {
  if (floor <= basements) return false;
  if (kvq::services::IsSpatialNaturalFloor(floor) && !spatialFloors) return false;
  return !data.PortalFrameFloors.contains(kvq::services::NaturalFloorId(floor));
}

}  // namespace

namespace kvq::wind {

void AutoWindAllFloors(SpecialWindData& data) {
  CVornProgress* progress = VornProc();
  progress->SetText(LoadResString(kStrWindAutoProgress));
  progress->SetCaption(LoadResString(kStrWindAutoCaption));
  progress->Refresh();
  ModelRelationData* host = Get();
  const int current = host->currentFloor ? *host->currentFloor : 0;
  StructureTowerInfo::Init();
  InitWindCases(&data);
  kvq::wind::OpenWindLog(kLogFile);
  const int floors = kvq::services::NaturalFloorCount();
  // The counter starts at the first floor (the range alone keeps where an earlier stage left it)
  // and steps on every floor, those without automatic wind too, so that floor n reads n.
  progress->SetRange(1, floors);
  progress->SetPos(1);
  progress->Refresh();
  const bool spatialFloors = SpatialFloorsLoaded();
  const int basements = kvq::wind::AnalysisInt(kBasementFloorsParameter);

  kvq::wind::WindRun run;
  run.buildingCode = QGetBuildingCodeType();
  std::optional<kvq::wind::WindForceLibrary> library;
  if (run.buildingCode == 1) run.library = &library.emplace();
  run.deviceFactors = kvq::wind::CollectDeviceFloorFactors();

  const CString floorText = LoadResString(kStrWindAutoFloor);
  for (int floor = 1; floor <= floors; ++floor) {
    progress->SetText(kvq::FormatWide(floorText.GetString(), floor).c_str());
    progress->Refresh();
    if (TakesAutomaticWind(data, floor, basements, spatialFloors)) {
      WriteWindLog(LoadResString(kStrWindLogFloor), floor);
      kvq::wind::FloorAutoWind(data, floor, run);
      WriteWindLogText(L"\n");
    }
    progress->Step();
    progress->Refresh();
  }
  kvq::wind::CompletePortalCases(data);
  kvq::wind::CloseWindLog();
  if (current > 0) host->ReadFlr(current);
  progress->SetText(LoadResString(kStrWindAutoDone));
  progress->SetCaption(L"");
  progress->SetPos(floors);
  progress->Refresh();
}

}  // namespace kvq::wind

// The generation's model-loading stage recomputes the automatic wind of a project that gives wind,
// that is a basic wind pressure (kN/m²) above 0: the stored automatic loads are replaced and the
// wind log is written anew on every generation. A project without a basic wind pressure gets no
// automatic wind from the generation: no wind cases, no wind log and no report about the terrain
// or the other wind parameters it does not give; the loads an engineer stored with SPWINDAUTO stay
// as stored. A basic wind pressure below 0, or a code edition or terrain roughness the wind rules
// do not know, is an error of the check report, and the wind is not computed. The loads computed are
// stored with the wind data, as SPWINDAUTO stores them, so that the wind view of a later run shows
// the wind the calculation data file carries (data that was not read from the project is not
// stored: it would empty the stored section).
void AutoWindAllFloors(SpecialWindData* data) {
  if (data == nullptr) return;
  kvq::wind::RearmWindParameterReports();
  if (!kvq::wind::CheckWindRunParameters(true) || !(kvq::wind::AnalysisFloat(kBasicPressureParameter) > 0)) return;
  kvq::wind::AutoWindAllFloors(*data);
  if (data->fromProject) SaveWindData(data);
}
