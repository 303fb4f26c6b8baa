#pragma once
// Member coefficients, live-load reduction, temperature and fire, as the rest of the module sees
// them: the commands, what the frame runs when the engineer leaves their pages, the three stores
// and the values the generation reads of them.
#include "coefficients/ColumnCalcLengthCoef.h"
#include "coefficients/LiveLoadReduce.h"
#include "coefficients/TemperatureLoad.h"
#include "services/CommandRows.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

void OnCmdCLMU_CLCY();
void OnCmdCLMU_CLNCY();
void OnCmdCLMU_BR();
void OnCmdCLMU_BE();
void OnCmdAHW_BE();
void OnCmdCLMU_WAH();
void OnCmdCLMU_GH();
void OnCmdCLMU_RESET();
void OnCmdTEMP_SETNODE();
void OnCmdTEMP_UNITEMP();
void OnCmdTEMP_SETGRAD();
void OnCmdTEMP_AUTOGRAD();
void OnCmdTEMP_DELALL();
void OnCmdSHOWLCS();
void OnCmdTEMP_SHOWFIV();
void OnCmdTEMP_AUTOFIRE();
void OnCmdLLCO_SETBEAM();
void OnCmdLLCO_SETCOLUMN();
void OnCmdLLCO_SETBRACE();
void OnCmdLLCO_SETWALL();
void OnCmdLLCO_SETBEAMM();
void OnCmdLLCO_SETCOLUMNM();
void OnCmdLLCO_SETBRACEM();
void OnCmdLLCO_SETWALLM();
void OnCmdLLCO_CLEARFLR();
void OnCmdLLCO_CLEARALL();

// Save the store of the page (when it was brought up to date from the project) and leave its view.
void OnQuitClmuModule();
void OnQuitTempModule();
void OnQuitLlcoModule();

// Effective-length coefficients, by floor key and host member id; none of these makes an entry.
// The generation reloads the store first: cleared, read from the project, automatic values added.
void ReloadColMuStore();
// The four segment lists of a column (set 1 X, set 1 Y, set 0 X, set 0 Y); all null when the store
// has no lists for it. The pointers stay valid until the store is cleared, reloaded or freed.
void GetColCalcLenSets(std::int32_t floorKey, std::int32_t column, const ColumnCalcLengthCoef::SegmentList*& set1X,
                       const ColumnCalcLengthCoef::SegmentList*& set1Y, const ColumnCalcLengthCoef::SegmentList*& set0X,
                       const ColumnCalcLengthCoef::SegmentList*& set0Y);
// The segment that stands for a list: the first longer than 500 mm, else the first. 0 (segment
// untouched) for an empty or missing list.
int PickColCalcLenSeg(const ColumnCalcLengthCoef::SegmentList* list, wepColCalcLen& segment);
// A brace's effective-length coefficients in and out of plane; 1.0 and 1.0 when unset.
void GetBraceMu(std::int32_t floorKey, std::int32_t brace, double& inPlane, double& outOfPlane);
// A beam's out-of-plane length, m; -1 when unset.
float GetBeamSideLen(std::int32_t floorKey, std::int32_t beam);
// The stiffener-spacing ratio a/Hw of a portal-frame beam or column; 0 when unset.
float GetBeClAHw(std::int32_t floorKey, std::int32_t member);
// A wall's two wall-column calculation heights, m; 0 and 0 when unset.
void GetWallColHeight(std::int32_t floorKey, std::int32_t wall, float& first, float& second);

// Live-load reduction, by natural floor (from 1) and host member id; the kind is not part of the
// key. Values keep their sign: positive set by the engineer, negative by the automatic rules;
// callers take the magnitude.
// The reduction coefficient: 1 with it, else 0 with -1.0.
int32_t GetLiveReduceCoef(int32_t floor, int32_t kindCode, int32_t hostEntityId, float& coefficient);
// The live-load gravity coefficient: 1 with it, else 0 with minus analysis parameter 309.
int32_t GetLiveGravCoef(int32_t floor, int32_t kindCode, int32_t hostEntityId, float& coefficient);
// The member's factors under the custom load cases, (case id, factor) in ascending case id.
void GetCustCaseReduce(int32_t floor, int32_t kindCode, int32_t hostEntityId,
                       std::vector<std::pair<int32_t, float>>& factors);

// Temperatures, by natural floor (gradients by floor key) and host member or joint id.
// Rise, drop and fire temperature: 1 with them, else 0 with three zeros.
int GetMemberTemp(int floor, int memberId, float temperatures[3]);
// The member's gradient entries: per case that holds it, in case order, the case number (from 1;
// load case 19 + number) and dT2, dT3, h2, h3. The caller gives room for one index and four values
// per case of the store. Returns the count.
int GetMemberTempGrads(int floorKey, int memberId, int* count, int* caseIndexes, float* values);
int GetTempGradCaseCount();
// The name of gradient case caseNumber (from 1); empty out of range.
std::wstring GetTempGradCaseName(int caseNumber);

namespace kvq::coefficients {
CommandRows Commands();
}  // namespace kvq::coefficients
