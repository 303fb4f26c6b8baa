// The loads of the frame (line) objects in the .e2k file: the wall loads a beam or a virtual beam
// carries per case, the member loads of beams and columns, and the temperatures.
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "win/Format.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvq::etabs {

namespace {

using namespace std::string_view_literals;

constexpr int kParameterTemperatureLoads = 113;


// A linearly varying load between two points of a line (positions relative to its length).
void WriteTrapezoid(E2kOutput& out, const std::wstring& head, const std::wstring& caseText,
                    LoadPoints::const_iterator start, LoadPoints::const_iterator end) {
  out.file.Print(L"%s TYPE \"TRAPF\" DIR \"GRAV\"%s FSTART %.6f FEND %.6f RDSTART %.4f RDEND %.4f\n", head.c_str(),
                 caseText.c_str(), static_cast<double>(start->second), static_cast<double>(end->second),
                 static_cast<double>(start->first), static_cast<double>(end->first));
}

// The wall loads of one case: one point a force, two points at the ends with one value a uniform
// load, any other two points one trapezoid, six points three trapezoids by pairs, any other count
// the trapezoids between successive points.
void WriteCaseLoad(E2kOutput& out, const std::wstring& head, const std::wstring& name, const LoadPoints& points) {
  const std::wstring caseText = kvq::FormatWide(L" LC \"%s\"", name.c_str());
  if (points.size() == 1) {
    const auto [at, value] = *points.begin();
    out.file.Print(L"%s TYPE \"POINTF\" DIR \"GRAV\"%s FVAL %.6f RDIST %.4f\n", head.c_str(), caseText.c_str(),
                   static_cast<double>(value * 1000), static_cast<double>(at));
    return;
  }
  if (points.size() == 2 && points.begin()->first == 0.0f && points.rbegin()->first == 1.0f &&
      points.begin()->second == points.rbegin()->second) {
    out.file.Print(L"%s TYPE \"UNIFF\" DIR \"GRAV\"%s FVAL %.6f\n", head.c_str(), caseText.c_str(),
                   static_cast<double>(points.begin()->second));
    return;
  }
  const std::size_t step = points.size() == 6 ? 2 : 1;
  for (auto start = points.begin(); std::next(start) != points.end();) {
    const auto end = std::next(start);
    WriteTrapezoid(out, head, caseText, start, end);
    start = step == 2 && std::next(end) != points.end() ? std::next(end) : end;
  }
}

// The words of a member load's values: " FVAL ", " FSTART ", " FEND " for forces, with "M" for
// moments and no letter for any other type.
struct ValueWords {
  std::wstring_view letter, value, start, end;
};
constexpr ValueWords kForceWords{L"F", L" FVAL ", L" FSTART ", L" FEND "};
constexpr ValueWords kMomentWords{L"M", L" MVAL ", L" MSTART ", L" MEND "};
constexpr ValueWords kPlainWords{L"", L" VAL ", L" START ", L" END "};

// Appends the word and the value in fixed notation of the precision.
void AppendField(std::wstring& line, std::wstring_view word, double value, int precision) {
  line += word;
  kvq::AppendFixed(line, value, precision);
}

// The lines of one member load: a point load each point, a uniform load its first point, a
// trapezoid each stretch between successive points. Each line is put together in line (a buffer
// reused from load to load) from the part all of them start with.
void WriteMemberLoad(E2kOutput& out, const std::wstring& head, const EtabsLineLoad& load, std::wstring& line) {
  const ValueWords& words = load.type == L"CONLOAD"sv || load.type == L"UNILOAD"sv   ? kForceWords
                            : load.type == L"CONMENT"sv || load.type == L"UNIMENT"sv ? kMomentWords
                                                                                     : kPlainWords;
  line.assign(head);
  line += L" TYPE \"";
  line += load.distribution;
  line += words.letter;
  line += L"\" DIR \"";
  line += load.direction;
  line += L"\" LC \"";
  line += load.caseName.c_str();  // up to a NUL, as the formatter's %s took it
  line += L'"';
  const std::size_t start = line.size();
  const bool point = load.distribution == L"POINT"sv, uniform = load.distribution == L"UNIF"sv,
             trapezoid = load.distribution == L"TRAP"sv;
  double startValue = 0, startPlace = 0;
  bool first = true;
  for (const auto& [at, value] : load.points) {
    const double v = static_cast<double>(value), x = static_cast<double>(at);
    const bool firstPoint = std::exchange(first, false);
    line.resize(start);
    if (point) {
      AppendField(line, words.value, v * 1000, 6);
      AppendField(line, L" RDIST "sv, x, 4);
    } else if (uniform) {
      AppendField(line, words.value, v, 6);
    } else if (trapezoid) {
      const double from = std::exchange(startValue, v), fromPlace = std::exchange(startPlace, x);
      if (firstPoint) continue;
      AppendField(line, words.start, from, 6);
      AppendField(line, words.end, v, 6);
      AppendField(line, L" RDSTART "sv, fromPlace, 4);
      AppendField(line, L" RDEND "sv, x, 4);
    }
    line += L'\n';
    out.file.Write(line);
    if (uniform) break;
  }
}

}  // namespace

void WriteLineObjectLoads(E2kOutput& out) {
  const EtabsModel& model = out.model;
  out.file.Write(model.options.version != 0 ? L"\n$ FRAME OBJECT LOADS\n" : L"\n$ LINE OBJECT LOADS\n");
  const bool temperatures = kvqGetPvel(kParameterTemperatureLoads)->Int() == 1;
  std::wstring head, text;
  StoryNames stories(model);
  for (const EtabsLine& line : model.lines) {
    const bool temperature = temperatures && (line.tempUp != 0 || line.tempDown != 0);
    if (line.caseLoads.empty() && line.memberLoads.empty() && line.columnLoads.empty() && !temperature) continue;
    head.assign(L"LINELOAD  \"");
    head += line.label.c_str();
    head += L"\"  \"";
    // Loads of story 0 stand on the base.
    head += stories.Of(line.story != 0 ? line.story : -1, line.tower).c_str();
    head += L"\" ";
    for (const auto& [name, points] : line.caseLoads) WriteCaseLoad(out, head, name, points);
    for (const auto* loads : {&line.memberLoads, &line.columnLoads})
      for (const EtabsLineLoad& load : *loads) WriteMemberLoad(out, head, load, text);
    if (!temperatures) continue;
    if (line.tempUp != 0)
      out.file.Print(L"%s TYPE \"TEMP\"  LC \"TEMPU\"  T %.3f\n", head.c_str(), static_cast<double>(line.tempUp));
    if (line.tempDown != 0)
      out.file.Print(L"%s TYPE \"TEMP\"  LC \"TEMPD\"  T %.3f\n", head.c_str(), static_cast<double>(line.tempDown));
  }
}

}  // namespace kvq::etabs
