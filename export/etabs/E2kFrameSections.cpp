// The frame sections of the .e2k file: each plain section once by name and shape, one section-
// designer section per name, the ends and names of nonprismatic sections, the steel stiffness
// factors; and the nonprismatic sections with their ends.
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "host/HostApp.h"
#include "win/Format.h"

#include <cmath>
#include <functional>
#include <set>
#include <string_view>
#include <utility>

namespace kvq::etabs {

namespace {

constexpr int kParameterSteelInertiaFactor = 676;
constexpr int kParameterSteelAreaFactor = 677;

// What the walk over the sections meets, each the first time.
enum class Printed { kPlain, kDesigner, kNonprismaticEnd, kNonprismatic };
using PrintedVisitor = std::function<void(Printed, const EtabsFrameSection&, const std::wstring& name)>;

// Visits the sections with the file's first-occurrence rules: a plain section or a nonprismatic end
// once per (name, shape), a section-designer section once per name (named "<first letter>SD<n>",
// n counting them), a nonprismatic section once per name.
void WalkPrintedSections(const std::vector<EtabsFrameSection>& sections, const PrintedVisitor& visit) {
  // Views of the sections' own names: a section met again makes no copy of them.
  std::set<std::pair<std::wstring_view, std::wstring_view>> plain;
  std::set<std::wstring_view> designers, nonprismatics;
  int n = 0;
  for (const EtabsFrameSection& s : sections) {
    switch (s.sdKind) {
      case 0:
        if (plain.insert({s.name, s.shape}).second) visit(Printed::kPlain, s, s.name);
        break;
      case 1:
      case 3:
        if (designers.insert(s.name).second)
          visit(Printed::kDesigner, s, kvq::FormatWide(L"%sSD%d", s.name.substr(0, 1).c_str(), ++n));
        break;
      case 2:
        if (plain.insert({s.name, s.shape}).second) visit(Printed::kNonprismaticEnd, s, s.name);
        if (nonprismatics.insert(s.nonprismaticName).second) visit(Printed::kNonprismatic, s, s.nonprismaticName);
        break;
      default: break;
    }
  }
}

void PrintPlain(kvq::exporter::ExportTextFile& file, const EtabsFrameSection& s, const std::wstring& shape) {
  const wchar_t* name = s.name.c_str();
  const wchar_t* material = s.material.c_str();
  const double d = s.d, b = s.b;
  if (shape == L"Circle")
    file.Print(L"FRAMESECTION  \"%s\"  MATERIAL \"%s\"  SHAPE \"%s\" D %.0f\n", name, material, shape.c_str(), d);
  else if (shape == L"Rectangular")
    file.Print(L"FRAMESECTION  \"%s\"  MATERIAL \"%s\"  SHAPE \"%s\" D %.0f  B %.0f\n", name, material, shape.c_str(), d, b);
  else if (shape == L"Pipe" || shape == L"Steel Pipe")
    file.Print(L"FRAMESECTION  \"%s\"  MATERIAL \"%s\"  SHAPE \"%s\" D %.0f  T %.0f\n", name, material, shape.c_str(), d, b);
  else
    file.Print(L"FRAMESECTION  \"%s\"  MATERIAL \"%s\"  SHAPE \"%s\" D %.0f  B %.0f  TF %.0f  TW %.0f\n", name, material,
               shape.c_str(), d, b, static_cast<double>(s.tf), static_cast<double>(s.tw));
}

bool IsSteelName(const std::wstring& name) { return name.find(L'Q') != std::wstring::npos; }

// The steel stiffness factors of the Chinese and American codes, one line per steel section.
void WriteSteelFactors(E2kOutput& out) {
  const int codeType = QGetBuildingCodeType();
  if (codeType != 1 && codeType != 2) return;
  const double inertia = kvqGetPvel(kParameterSteelInertiaFactor)->Float();
  const double area = kvqGetPvel(kParameterSteelAreaFactor)->Float();
  const bool inertiaSet = std::fabs(inertia - 1) >= 0.001;
  const bool areaSet = std::fabs(area - 1) >= 0.001;
  if (!inertiaSet && !areaSet) return;
  const std::wstring inertiaText = inertiaSet ? kvq::FormatWide(L"  I2MOD %g  I3MOD %g", inertia, inertia) : L"";
  const std::wstring areaText = areaSet ? kvq::FormatWide(L"  AMOD %g", area) : L"";
  WalkPrintedSections(out.model.frameSections, [&](Printed what, const EtabsFrameSection& s, const std::wstring& name) {
    if (what == Printed::kDesigner || IsSteelName(s.name))
      out.file.Print(L"FRAMESECTION  \"%s\"%s%s\n", name.c_str(), areaText.c_str(), inertiaText.c_str());
  });
}

}  // namespace

void WriteFrameSections(E2kOutput& out) {
  out.file.Write(L"\n$ FRAME SECTIONS\n");
  WalkPrintedSections(out.model.frameSections, [&](Printed what, const EtabsFrameSection& s, const std::wstring& name) {
    switch (what) {
      case Printed::kPlain: PrintPlain(out.file, s, s.shape); break;
      case Printed::kNonprismaticEnd: PrintPlain(out.file, s, L"Rectangular"); break;
      case Printed::kDesigner:
        out.model.sectionNames.try_emplace(s.name, name);
        out.file.Print(L"FRAMESECTION  \"%s\"  MATERIAL \"%s\"  SHAPE \"SD Section\"\n", name.c_str(), s.material.c_str());
        out.file.Print(L"FRAMESECTION  \"%s\" MMOD 1 WMOD 1\n", name.c_str());
        break;
      case Printed::kNonprismatic: out.file.Print(L"FRAMESECTION  \"%s\" SHAPE \"Nonprismatic\"\n", name.c_str()); break;
    }
  });
  WriteSteelFactors(out);
}

void WriteNonprismaticSections(E2kOutput& out) {
  out.file.Write(L"\n$ NONPRISMATIC SECTIONS\n");
  const std::vector<EtabsFrameSection>& sections = out.model.frameSections;
  std::set<std::wstring> written;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const EtabsFrameSection& start = sections[i];
    if (start.sdKind != 2 || !written.insert(start.nonprismaticName).second) continue;
    std::wstring ends = kvq::FormatWide(L" STARTSEC \"%s\"", start.name.c_str());
    for (std::size_t k = i + 1; k < sections.size(); ++k)
      if (sections[k].nonprismaticName == start.nonprismaticName) {
        ends += kvq::FormatWide(L" ENDSEC \"%s\" ", sections[k].name.c_str());
        break;
      }
    out.file.Print(L"NONPRISMATICSECTION  \"%s\"%sVLENGTH 1 VARI3 \"CUBIC\" VARI2 \"LINEAR\"\n",
                   start.nonprismaticName.c_str(), ends.c_str());
  }
}

}  // namespace kvq::etabs
