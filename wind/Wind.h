#pragma once
// Special wind loads, as the rest of the module sees them: the commands, the wind view the frame
// opens for one direction, what the frame runs when the engineer leaves the wind page, the wind
// data and the wind loads the generation asks for.
#include "services/CommandRows.h"
#include "wind/SpecialWindData.h"
#include "wind/WindFactors.h"

#include <array>
#include <utility>
#include <vector>

class QManagerWnd;

void OnCmdSPWINDAUTO();
void OnCmdSPWINDAUTOGF();
void RedrawWindView();
void OnCmdSPWINDSAVE();
void OnCmdWIND_ROOMMU();
void OnCmdWIND_DIRX();
void OnCmdWIND_DIRY();
void OnCmdWIND_NODESET();
void OnCmdWIND_BEAMSET();
void OnCmdWIND_PDEVSET();
void OnCmdWIND_NODEDEL();
void OnCmdWIND_BEAMDEL();
void OnCmdWIND_PDEVDEL();
void OnCmdWIND_BZDEL();
void OnCmdWIND_ALLDEL();
void ImportWindLoadDat();
void OnCmdWIND_CUSTDIR();
namespace SpecialWind {
// Loads the stored wind data of the project into GetSpecialWind().
void Load();
// The special wind loads of a member of a natural floor: per case, the member's loads along its
// local axes 1, 2, 3; without any, the host's member wind loads of cases 101 to 104. The caller
// gives room for one entry per wind case.
void GetGJWindLoad(int floor, int member, int& count, int cases[], float loads[][3]);
// The special wind loads of a host joint of a natural floor: per case of the automatic node loads,
// the engineer's load, else the host's joint wind load, else the automatic load (Fx, Fy, Fz, Mx,
// My, Mz). The caller gives room for one entry per wind case.
void GetJDWindLoad(int floor, int node, int& count, int cases[], float loads[][6]);
// Prepares the tower tables of the wind pressures (when along-wind vibration is on).
void PreCalcWk();
// The wind pressure (kN/m²) at a point of a natural floor: the node (a host point id), the wind
// direction, the elevation z (mm) and the shape coefficient.
float CalcWk(int floor, int node, int direction, float z, float shapeCoefficient);
}  // namespace SpecialWind

namespace kvq::wind {
// The same loads as the two queries, each (case, components) in ascending case.
std::vector<std::pair<int, std::array<float, 3>>> MemberWindLoads(int floor, int member);
std::vector<std::pair<int, std::array<float, 6>>> NodeWindLoads(int floor, int node);
// The module-wide tower tables that PreCalcWk prepares for the wind pressures.
struct TowerWindTables {
  float base = 0;    // mm
  float height = 0;  // mm
  TowerElevationTable elevations;
  TowerWidthTable widths;
  TowerMeanWidthTable meanWidths;
};
TowerWindTables& ModuleTowerWindTables();
}  // namespace kvq::wind

// The generation's automatic wind of every floor: computed only when the project gives a basic wind
// pressure above 0 and its wind parameters are sound (an unsound one is a check-report error),
// otherwise nothing is computed, logged or reported; the loads computed are saved with the project's
// wind data, so that a later run's wind view shows them.
void AutoWindAllFloors(SpecialWindData* data);

// Opens the wind view unless it is open.
void EnterWindView();
// 0 answers the current wind case; another index makes the case of that direction current.
int WindCaseId(int directionIndex);
// The wind-direction docked panel, made on first use, and its closing.
QManagerWnd* GetWindDirPanel();
void CloseWindDirPanel();
// Saves the wind data and leaves the wind view.
void LeaveWindView();

namespace kvq::wind {
CommandRows Commands();
}  // namespace kvq::wind
