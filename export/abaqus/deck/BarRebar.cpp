// The *REBAR definitions of concrete beams, columns and braces: each bar of the member's design
// reinforcement placed in its beam element, in a one-element set of its own.
#include "export/abaqus/deck/RebarOutput.h"

#include <algorithm>
#include <numeric>

namespace kvq::abaqus::rebar {

namespace {

enum LibraryKind { kBeamTop = 1, kBeamBottom = 2, kColumn = 3, kBrace = 4 };
enum ElementKind { kBeamElement = 0, kColumnElement = 1, kBraceElement = 2 };

// One call's answer: the grade and the bars (area mm², coordinates mm).
struct BarAnswer {
  int grade = 0;
  int count = 0;
  std::vector<float> areas, first, second;

  // Bars the answer describes completely: the count, bounded by the lists.
  std::size_t Bars() const {
    if (count <= 0) return 0;
    return std::min({static_cast<std::size_t>(count), areas.size(), first.size(), second.size()});
  }
  double TotalArea() const {
    return std::accumulate(areas.begin(), areas.begin() + static_cast<std::ptrdiff_t>(Bars()), 0.0);
  }
};

bool Ask(kvqhost::BarPJProc barPJ, int kind, const DmBarElem& bar, int position, BarAnswer& answer) {
  return barPJ(kind, bar.floor, bar.memberNumber - 1, position, &answer.grade, &answer.count, &answer.areas,
               &answer.first, &answer.second) != 0;
}

// The bars' *REBAR pairs: keyword with the bar's name, then set, area and the two coordinates.
void WriteBars(RebarRun& run, const BarAnswer& answer, const CString& material, const wchar_t* keyword,
               const wchar_t* setPrefix, int element) {
  for (std::size_t i = 0; i < answer.Bars(); ++i) {
    run.Print(keyword, material.GetString(), element, static_cast<int>(i));
    run.Print(L"%s%d,%.7f,%.3f,%.3f\n", setPrefix, element,
              run.units.Area(answer.areas[i] * kSquareMetresPerSquareMillimetre),
              run.units.Length(answer.first[i] * kMetresPerMillimetre),
              run.units.Length(answer.second[i] * kMetresPerMillimetre));
  }
}

void WriteColumnOrBrace(RebarRun& run, kvqhost::BarPJProc barPJ, const DmBarElem& bar, int kind,
                        const wchar_t* setPrefix) {
  BarAnswer answer;
  if (!Ask(barPJ, kind, bar, 0, answer)) return;
  run.Print(L"*ELSET,ELSET=%s%d\n", setPrefix, bar.number);
  run.Print(L"%d\n", bar.number);
  const CString material = run.Material(answer.grade);
  WriteBars(run, answer, material, L"*REBAR,ELEMENT=BEAM,MATERIAL = %s,NAME=REBAR%d+%d\n", setPrefix, bar.number);
}

// A beam's top bars come from the end with the smaller total (end 2 on a tie), its bottom bars
// from the third call; nothing unless all three calls answer.
void WriteBeam(RebarRun& run, kvqhost::BarPJProc barPJ, const DmBarElem& bar) {
  BarAnswer top1, top2, bottom;
  if (!Ask(barPJ, kBeamTop, bar, 1, top1)) return;
  if (!Ask(barPJ, kBeamTop, bar, 2, top2)) return;
  if (!Ask(barPJ, kBeamBottom, bar, 0, bottom)) return;
  run.Print(L"*ELSET,ELSET=B%d\n", bar.number);
  run.Print(L"%d\n", bar.number);
  const CString material = run.Material(bottom.grade);
  const BarAnswer& top = top1.TotalArea() < top2.TotalArea() ? top1 : top2;
  WriteBars(run, top, material, L"*REBAR,ELEMENT=BEAM,MATERIAL=%s,NAME=REBAR%d+u%d\n", L"B", bar.number);
  WriteBars(run, bottom, material, L"*REBAR,ELEMENT=BEAM,MATERIAL=%s,NAME=REBAR%d+d%d\n", L"B", bar.number);
}

}  // namespace

void WriteBarRebar(RebarRun& run, kvqhost::BarPJProc barPJ) {
  for (const auto& [sectionName, bars] : run.model.m_mapSectionBars) {
    // A steel section ("Q" in its material name) has no reinforcement.
    const auto section = run.model.m_mapSection.find(sectionName);
    if (section != run.model.m_mapSection.end() && section->second.concreteMaterial.Find(L'Q') >= 0) continue;
    run.model.ForEachBar(bars, [&](const DmBarElem& bar) {
      switch (bar.elementKind) {
        case kBeamElement: WriteBeam(run, barPJ, bar); break;
        case kColumnElement: WriteColumnOrBrace(run, barPJ, bar, kColumn, L"C"); break;
        case kBraceElement: WriteColumnOrBrace(run, barPJ, bar, kBrace, L"Br"); break;
        default: break;
      }
    });
  }
}

}  // namespace kvq::abaqus::rebar
