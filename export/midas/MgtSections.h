#pragma once
// The sections of a .mgt file in their fixed order, each with the condition under which its writer
// runs at all (a writer may still write nothing when its data are empty), and the section writers.
#include "export/common/ExportText.h"
#include "export/midas/MidasExportJob.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kvq::midas {

// The analysis parameters that decide sections of the file.
struct MgtFileParameters {
  int windLoads = 0;    // analysis parameter 603: 60301 has no wind loads
  int temperature = 0;  // analysis parameter 113, its 16-bit value: 1 has temperature loads
};
MgtFileParameters ReadMgtFileParameters();

// What every section writer is given: the job (its model and shape counters) and the open file.
struct MgtOutput {
  MidasExportJob& job;
  kvq::exporter::ExportTextFile& file;
};
using MgtSectionWriter = void (*)(MgtOutput& out);

enum class MgtGate {
  kAlways,
  kStages,         // the construction order is exported
  kNoStages,       // it is not
  kNodalMasses,    // masses are nodal masses
  kMassFromLoads,  // MIDAS makes the masses from the loads
  kWind,           // the project has wind loads
  kTemperature,    // the project has temperature loads
  kSpectrum,       // no buckling analysis, version 8.0.0
  kNoBuckling,
};

struct MgtSection {
  const wchar_t* name;  // the section's keyword or load case, as the file shows it
  MgtGate gate;
  MgtSectionWriter write;
};

// The MIDAS number of a node key: keys above 0 are analysis nodes, others added nodes (looked up
// there only when allowAdded). A missing node is reported once and gives no number.
std::optional<int> MgtNodeNumber(MidasExportJob& job, int key, bool allowAdded);
// The MIDAS numbers of node keys for the writers that look up nodes line after line: the keys and
// numbers of both node tables, taken once into sorted arrays and searched by halves. A key that
// neither holds goes to MgtNodeNumber, which reports it once. The model must not change while it
// is in use.
class MgtNodeNumbers {
 public:
  explicit MgtNodeNumbers(MidasExportJob& job);
  std::optional<int> Of(int key, bool allowAdded);

 private:
  MidasExportJob& job_;
  std::vector<std::pair<int, int>> nodes_;  // key, number
  std::vector<std::pair<int, int>> added_;
};
// The compact list of a set of numbers, ascending: a run of consecutive numbers a..b is one item
// "atob", a lone number its decimal; an equal number starts a new run.
std::vector<std::wstring> CompactNumberList(std::vector<int> numbers);
// The items, each after one blank; a backslash line end follows the item counted k (from
// firstCount) when k is a positive multiple of 10, unless the item is the last.
std::wstring MgtItemText(const std::vector<std::wstring>& items, int firstCount = 0);
// The construction stages in use, ascending: position p (from 1) names "结构组p", "荷载组p", "sp".
std::vector<int> MgtStageList(const MidasModel& model);
// The group names of the construction order: the structure and load groups of the stage at
// position p (from 1), and the single boundary group of the supports.
std::wstring MgtStructureGroupName(int position);
std::wstring MgtLoadGroupName(int position);
inline constexpr const wchar_t* kMgtBoundaryGroupName = L"边界组1";

// Every section in file order.
std::span<const MgtSection> MgtSectionTable();
bool MgtGateOpen(MgtGate gate, const MidasOptions& options, const MgtFileParameters& parameters);
// The sections a file of these options and parameters holds, in file order.
std::vector<const MgtSection*> MgtSectionsOf(const MidasOptions& options, const MgtFileParameters& parameters);

// The section writers, in file order.
void WriteMgtStructureType(MgtOutput& out);
void WriteMgtNodes(MgtOutput& out);
void WriteMgtLocalAxes(MgtOutput& out);
void WriteMgtLineElements(MgtOutput& out);  // with the *ELEMENT keyword
void WriteMgtRigidBeams(MgtOutput& out);
void WriteMgtWallElements(MgtOutput& out);
void WriteMgtPlateElements(MgtOutput& out);
void WriteMgtStructureGroups(MgtOutput& out);
void WriteMgtBoundaryAndLoadGroups(MgtOutput& out);
void WriteMgtMaterials(MgtOutput& out);
void WriteMgtSections(MgtOutput& out);
void WriteMgtGeneralSections(MgtOutput& out);
void WriteMgtSectionScales(MgtOutput& out);
void WriteMgtThicknesses(MgtOutput& out);
void WriteMgtConstraints(MgtOutput& out);
void WriteMgtLinkProperties(MgtOutput& out);
void WriteMgtLinks(MgtOutput& out);
void WriteMgtSprings(MgtOutput& out);
void WriteMgtElasticLinks(MgtOutput& out);
void WriteMgtNodalMasses(MgtOutput& out);
void WriteMgtRigidLinks(MgtOutput& out);
void WriteMgtOffsets(MgtOutput& out);
void WriteMgtReleases(MgtOutput& out);
void WriteMgtLoadCases(MgtOutput& out);
void WriteMgtStories(MgtOutput& out);
void WriteMgtLoadToMass(MgtOutput& out);
void WriteMgtStagedDeadLoads(MgtOutput& out);
void WriteMgtDeadLoads(MgtOutput& out);
void WriteMgtLiveLoads(MgtOutput& out);
void WriteMgtWindLoads(MgtOutput& out);         // WIND+X, WIND-X, WIND+Y, WIND-Y
void WriteMgtTemperatureLoads(MgtOutput& out);  // TEMPU, TEMPD
void WriteMgtBucklingControl(MgtOutput& out);
void WriteMgtSpectrum(MgtOutput& out);  // *SFUNCTION, *SPLDCASE
void WriteMgtEigenControl(MgtOutput& out);
void WriteMgtStages(MgtOutput& out);  // *STAGE, *STAGE-COLOR

}  // namespace kvq::midas
