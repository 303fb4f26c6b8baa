// Load-range protection of the check stage: a load point that lies beyond the end of its member is
// moved to the end, so that the solver never receives a load outside an element.
#include "generation/driver/CPProcSS.h"
#include "generation/loads/LoadRegistry.h"
#include "model/BeamElement.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelCheckStringIds.h"

namespace {

using kvq::gen::DescriptionOf;
using kvq::model::CaseLoad;

// A position in metres from the start lies beyond a member of length mm when it passes the end by
// more than a millimetre; fractions of the length (negative positions) never do.
bool IsBeyondEnd(float position, float length) {
  return position > 0.0f && static_cast<double>(length) * 0.001 + 0.001 < static_cast<double>(position);
}

// The entry's load with point `place` moved to the member's end and the points after it dropped,
// registered and referred to by the entry. False when the container could not store it (the entry
// keeps its load).
bool MoveToEnd(CPDataSS& store, CaseLoad<CPLoadLn>& entry, int place) {
  CPLoadLn clamped = *entry.load;
  clamped.points[place][CPLoadLn::kPosition] = -1.0f;
  clamped.pointCount = place + 1;
  CPLoadLn* stored = kvq::gen::AddLineLoad(store, entry.loadCase, clamped);
  if (stored == nullptr) return false;
  entry.load = stored;
  return true;
}

// Clamps the first point of each entry that lies beyond a member of the given length; one warning
// (the string with the member's description, made by describe only then) per clamped entry.
template <class Describe>
void ProtectLineLoads(CPDataSS& store, kvq::model::LineLoadList& loads, float length, unsigned int warning,
                      const Describe& describe) {
  for (CaseLoad<CPLoadLn>& entry : loads) {
    if (entry.load == nullptr) continue;
    for (int place = 0; place < entry.load->UsedPoints(); ++place) {
      if (!IsBeyondEnd(entry.load->points[place][CPLoadLn::kPosition], length)) continue;
      if (MoveToEnd(store, entry, place)) LogWarning(LoadResString(warning), describe().GetString());
      break;
    }
  }
}

// Every concentrated load on a wall's grid line that lies beyond the line's end.
void ProtectWallPointLoads(CPDataSS& store, CPWA& wall) {
  for (auto& [lineId, loads] : wall.lineLoads) {
    const CPWG* line = store.FindGridLine(lineId);
    if (line == nullptr) continue;
    const float length = line->Length(0);
    for (CaseLoad<CPLoadLn>& entry : loads) {
      if (entry.load == nullptr || entry.load->distribution != kvq::model::kConcentratedForce) continue;
      if (entry.load->UsedPoints() < 1 || !IsBeyondEnd(entry.load->points[0][CPLoadLn::kPosition], length)) continue;
      if (MoveToEnd(store, entry, 0))
        LogWarning(LoadResString(kStrWallPointLoadClamped), DescriptionOf(wall).GetString());
    }
  }
}

}  // namespace

void CPProcSS::ProtectLoadRange() {
  CPDataSS& store = *data;
  // Every beam element is checked, whether its beam is one element or several: the loads of a
  // beam of several elements are cut to their elements and are as much at risk.
  for (auto& [id, element] : store.beamElements)
    if (!element.lineLoads.empty())
      ProtectLineLoads(store, element.lineLoads, element.Length(2), kStrBeamElementLoadClamped,
                       [&element = element] { return element.Describe(); });
  for (auto& [id, column] : store.columns)
    if (!column.lineLoads.empty())
      ProtectLineLoads(store, column.lineLoads, column.Length(0), kStrColumnLoadClamped,
                       [&column = column] { return DescriptionOf(column); });
  for (auto& [id, wall] : store.walls) ProtectWallPointLoads(store, wall);
}
