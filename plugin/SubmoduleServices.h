#pragma once
// Services of the sub-modules and of the generation that the frame runs when the engineer enters,
// leaves or switches pages, and from its own commands.
class QManagerWnd;

// Special definitions.
void FreeSpecDefStore();
void LeaveSpecView();
void ExportLegacyDefs();
void ImportLegacyDefs();

// Coefficients, live-load reduction, temperature.
void OnQuitClmuModule();
void OnQuitTempModule();
void OnQuitLlcoModule();

// Special wind.
void EnterWindView();
int WindCaseId(int directionIndex);
QManagerWnd* GetWindDirPanel();
void CloseWindDirPanel();
void FreeSpecialWind();
void LeaveWindView();

// Towers, construction order, envelopes (StructureTowerInfo::OnQuitModule in CommandHandlers.h).
void LeaveBuildOrderView();
void LeaveEnvelopeView();
void FreeTowerData();

// Calculation diagrams.
void ExitDiagramMode();

// Generation: the driver, and the switch that makes a run a full one (1 at load).
void GenerateAnalysisModel(int mode);
extern int GenFullRun;
