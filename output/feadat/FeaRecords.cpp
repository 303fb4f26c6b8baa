#include "output/feadat/FeaRecords.h"

#include "building/ModelRelationExport.h"
#include "model/AnalysisIds.h"
#include "model/CPLoad.h"
#include "output/feadat/RecordFormat.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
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

// A line load's number, type, direction and points ("F=position,value,..."), formatted in one piece.
void AppendLineLoadPoints(kvq::output::RecordSink& out, int elementId, const CPLoadLn& load) {
  static_assert(CPLoadLn::kMaxPoints == 4, "one format per point count: add the formats of the new counts");
  static constexpr std::string_view kFormats[CPLoadLn::kMaxPoints + 1] = {
      "%d T=%s DIR=%s F=", "%d T=%s DIR=%s F=%g,%g", "%d T=%s DIR=%s F=%g,%g,%g,%g",
      "%d T=%s DIR=%s F=%g,%g,%g,%g,%g,%g", "%d T=%s DIR=%s F=%g,%g,%g,%g,%g,%g,%g,%g"};
  // The count is at most kMaxPoints; the bound says so to the compiler too.
  const int points = std::clamp(load.UsedPoints(), 0, CPLoadLn::kMaxPoints);
  std::array<kvq::output::FormatArg, 3 + 2 * CPLoadLn::kMaxPoints> args = {
      elementId, LineLoadType(load.distribution), LineLoadDirection(load), 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < points; ++i) {
    args[3 + 2 * i] = load.points[i][CPLoadLn::kPosition];
    args[4 + 2 * i] = load.points[i][CPLoadLn::kValue];
  }
  kvq::output::AppendRecord(out, kFormats[points], std::span(args.data(), 3 + 2 * static_cast<std::size_t>(points)));
}

// The group of a line load: the room it comes from, else the beam group, on the floors up to
// groupFloors; "0" otherwise.
void AppendLineLoadGroup(kvq::output::RecordSink& out, int elementId, const CPLoadLn& load, int beamGroup,
                         int groupFloors) {
  using kvq::output::AppendText;
  if (groupFloors < elementId / kIdsPerFloor)
    AppendText(out, " G=0");
  else if (load.sourceRoom > 0)
    AppendText(out, " G=R%d", load.sourceRoom);
  else if (beamGroup > 0)
    AppendText(out, " G=B%d", beamGroup);
  else
    AppendText(out, " G=0");
}

}  // namespace

void AppendMemberLoadRecord(kvq::output::RecordSink& out, int elementId, const CPLoad& load, int beamGroup,
                            int groupFloors) {
  using kvq::output::AppendText;
  if (load.Kind() == CPLoad::kLine) {
    const auto& line = static_cast<const CPLoadLn&>(load);
    AppendLineLoadPoints(out, elementId, line);
    AppendLineLoadGroup(out, elementId, line, beamGroup, groupFloors);
  } else if (load.Kind() == CPLoad::kNodal) {
    const auto& c = static_cast<const CPLoadJD&>(load).components;
    AppendText(out, "%d F=%g,%g,%g,%g,%g,%g G=0", elementId, c[0], c[1], c[2], c[3], c[4], c[5]);
  }
}

void FormatMemberLoadRecord(int elementId, const CPLoad& load, CString& text, int beamGroup) {
  kvq::output::StringSink record;
  AppendMemberLoadRecord(record, elementId, load, beamGroup, kvq::specdef::IntParameter(403));
  text = CString(std::wstring(record.text.begin(), record.text.end()).c_str());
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
