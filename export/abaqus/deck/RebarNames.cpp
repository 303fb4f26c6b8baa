// The small helpers of the rebar writers: cutting set names into their parts, taking a set off the
// lists of shell sets still without rebar layers, and the truss records of bars.
#include "export/abaqus/deck/RebarOutput.h"

namespace kvq::abaqus::rebar {

void EraseName(DataModel& model, const CString& name, NoRebarSets sets) {
  auto& names = sets == NoRebarSets::kWallBeams ? model.m_mapWallBeamSetNoRebar : model.m_mapWallColumnSetNoRebar;
  names.erase(name);
}

CString AddTrussSection(DataModel::TextMap<DmSection>& sections, const wchar_t* prefix, float area,
                        const CString& material) {
  CString name;
  name.Format(L"%s%f", prefix, area);
  name.Replace(L".", L"_");
  DmSection section;
  section.name = name;
  section.sectionType = kSectionCirc;
  section.dimensions[0] = area;
  section.steelMaterial = material;
  sections.try_emplace(name, section);
  return name;
}

DmBarElem TrussBar(int number, const CString& section, int nodeA, int nodeB) {
  DmBarElem bar;
  bar.number = number;
  bar.section = section;
  bar.nodeI = nodeA;
  bar.nodeJ = nodeB;
  return bar;
}

int SplitQuoted(const CString& text, const CString& separator, std::vector<CString>& list) {
  const bool cuts = separator.GetLength() == 1;
  const wchar_t cut = cuts ? separator[0] : L'\0';
  bool quoted = false;
  CString piece;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    if (c == L'"') {
      quoted = !quoted;
    } else if (cuts && c == cut && !quoted) {
      if (!piece.IsEmpty()) list.push_back(piece);
      piece.Empty();
    } else {
      piece += c;
    }
  }
  if (!piece.IsEmpty()) list.push_back(piece);
  return static_cast<int>(list.size());
}

}  // namespace kvq::abaqus::rebar
