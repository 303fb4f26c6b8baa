// The automatic tower analysis: the tower data rebuilt from the host's building model, with what
// the engineer entered by hand carried through, the joints assigned to the towers and the
// construction order brought up to date.
#include "tower/HandMadeTowerData.h"
#include "tower/LegacyGradeFile.h"
#include "tower/Tower.h"
#include "tower/TowerAnalysisParameters.h"
#include "tower/TowerLinking.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "host/CommandFunc.h"
#include "host/VornProgress.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/HostModelLink.h"
#include "services/LogManager.h"
#include "services/NaturalFloors.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace kvq::tower {

namespace {

// The envelope design is not worth it for towers of at most this many storeys.
constexpr int kEnvelopeFewStoreys = 8;
// The geometry library's report of failed polygon intersections, stale once the numbering starts.
constexpr wchar_t kIntersectionReport[] = L"vorn_mianjiamian_error.txt";

// What one analysis asks the engineer: each question at most once, the rerun it may start
// included.
struct Questions {
  bool mayOfferSingleTower = true;        // the rerun without multi-tower asks no more
  std::optional<bool> clearHandMadeTowers;  // the answer to the floor-count question, once given
};

// A yes/no question whose default is No: without an answer (a generation run without a script)
// the run goes on as No, and says so in the log.
bool AskYesNo(const CString& question, UINT icon) {
  if (AfxMessageBox(question.GetString(), MB_YESNO | icon | MB_DEFBUTTON2) == IDYES) return true;
  LogInfo(LoadResString(kStrTowerQuestionNo).GetString(), question.GetString());
  return false;
}

// A message for the log and the host's command line.
void Tell(UINT id) {
  const CString text = LoadResString(id);
  LogInfo(L"%s", text.GetString());
  CommandFunc::RefPrint(text.GetString(), 1);
}

void ShowProgressText(CVornProgress& progress, UINT id) {
  progress.SetText(LoadResString(id).GetString());
  progress.Refresh();
}

std::vector<std::int32_t> NaturalFloorIds(int floors) {
  std::vector<std::int32_t> ids;
  for (int n = 1; n <= floors; ++n) ids.push_back(services::NaturalFloorId(n));
  return ids;
}

ModelRelationData& Host() {
  ModelRelationData& host = *Get();
  if (host.naturalCount == nullptr) host.ReadModel();
  return host;
}

class TowerAnalysis {
 public:
  TowerAnalysis(CPTowPre& data, Questions& questions)
      : data_(data), questions_(questions), progress_(*VornProc()), floors_(services::NaturalFloorCount()) {}

  void Run() {
    progress_.SetText(LoadResString(kStrTowerAnalysisText).GetString());
    progress_.SetCaption(LoadResString(kStrTowerAnalysisCaption).GetString());
    progress_.SetRange(1, 3);
    progress_.Refresh();
    const std::vector<std::int32_t> floorIds = NaturalFloorIds(floors_);
    handMade_ = CollectHandMadeData(data_, floorIds);
    for (int k = 0; k < handMade_.numberedByHand; ++k) {
      LogInfo(L"%s", LoadResString(kStrTowerManualNumbers).GetString());
      CommandFunc::RefPrint(LoadResString(kStrTowerManualNumbersNotice).GetString(), 1);
    }
    ResetFloorEntries();
    if (!handMade_.manual) {
      if (IntParameter(kAutomaticAreasParameter) != 0) SearchRegions();
      AddWholeFloorTowers();
    }
    const LinkSettings settings = LinkSettings::OfProject(handMade_.manual);
    NumberTowers(settings);
    JoinSpatialTopFloor(data_, HostFloorLayout(), settings,
                        handMade_.manual ? OutlinesOfFloor(handMade_.saved, floors_) : std::vector<KeptOutline>{});
    ShowProgressText(progress_, kStrTowerDefaultsText);
    data_.RefreshFloorDefaults();
    MoveToRenumberedTowers(data_, handMade_.saved, floorIds);
    RestoreHandMadeData(data_, handMade_.saved);
    TakeLegacyGradeFile(data_);
    RemoveMergedTowers(data_, handMade_.merged);
    CheckMembersInTowers();
    data_.RefreshTowerParaDefaults();
    RefreshBuildOrder();
    WarnAboutEnvelopeDesign();
    progress_.Step();
    progress_.SetText(LoadResString(kStrTowerAnalysisDone).GetString());
    progress_.SetCaption(L"");
    progress_.Refresh();
    data_.m_bProjectData = true;
  }

 private:
  static int IntParameter(int number) { return kvq::specdef::IntParameter(number); }

