// The STAAD model's member properties: prismatic and tapered sections, entries of the built-in
// Chinese steel table, and user-table sections with the tables they refer to.
#include "export/common/ExportText.h"
#include "export/staad/StaadModel.h"

#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace kvq::staad {

using kvq::exporter::ExportSection;

namespace {

constexpr float kMm = 1000.0f;
constexpr double kAreaToM2 = 1e-6;
constexpr double kInertiaToM4 = 1e-12;
constexpr float kEquivalentSide = 0.315f;  // m
constexpr wchar_t kEquivalentName[] = L"等效截面";

// The dimension at a position (mm); 0 past the end of the list.
float Dim(const ExportSection& section, std::size_t k) { return k < section.dims.size() ? section.dims[k] : 0.0f; }

// Starts the user table of a section: its number, type and name ("<prefix>-<number>").
StaadUserTable& StartUserTable(StaadModel& model, StaadSection& section, const wchar_t* type, const wchar_t* prefix) {
  section.keyword = L"UPTABLE";
  StaadUserTable table;
  table.number = ++model.userTableCount;
  table.tableType = type;
  table.sectionName = std::wstring(prefix) + L"-" + std::to_wstring(table.number);
  section.tableNumber = table.number;
  section.tableType = table.tableType;
  section.name = table.sectionName;
  model.userTables.push_back(std::move(table));
  return model.userTables.back();
}

struct SectionProperties {
  double area, inertia1, inertia2, torsion, shear1, shear2;
};
SectionProperties Properties(const ExportSection& s) {
  return {s.ac * kAreaToM2, s.ic * kInertiaToM4, s.ic2 * kInertiaToM4, s.jc * kInertiaToM4,
          s.areaShear * kAreaToM2, s.areaShear2 * kAreaToM2};
}

void AddChannelTable(const ExportSection& s, StaadSection& section, StaadModel& model) {
  const SectionProperties p = Properties(s);
  StartUserTable(model, section, L"CHANNEL", L"CHANNEL").values = {
      p.area, Dim(s, 2) / 1000.0, Dim(s, 1) / 1000.0, Dim(s, 3) / 1000.0 + Dim(s, 1) / 1000.0,
      (double{Dim(s, 6)} + Dim(s, 4)) / 2000.0, p.inertia1, p.inertia2, p.torsion,
      Dim(s, 1) / 2000.0 + std::fabs(s.baryCenterX) / 1000.0, p.shear1, p.shear2};
}

void AddPrismaticTable(const ExportSection& s, StaadSection& section, StaadModel& model) {
  const SectionProperties p = Properties(s);
  const double side = std::sqrt(p.area);
  StartUserTable(model, section, L"PRISMATIC", L"DG").values = {p.area,   p.inertia1, p.inertia2, p.torsion,
                                                                 p.shear1, p.shear2,   side,       side};
}

void AddTubeTable(const ExportSection& s, StaadSection& section, StaadModel& model) {
  const SectionProperties p = Properties(s);
  StartUserTable(model, section, L"TUBE", L"TUBE").values = {
      p.area, Dim(s, 2) / 1000.0, Dim(s, 1) / 1000.0,
      (double{Dim(s, 3)} + Dim(s, 4) + Dim(s, 5) + Dim(s, 6)) / 4000.0, p.inertia1, p.inertia2, p.torsion,
      p.shear1, p.shear2};
}

void AddPipeTable(const ExportSection& s, StaadSection& section, StaadModel& model, const wchar_t* prefix) {
  const SectionProperties p = Properties(s);
  StartUserTable(model, section, L"PIPE", prefix).values = {Dim(s, 1) / 1000.0, Dim(s, 2) / 1000.0, p.shear1,
                                                            p.shear2};
}

void AddAngleTable(const ExportSection& s, StaadSection& section, StaadModel& model) {
  const SectionProperties p = Properties(s);
  const double gyration = s.ac != 0 ? std::sqrt(s.icMain[0] / s.ac) / 1000.0 : 0.0;
  StartUserTable(model, section, L"ANGLE", L"ANGLE").values = {
      (double{Dim(s, 1)} + Dim(s, 3)) / 1000.0, Dim(s, 2) / 1000.0, (double{Dim(s, 1)} + Dim(s, 4)) / 2000.0,
      gyration, p.shear1, p.shear2};
}

void SetPrismatic(StaadSection& section, float yd, float zd, float zb = 0, float yb = 0) {
  section.keyword = L"PRIS";
  section.yd = yd / kMm;
  section.zd = zd / kMm;
  section.zb = zb / kMm;
  section.yb = yb / kMm;
}

void SetTapered(StaadSection& section, const ExportSection& s, std::array<std::size_t, 7> positions) {
  section.keyword = L"TAPERED";
  for (std::size_t k = 0; k < positions.size(); ++k) section.taper[k] = Dim(s, positions[k]) / kMm;
}

void ConvertSection(const ExportSection& s, StaadSection& section, StaadModel& model) {
  const auto d = [&s](std::size_t k) { return Dim(s, k); };
  switch (s.shapeType) {
    case 1: SetPrismatic(section, d(2), d(1)); break;
    case 2: SetTapered(section, s, {2, 1, 2, 3, 4, 5, 6}); break;
    case 3: SetPrismatic(section, d(1), 0); break;
    case 4: SetPrismatic(section, d(1), d(1)); break;
    case 5: AddChannelTable(s, section, model); break;
    case 6: AddPrismaticTable(s, section, model); break;
    case 7: AddTubeTable(s, section, model); break;
    case 8: AddPipeTable(s, section, model, L"PIPE"); break;
    case 9: SetPrismatic(section, d(2), 2 * (d(3) + d(1)) + d(6)); break;
    case 10: SetPrismatic(section, d(2), d(2)); break;
    case 11: SetPrismatic(section, d(2), d(3) + d(1) + d(4), d(1)); break;
    case 12: AddPipeTable(s, section, model, L"PIPEC"); break;
    case 22: SetTapered(section, s, {3, 5, 4, 2, 7, 1, 6}); break;
    case 26: MapRolledSectionName(section); break;
    case 28: AddAngleTable(s, section, model); break;
    case 29: SetPrismatic(section, d(2), d(3), d(1), d(2) - d(4)); break;
    default:
      // No STAAD form: an equivalent square.
      section.keyword = L"PRIS";
      section.yd = section.zd = kEquivalentSide;
      section.name = kEquivalentName;
  }
}

}  // namespace

