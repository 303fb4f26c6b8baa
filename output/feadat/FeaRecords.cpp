#include "output/feadat/FeaRecords.h"

#include "building/ModelRelationExport.h"
#include "model/AnalysisIds.h"
#include "model/CPLoad.h"
#include "output/feadat/RecordFormat.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <array>
#include <charconv>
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

// The group of a line load as its record writes it after "G=": the room it comes from ("R" and its
// number), else the beam group ("B" and its number), on the floors up to groupFloors; "0"
// otherwise. The text is made in text.
std::string_view LineLoadGroup(std::array<char, 16>& text, int elementId, const CPLoadLn& load, int beamGroup,
                               int groupFloors) {
  char prefix = 0;
  int number = 0;
  if (groupFloors >= elementId / kIdsPerFloor) {
    if (load.sourceRoom > 0)
      prefix = 'R', number = load.sourceRoom;
    else if (beamGroup > 0)
      prefix = 'B', number = beamGroup;
  }
  if (prefix == 0) return "0";
  text[0] = prefix;
  const char* end = std::to_chars(text.data() + 1, text.data() + text.size(), number).ptr;
  return {text.data(), static_cast<std::size_t>(end - text.data())};
}

// A line load's record: its number, type, direction, points ("F=position,value,...") and group,
// formatted in one piece.
void AppendLineLoad(kvq::output::RecordSink& out, int elementId, const CPLoadLn& load, int beamGroup,
                    int groupFloors) {
  static_assert(CPLoadLn::kMaxPoints == 4, "one format per point count: add the formats of the new counts");
  using kvq::output::PreparedFormat;
  static const PreparedFormat kFormats[CPLoadLn::kMaxPoints + 1] = {
      PreparedFormat("%d T=%s DIR=%s F= G=%s"), PreparedFormat("%d T=%s DIR=%s F=%g,%g G=%s"),
      PreparedFormat("%d T=%s DIR=%s F=%g,%g,%g,%g G=%s"), PreparedFormat("%d T=%s DIR=%s F=%g,%g,%g,%g,%g,%g G=%s"),
      PreparedFormat("%d T=%s DIR=%s F=%g,%g,%g,%g,%g,%g,%g,%g G=%s")};
  // The count is at most kMaxPoints; the bound says so to the compiler too.
  const int points = std::clamp(load.UsedPoints(), 0, CPLoadLn::kMaxPoints);
  std::array<char, 16> groupText;
  std::array<kvq::output::FormatArg, 4 + 2 * CPLoadLn::kMaxPoints> args = {
      elementId, LineLoadType(load.distribution), LineLoadDirection(load), 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < points; ++i) {
    args[3 + 2 * i] = load.points[i][CPLoadLn::kPosition];
    args[4 + 2 * i] = load.points[i][CPLoadLn::kValue];
  }
  args[3 + 2 * points] = LineLoadGroup(groupText, elementId, load, beamGroup, groupFloors);
  kvq::output::AppendRecord(out, kFormats[points], std::span(args.data(), 4 + 2 * static_cast<std::size_t>(points)));
}

}  // namespace

void AppendMemberLoadRecord(kvq::output::RecordSink& out, int elementId, const CPLoad& load, int beamGroup,
                            int groupFloors) {
  using kvq::output::AppendText;
  if (load.Kind() == CPLoad::kLine) {
    const auto& line = static_cast<const CPLoadLn&>(load);
    AppendLineLoad(out, elementId, line, beamGroup, groupFloors);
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
