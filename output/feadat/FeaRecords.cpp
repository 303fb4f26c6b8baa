#include "output/feadat/FeaRecords.h"

#include "building/ModelRelationExport.h"
#include "model/AnalysisIds.h"
#include "model/CPLoad.h"
#include "output/feadat/FixedFormat.h"
#include "output/feadat/RecordFormat.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string_view LineLoadType(int distribution) {
  switch (distribution) {
    case 1: return "CONLOAD";
    case 2: return "CONMENT";
    case 3: return "UNILOAD";
    case 4: return "UNIMENT";
    default: return "";
  }
}

std::string_view LineLoadDirection(const CPLoadLn& load) {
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

// The format of a line load's record with Points points: "%d T=%s DIR=%s F=", a position and a
// value for each point ("%g,%g", the points joined by commas), then " G=%s".
template <std::size_t Points>
constexpr auto kLineLoadFormat = []() consteval {
  constexpr std::string_view head = "%d T=%s DIR=%s F=", point = "%g,%g", tail = " G=%s";
  char text[head.size() + Points * (point.size() + 1) + tail.size() + (Points == 0 ? 1 : 0)] = {};
  std::size_t used = 0;
  const auto add = [&](std::string_view piece) {
    for (char c : piece) text[used++] = c;
  };
  add(head);
  for (std::size_t k = 0; k < Points; ++k) {
    if (k > 0) add(",");
    add(point);
  }
  add(tail);
  return kvq::output::FixedFormat(text);
}();

// A line load's record with Points points, formatted in one piece.
template <std::size_t Points>
void AppendLineLoadOf(kvq::output::RecordSink& out, int elementId, const CPLoadLn& load, std::string_view group) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    kvq::output::AppendText<kLineLoadFormat<Points>>(
        out, elementId, LineLoadType(load.distribution), LineLoadDirection(load),
        load.points[I / 2][I % 2 == 0 ? CPLoadLn::kPosition : CPLoadLn::kValue]..., group);
  }(std::make_index_sequence<2 * Points>{});
}

// A line load's record: its number, type, direction, points ("F=position,value,...") and group.
void AppendLineLoad(kvq::output::RecordSink& out, int elementId, const CPLoadLn& load, int beamGroup,
                    int groupFloors) {
  using Append = void (*)(kvq::output::RecordSink&, int, const CPLoadLn&, std::string_view);
  static constexpr auto kAppendByPoints = []<std::size_t... P>(std::index_sequence<P...>) {
    return std::array<Append, sizeof...(P)>{&AppendLineLoadOf<P>...};
  }(std::make_index_sequence<CPLoadLn::kMaxPoints + 1>{});
  // The count is at most kMaxPoints; the bound says so to the compiler too.
  const int points = std::clamp(load.UsedPoints(), 0, CPLoadLn::kMaxPoints);
  std::array<char, 16> groupText;
  kAppendByPoints[static_cast<std::size_t>(points)](out, elementId, load,
                                                    LineLoadGroup(groupText, elementId, load, beamGroup, groupFloors));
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
    AppendText<"%d F=%g,%g,%g,%g,%g,%g G=0">(out, elementId, c[0], c[1], c[2], c[3], c[4], c[5]);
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
