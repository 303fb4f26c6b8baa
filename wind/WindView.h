#pragma once
// The wind view's drawing of one natural floor and wind case: the host's own wind loads, the
// automatic loads, the engineer's loads and room shape factors, and the petrochemical devices, each
// kind on a layer of its own.
#include "wind/SpecialWindData.h"
#include "wind/WindLabels.h"

namespace kvq::wind {

inline constexpr wchar_t kLayerHostLoads[] = L"SPECWIND_SM";
inline constexpr wchar_t kLayerAutomatic[] = L"SPECWIND_DEFAULT";
inline constexpr wchar_t kLayerUser[] = L"SPECWIND_UDEF";
inline constexpr wchar_t kLayerDevices[] = L"SPECWIND_PETROL";

// The "QOTAR" kind of petrochemical devices.
inline constexpr int kDeviceKind = 87;

// Draws the loads of the case on the natural floor into the open drawing (plan or 3D), making the
// floor's standard floor current in the host model. Floor 0 or a floor the model lacks draws
// nothing.
void DrawWindPlan(const SpecialWindData& data, int caseId, int floor, bool spatial);

// The petrochemical devices of the canvas's floor with their loads of the case (plan outlines; the
// labels also in 3D): every device with a defined shape, then the devices of the floor without one
// that carry an engineer's load.
void DrawDeviceLoads(const SpecialWindData& data, int caseId, const WindCanvas& canvas);

}  // namespace kvq::wind

// SPWINDDRAW: the wind view of the current floor and case, opened with the stored wind data when it
// is not open (a run that did not compute the wind shows what an earlier run stored); a floor and
// case without a wind load to show say so on the command line.
void OnCmdSPWINDDRAW();
