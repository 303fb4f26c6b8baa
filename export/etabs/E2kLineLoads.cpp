// The loads of the frame (line) objects in the .e2k file: the wall loads a beam or a virtual beam
// carries per case, the member loads of beams and columns, and the temperatures. A building has a
// line or more for most of its members, so each line is put together as the file's bytes, from the
// part all lines of one object start with.
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/E2kLineBytes.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvq::etabs {

namespace {

using namespace std::string_view_literals;

constexpr int kParameterTemperatureLoads = 113;

// Ends the line, writes it and takes it back to its first size bytes.
void WriteAndKeep(E2kOutput& out, E2kLineBytes& line, std::size_t size) {
  line.End().WriteTo(out.file);
  line.Resize(size);
}

// Starts a wall load's line after the object's part: its type, gravity direction and case.
void StartCaseLine(E2kLineBytes& line, std::string_view type, const std::wstring& caseName) {
  line << " TYPE \""sv << type << "\" DIR \"GRAV\" LC \""sv;
  line.Text(caseName) << "\""sv;
}

// The wall loads of one case: one point a force, two points at the ends with one value a uniform
// load, any other two points one trapezoid, six points three trapezoids by pairs, any other count
// the trapezoids between successive points.
void WriteCaseLoad(E2kOutput& out, E2kLineBytes& line, const std::wstring& name, const LoadPoints& points) {
  const std::size_t head = line.Size();
  if (points.size() == 1) {
    const auto [at, value] = *points.begin();
    StartCaseLine(line, "POINTF"sv, name);
    line << " FVAL "sv;
    line.Fixed(static_cast<double>(value * 1000), 6) << " RDIST "sv;
    line.Fixed(static_cast<double>(at), 4);
    WriteAndKeep(out, line, head);
    return;
  }
  if (points.size() == 2 && points.begin()->first == 0.0f && points.rbegin()->first == 1.0f &&
      points.begin()->second == points.rbegin()->second) {
    StartCaseLine(line, "UNIFF"sv, name);
    line << " FVAL "sv;
    line.Fixed(static_cast<double>(points.begin()->second), 6);
    WriteAndKeep(out, line, head);
    return;
  }
  StartCaseLine(line, "TRAPF"sv, name);
  const std::size_t caseHead = line.Size();
  const std::size_t step = points.size() == 6 ? 2 : 1;
  for (auto start = points.begin(); std::next(start) != points.end();) {
    const auto end = std::next(start);
    line << " FSTART "sv;
    line.Fixed(static_cast<double>(start->second), 6) << " FEND "sv;
    line.Fixed(static_cast<double>(end->second), 6) << " RDSTART "sv;
    line.Fixed(static_cast<double>(start->first), 4) << " RDEND "sv;
    line.Fixed(static_cast<double>(end->first), 4);
    WriteAndKeep(out, line, caseHead);
    start = step == 2 && std::next(end) != points.end() ? std::next(end) : end;
  }
  line.Resize(head);
}

// The words of a member load's values: " FVAL ", " FSTART ", " FEND " for forces, with "M" for
// moments and no letter for any other type.
struct ValueWords {
  std::string_view letter, value, start, end;
};
constexpr ValueWords kForceWords{"F", " FVAL ", " FSTART ", " FEND "};
constexpr ValueWords kMomentWords{"M", " MVAL ", " MSTART ", " MEND "};
constexpr ValueWords kPlainWords{"", " VAL ", " START ", " END "};

// Appends the word and the value in fixed notation of the precision.
void AppendField(E2kLineBytes& line, std::string_view word, double value, int precision) {
  line << word;
  line.Fixed(value, precision);
}

// The lines of one member load: a point load each point, a uniform load its first point, a
// trapezoid each stretch between successive points.
void WriteMemberLoad(E2kOutput& out, E2kLineBytes& line, const EtabsLineLoad& load) {
  const ValueWords& words = load.type == L"CONLOAD"sv || load.type == L"UNILOAD"sv   ? kForceWords
                            : load.type == L"CONMENT"sv || load.type == L"UNIMENT"sv ? kMomentWords
                                                                                     : kPlainWords;
  const std::size_t head = line.Size();
  line << " TYPE \""sv;
  line.Text(load.distribution) << words.letter << "\" DIR \""sv;
  line.Text(load.direction) << "\" LC \""sv;
  line.Text(load.caseName.c_str()) << "\""sv;
  const std::size_t start = line.Size();
  const bool point = load.distribution == L"POINT"sv, uniform = load.distribution == L"UNIF"sv,
             trapezoid = load.distribution == L"TRAP"sv;
  double startValue = 0, startPlace = 0;
  bool first = true;
  for (const auto& [at, value] : load.points) {
    const double v = static_cast<double>(value), x = static_cast<double>(at);
    const bool firstPoint = std::exchange(first, false);
    if (point) {
      AppendField(line, words.value, v * 1000, 6);
      AppendField(line, " RDIST "sv, x, 4);
    } else if (uniform) {
      AppendField(line, words.value, v, 6);
    } else if (trapezoid) {
      const double from = std::exchange(startValue, v), fromPlace = std::exchange(startPlace, x);
      if (firstPoint) continue;
      AppendField(line, words.start, from, 6);
      AppendField(line, words.end, v, 6);
      AppendField(line, " RDSTART "sv, fromPlace, 4);
      AppendField(line, " RDEND "sv, x, 4);
    }
    WriteAndKeep(out, line, start);
    if (uniform) break;
  }
  line.Resize(head);
}

// A temperature load of the line's object.
void WriteTemperature(E2kOutput& out, E2kLineBytes& line, std::string_view caseName, float temperature) {
  const std::size_t head = line.Size();
  line << " TYPE \"TEMP\"  LC \""sv << caseName << "\"  T "sv;
  line.Fixed(static_cast<double>(temperature), 3);
  WriteAndKeep(out, line, head);
}

}  // namespace

void WriteLineObjectLoads(E2kOutput& out) {
  const EtabsModel& model = out.model;
  out.file.Write(model.options.version != 0 ? L"\n$ FRAME OBJECT LOADS\n" : L"\n$ LINE OBJECT LOADS\n");
  const bool temperatures = kvqGetPvel(kParameterTemperatureLoads)->Int() == 1;
  E2kLineBytes text;
  StoryNames stories(model);
  for (const EtabsLine& line : model.lines) {
    const bool temperature = temperatures && (line.tempUp != 0 || line.tempDown != 0);
    if (line.caseLoads.empty() && line.memberLoads.empty() && line.columnLoads.empty() && !temperature) continue;
    text.Clear();
    text << "LINELOAD  \""sv;
    text.Text(line.label.c_str()) << "\"  \""sv;
    // Loads of story 0 stand on the base.
    text.Text(stories.Of(line.story != 0 ? line.story : -1, line.tower)) << "\" "sv;
    for (const auto& [name, points] : line.caseLoads) WriteCaseLoad(out, text, name, points);
    for (const auto* loads : {&line.memberLoads, &line.columnLoads})
      for (const EtabsLineLoad& load : *loads) WriteMemberLoad(out, text, load);
    if (!temperatures) continue;
    if (line.tempUp != 0) WriteTemperature(out, text, "TEMPU"sv, line.tempUp);
    if (line.tempDown != 0) WriteTemperature(out, text, "TEMPD"sv, line.tempDown);
  }
}

}  // namespace kvq::etabs