void MapRolledSectionName(StaadSection& section) {
  section.keyword = L"TABLE";
  // The model's shape name, as a STAAD word can carry it.
  std::wstring name = kvq::exporter::DeckName(kvq::exporter::DeckSyntax::kStd, section.name);
  for (wchar_t& ch : name) ch = static_cast<wchar_t>(std::towupper(ch));
  const wchar_t first = name.empty() ? L'\0' : name.front();
  if (first == L'H' && (name == L"HN450X150" || name == L"HN500X150")) {
    // The steel table has no such size; another size would be another member, so the name stays.
    kvq::services::ReportProblem(kStrStaadRolledNameKept, name.c_str());
  } else if (first == L'L') {
    const std::size_t x = name.find(L'X');
    if (x == std::wstring::npos) {
      // Without a leg separator the legs cannot be told apart: the name stays as it is.
      kvq::services::ReportProblem(kStrStaadAngleNameKept, name.c_str());
    } else if (name.find(L'X', x + 1) == std::wstring::npos) {
      // An equal-leg angle: the leg length is written twice (L63X6 is L63X63X6).
      name.insert(x, L"X" + name.substr(1, x - 1));
    }
  } else if (first == L'[') {
    std::wstring renamed;
    for (wchar_t ch : name) renamed += ch == L'[' ? std::wstring(L"CH") : std::wstring(1, ch);
    name = renamed;
  }
  section.name = name;
}

namespace {

// A tapered column runs from its top down in STAAD: the end depths of a tapered section that a
// column uses change places, once per section, here in the build so that writing the file leaves
// the model as it is.
void SwapTaperedColumnEnds(StaadModel& model) {
  for (StaadSection& section : model.sections) {
    if (section.shape != kStaadTaperedShape) continue;
    const bool ofColumn = std::any_of(model.members.begin(), model.members.end(), [&section](const StaadMember& m) {
      return m.kind == kStaadColumn && m.section == section.id;
    });
    if (ofColumn) std::swap(section.taper[0], section.taper[2]);
  }
}

}  // namespace

void AddStaadSections(ExportModel& source, StaadModel& model) {
  for (auto& [id, exported] : source.sections) {
    for (float& value : exported.dims) value = std::fabs(value);
    if (exported.name.empty()) continue;
    StaadSection section;
    section.name = exported.name;
    section.id = exported.id;
    section.shape = exported.shapeType;
    ConvertSection(exported, section, model);
    model.sections.push_back(std::move(section));
  }
  SwapTaperedColumnEnds(model);
}

}  // namespace kvq::staad
