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

using kvq::output::ShortText;

// "<type> DIR=<direction>" of a line load, as its record writes it after "T=": by the type's place
// (none, CONLOAD, CONMENT, UNILOAD, UNIMENT) and the direction's (none, LX, GZ, LY, LZ).
consteval auto TypeAndDirectionTexts() {
  constexpr std::string_view types[] = {"", "CONLOAD", "CONMENT", "UNILOAD", "UNIMENT"};
  constexpr std::string_view directions[] = {"", "LX", "GZ", "LY", "LZ"};
  std::array<std::array<ShortText, std::size(directions)>, std::size(types)> texts{};
  for (std::size_t t = 0; t < std::size(types); ++t) {
    for (std::size_t d = 0; d < std::size(directions); ++d) {
      char joined[ShortText::kBytes] = {};
      std::size_t used = 0;
      for (const std::string_view piece : {types[t], std::string_view(" DIR="), directions[d]})
        for (char c : piece) joined[used++] = c;
      texts[t][d] = ShortText::Of(std::string_view(joined, used));
    }
  }
  return texts;
}
constexpr auto kTypeAndDirection = TypeAndDirectionTexts();

const ShortText& LineLoadTypeAndDirection(const CPLoadLn& load) {
  const int type = load.distribution >= 1 && load.distribution <= 4 ? load.distribution : 0;
  int direction = 0;
  switch (load.direction) {
    case 1: direction = 1; break;
    case 2: direction = load.coordFlag == 0 ? 2 : 3; break;
    case 3: direction = 4; break;
    default: break;
  }
  return kTypeAndDirection[static_cast<std::size_t>(type)][static_cast<std::size_t>(direction)];
}

// The group of a line load as its record writes it after "G=": the room it comes from ("R" and its
// number), else the beam group ("B" and its number), on the floors up to groupFloors; "0"
// otherwise.
ShortText LineLoadGroup(int elementId, const CPLoadLn& load, int beamGroup, int groupFloors) {
  static constexpr ShortText kNoGroup = ShortText::Of("0");
  char prefix = 0;
  int number = 0;
  if (groupFloors >= elementId / kIdsPerFloor) {
    if (load.sourceRoom > 0)
      prefix = 'R', number = load.sourceRoom;
    else if (beamGroup > 0)
      prefix = 'B', number = beamGroup;
  }
  if (prefix == 0) return kNoGroup;
  ShortText group;
  group.block[0] = prefix;
  const char* end = std::to_chars(group.block.data() + 1, group.block.data() + group.block.size(), number).ptr;
  group.size = static_cast<std::size_t>(end - group.block.data());
  return group;
}

// The record of the fixed format F with args, as a whole line (CR LF after it) when Line.
template <kvq::output::FixedFormat F, bool Line, class... Args>
void AppendRecordText(kvq::output::RecordSink& out, const Args&... args) {
  if constexpr (Line)
    kvq::output::AppendText<kvq::output::fixed_format::LineOf(F)>(out, args...);
  else
    kvq::output::AppendText<F>(out, args...);
}

// The format of a line load's record with Points points: "%d T=%s F=" (the type and the direction),
// a position and a value for each point ("%g,%g", the points joined by commas), then " G=%s".
template <std::size_t Points>
consteval auto LineLoadFormatOf() {
  constexpr std::string_view head = "%d T=%s F=", point = "%g,%g", tail = " G=%s";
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
}
template <std::size_t Points>
constexpr auto kLineLoadFormat = LineLoadFormatOf<Points>();

// A line load's record with Points points, formatted in one piece (with its line end when Line).
template <std::size_t Points, bool Line>
void AppendLineLoadOf(kvq::output::RecordSink& out, int elementId, const CPLoadLn& load, const ShortText& group) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    AppendRecordText<kLineLoadFormat<Points>, Line>(
        out, elementId, LineLoadTypeAndDirection(load),
        load.points[I / 2][I % 2 == 0 ? CPLoadLn::kPosition : CPLoadLn::kValue]..., group);
  }(std::make_index_sequence<2 * Points>{});
}

// A line load's record: its number, type, direction, points ("F=position,value,...") and group.
template <bool Line>
void AppendLineLoad(kvq::output::RecordSink& out, int elementId, const CPLoadLn& load, int beamGroup,
                    int groupFloors) {
  using Append = void (*)(kvq::output::RecordSink&, int, const CPLoadLn&, const ShortText&);
  static constexpr auto kAppendByPoints = []<std::size_t... P>(std::index_sequence<P...>) {
    return std::array<Append, sizeof...(P)>{&AppendLineLoadOf<P, Line>...};
  }(std::make_index_sequence<CPLoadLn::kMaxPoints + 1>{});
  // The count is at most kMaxPoints; the bound says so to the compiler too.
  const int points = std::clamp(load.UsedPoints(), 0, CPLoadLn::kMaxPoints);
  kAppendByPoints[static_cast<std::size_t>(points)](out, elementId, load,
                                                    LineLoadGroup(elementId, load, beamGroup, groupFloors));
}

// The record of a load on an element; a whole line when Line, which a load without a record leaves
// empty.
template <bool Line>
void AppendMemberLoad(kvq::output::RecordSink& out, int elementId, const CPLoad& load, int beamGroup,
                      int groupFloors) {
  if (load.Kind() == CPLoad::kLine) {
    const auto& line = static_cast<const CPLoadLn&>(load);
    AppendLineLoad<Line>(out, elementId, line, beamGroup, groupFloors);
  } else if (load.Kind() == CPLoad::kNodal) {
    const auto& c = static_cast<const CPLoadJD&>(load).components;
    AppendRecordText<"%d F=%g,%g,%g,%g,%g,%g G=0", Line>(out, elementId, c[0], c[1], c[2], c[3], c[4], c[5]);
  } else if constexpr (Line) {
    kvq::output::AppendText<"\n">(out);
  }
}

}  // namespace

void AppendMemberLoadRecord(kvq::output::RecordSink& out, int elementId, const CPLoad& load, int beamGroup,
                            int groupFloors) {
  AppendMemberLoad<false>(out, elementId, load, beamGroup, groupFloors);
}

void AppendMemberLoadLine(kvq::output::RecordSink& out, int elementId, const CPLoad& load, int beamGroup,
                          int groupFloors) {
  AppendMemberLoad<true>(out, elementId, load, beamGroup, groupFloors);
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
