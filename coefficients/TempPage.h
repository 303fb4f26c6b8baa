#pragma once
// The temperature page: entering it, its view flags, its redraw hook and the layers it draws.
#include "building/ModelRelationData.h"
#include "host/Selection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <string>

namespace kvq::coefficients {

// The view flags of the page, 0 at load and kept while the library is loaded.
int& ShowLocalAxesFlag();
int& ShowSectionFactorsFlag();
// The gradient case the gradient view shows (from 1; 0: none).
int& CurrentGradCase();

// Enters the page unless it is open: mode "VORN_TEMP", the host project and model header read,
// natural floors in the floor list, the store read from the project, the view drawn.
void EnterTempPage();
// Analysis parameter 113: 1 while the store holds a temperature, fire temperature or gradient
// entry, else 0.
void UpdateTemperatureParameter();

// The page's redraw hook: the current natural floor in plan or 3D with its temperature labels,
// then the local axes and section factors when they are on.
void RedrawTempView();
// The temperature and fire-protection labels of natural floor n in the draw mode (2 plan, 3 3D).
void DrawTempLabels(int floor, int drawMode);
// One label at a member of the current floor (kind code: 1 wall, 11 column, 12 beam, 13 brace,
// -1 joint; index from 1), text height 140.
void PlaceMemberLabel(const ModelRelationData& host, int kind, int floor, int memberIndex, int drawMode,
                      const std::wstring& text);
// The gradient view of the current gradient case on natural floor n.
void DrawGradView(int floor, int drawMode);
// The section factors of the current floor's steel members on or off.
void DrawSectionFactorView(int on);
// The current floor's member local axes on or off.
void ShowLocalAxes(int on);

// The draw mode of the view (2 plan, 3 3D).
int TempDrawMode();

// The (kind code, member id) of the picked entities that carry "QOTAR" data, each id once and
// none of id 0, in pick order.
std::vector<std::pair<int, std::int32_t>> PickedMembers(const hoxSelection& selection);
// Repeats the host's multiple pick with the prompt until the engineer ends it (a pick of nothing
// asks again); each pick that took entities goes to the handler. A filter refuses entities.
void RepeatPicks(const wchar_t* prompt, const std::function<void(const hoxSelection&)>& handle,
                 const std::shared_ptr<const hoxCondition>& filter = nullptr);

}  // namespace kvq::coefficients