  // Every floor entry emptied, one per natural floor; hand-made towers stay unless the floors
  // changed and the engineer lets them go.
  void ResetFloorEntries() {
    if (handMade_.manual) {
      if (static_cast<int>(data_.m_vFlrTow.size()) == floors_) return;
      if (!questions_.clearHandMadeTowers)
        questions_.clearHandMadeTowers = AskYesNo(LoadResString(kStrTowerFloorCountQuestion), MB_ICONWARNING);
      if (!*questions_.clearHandMadeTowers) return;
      handMade_.saved.clear();
      handMade_.manual = false;
    }
    data_.m_vFlrTow.assign(static_cast<std::size_t>(std::max(floors_, 0)), {});
  }

  void SearchRegions() {
    ShowProgressText(progress_, kStrTowerRegionSearchText);
    RegionSearchRules rules;
    rules.offset = RegionEnclosureOffset();
    rules.wholeFloorForBasements = IntParameter(kWholeBasementsParameter) != 0;
    rules.isBasement = [](int floor) { return IsBasementFloor(floor) != 0; };
    rules.afterFloor = [this](int floor) {
      ApplyHandDrawnOutlines(handMade_.saved, floor, data_.m_vFlrTow[static_cast<std::size_t>(floor) - 1]);
    };
    SearchTowerRegions(data_, rules);
    progress_.Step();
    progress_.Refresh();
  }

  void AddWholeFloorTowers() {
    for (int floor = 1; floor <= static_cast<int>(data_.m_vFlrTow.size()); ++floor) {
      auto& towers = data_.m_vFlrTow[static_cast<std::size_t>(floor) - 1];
      if (!towers.empty()) continue;
      Host().ReadFlr(services::NaturalFloorStandard(floor));
      STow tower;
      tower.nFlr = floor;
      tower.vPoly = WholeFloorPolygon();
      towers.emplace(1, std::move(tower));
    }
  }

  void NumberTowers(const LinkSettings& settings) {
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(kIntersectionReport), ignored);
    ShowProgressText(progress_, kStrTowerNumberingText);
    data_.m_nTowCount = 0;
    TowerLinker linker(data_, HostFloorLayout(), settings);
    linker.LinkTopFloors();
    linker.LinkLowerStarts();
    progress_.SetPos(2);
    progress_.Refresh();
    KeyTowerFloorsByNumber(data_);
    const int reference = IntParameter(kReferenceFloorParameter);
    if (!handMade_.manual && IntParameter(kAutomaticAreasParameter) != 0 && reference > 0)
      MergeAtReferenceFloor(data_, HostFloorLayout(), reference);
  }

  // Members outside every tower: the engineer may switch multi-tower off, and the analysis then
  // runs once more with one tower floor per floor (asking nothing more).
  void CheckMembersInTowers() {
    const int floor = AssignNodesToTowers(data_);
    if (floor == 0 || !questions_.mayOfferSingleTower) return;
    questions_.mayOfferSingleTower = false;
    CString question;
    question.Format(LoadResString(kStrTowerSwitchOffQuestion).GetString(), floor);
    if (!AskYesNo(question, MB_ICONQUESTION)) return;
    kvqSetPvel(kAutomaticAreasParameter, 0);
    TowerAnalysis(data_, questions_).Run();
  }

  void RefreshBuildOrder() {
    if (data_.IsSGCXStampCurrent()) {
      Tell(kStrTowerOrderKept);
      return;
    }
    if (data_.m_SGCXStamp[0] == 1) Tell(kStrTowerOrderStale);
    data_.GenBuildOrder();
  }

  void WarnAboutEnvelopeDesign() {
    if (IntParameter(kEnvelopeDesignParameter) == 0) return;
    std::map<std::int32_t, int> storeys;  // by tower number
    const FloorLayout& layout = HostFloorLayout();
    const int last = std::min(floors_, static_cast<int>(data_.m_vFlrTow.size()));
    for (int floor = 1; floor <= last; ++floor) {
      if (!layout.Above(floor).empty()) continue;
      for (const auto& [number, tower] : data_.m_vFlrTow[static_cast<std::size_t>(floor) - 1])
        data_.CountTowerFloorsBelow(tower, storeys[tower.nTow]);
    }
    const bool tall = std::any_of(storeys.begin(), storeys.end(),
                                  [](const auto& counted) { return counted.second > kEnvelopeFewStoreys; });
    if (!tall) LogWarning(L"%s", LoadResString(kStrTowerEnvelopeFewStoreys).GetString());
  }

  CPTowPre& data_;
  Questions& questions_;
  CVornProgress& progress_;
  const int floors_;
  HandMadeData handMade_;
};

}  // namespace

}  // namespace kvq::tower

namespace StructureTowerInfo {

void CPTowPre::AutoTowerAnalysis() {
  kvq::tower::Questions questions;
  kvq::tower::TowerAnalysis(*this, questions).Run();
}

void AutoGenExport() {
  kvq::services::ReadModelHeader();
  GetTowerData()->AutoTowerAnalysis();
}

}  // namespace StructureTowerInfo
