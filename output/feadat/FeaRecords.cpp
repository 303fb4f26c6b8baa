#include "output/feadat/FeaRecords.h"

#include "building/ModelRelationExport.h"
#include "model/AnalysisIds.h"
#include "model/CPLoad.h"
#include "output/feadat/RecordFormat.h"
#include "specrecords/SpecialDefinitions.h"

#include <string>
#include <vector>

namespace {

const char* LineLoadType(int distribution) {
  switch (distribution) {
    case 1: return "CONLOAD";
    case 2: return "CONMENT";
    case 3: return "UNILOAD";
    case 4: return "UNIMENT";
    default: return "";
  }
}

const char* LineLoadDirection(const CPLoadLn& load) {
  switch (load.direction) {
    case 1: return "LX";
    case 2: return load.coordFlag == 0 ? "GZ" : "LY";
    case 3: return "LZ";
    default: return "";
  }
}

// The group of a line load: the room it comes from, else the beam group, on the floors up to
// analysis parameter 403; "0" otherwise.
std::string LineLoadGroup(int elementId, const CPLoadLn& load, int beamGroup) {
  if (kvq::specdef::IntParameter(403) < elementId / kIdsPerFloor) return "0";
  if (load.sourceRoom > 0) return kvq::output::RecordText("R%d", load.sourceRoom);
  if (beamGroup > 0) return kvq::output::RecordText("B%d", beamGroup);
  return "0";
}

}  // namespace

void FormatMemberLoadRecord(int elementId, const CPLoad& load, CString& text, int beamGroup) {
  using kvq::output::RecordText;
  std::string record;
  if (load.Kind() == CPLoad::kLine) {
    const auto& line = static_cast<const CPLoadLn&>(load);
    std::string values;
    for (int i = 0; i < line.UsedPoints(); ++i)
      values += RecordText("%g,%g,", line.points[i][CPLoadLn::kPosition], line.points[i][CPLoadLn::kValue]);
    if (!values.empty()) values.pop_back();
    record = RecordText("%d T=%s DIR=%s F=%s G=%s", elementId, LineLoadType(line.distribution), LineLoadDirection(line),
                        values, LineLoadGroup(elementId, line, beamGroup));
  } else if (load.Kind() == CPLoad::kNodal) {
    const auto& c = static_cast<const CPLoadJD&>(load).components;
    record = RecordText("%d F=%g,%g,%g,%g,%g,%g G=0", elementId, c[0], c[1], c[2], c[3], c[4], c[5]);
  }
  text = CString(std::wstring(record.begin(), record.end()).c_str());
}

namespace kvq::output {

void UpperFloorCollector::CollectUpperFloors(int floor, int depth) {
  if (depth + 1 > maxDepth) return;
  floors.insert(floor);
  std::vector<std::int32_t> above;
  StructModelRelationExport::RelUpFlr(floor, above);
  for (std::int32_t next : above) CollectUpperFloors(next, depth + 1);
}

}  // namespace kvq::output
