// The concrete rebar rows of frame sections, and the rebar variants of sections that the Eurocode
// option asks for: one section per rebar grade and cover.
#include "export/sap2000/SapSections.h"
#include "win/Format.h"

#include <algorithm>

namespace kvq::sap2000 {

namespace {

constexpr float kBeamCoverExtra = 22.5f;

kvq::exporter::ExportFloorMaterial FloorRecord(const ExportModel& exportModel, int floor) {
  auto found = exportModel.floorMaterials.find(floor);
  return found == exportModel.floorMaterials.end() ? kvq::exporter::ExportFloorMaterial{} : found->second;
}

bool HasRow(const SapModel& model, const std::wstring& name) {
  return std::any_of(model.concreteSectionRebar.begin(), model.concreteSectionRebar.end(),
                     [&name](const SapConcreteRebar& row) { return row.baseSection == name || row.sectionName == name; });
}

// The Eurocode grade of a floor's rebar level: 1 B400, 2 B500, 3 B600.
int EurocodeGrade(int level, int otherwise) {
  switch (level) {
    case 1: return 3;
    case 2: return 4;
    case 3: return 7;
    default: return otherwise;
  }
}

// The member kind of an export bar kind (0 beam, 1 column, 2 brace).
int MemberKindOfBar(int barKind) {
  switch (barKind) {
    case 0: return kBeamMember;
    case 1: return kColumnMember;
    default: return barKind;
  }
}

}  // namespace

void AddConcreteRebarRow(const ExportModel& exportModel, SapModel& model, int memberKind, const std::wstring& name,
                         int floor) {
  // A rebar variant's own row (Eurocode) stands for it.
  if (HasRow(model, name)) return;
  const kvq::exporter::ExportFloorMaterial record = FloorRecord(exportModel, floor);
  const std::array<int, 8>& codes = model.rebarGradeCodes;
  SapConcreteRebar row;
  row.memberKind = memberKind;
  row.sectionName = row.baseSection = name;
  switch (memberKind) {
    case kColumnMember:
      row.cover = static_cast<float>(record.columnCover);
      row.rebarMatL = SapRebarGradeName(model, codes[0]);
      row.rebarMatC = SapRebarGradeName(model, codes[5]);
      break;
    case kBeamMember:
      row.cover = static_cast<float>(record.beamCover) + kBeamCoverExtra;
      row.rebarMatL = SapRebarGradeName(model, codes[1]);
      row.rebarMatC = SapRebarGradeName(model, codes[6]);
      break;
    case kBraceMember:
      row.cover = static_cast<float>(record.braceCover);
      row.rebarMatL = SapRebarGradeName(model, codes[4]);
      row.rebarMatC = SapRebarGradeName(model, codes[7]);
      break;
    default: break;
  }
  model.concreteSectionRebar.push_back(row);
}

std::wstring AddRebarVariantSections(const ExportModel& exportModel, SapModel& model, const std::wstring& name,
                                     int floor, int barKind) {
  if (name.find(L"SD") != std::wstring::npos) return name;
  const kvq::exporter::ExportFloorMaterial r = FloorRecord(exportModel, floor);
  struct Levels {
    int longitudinal, transverse, cover;
  };
  const Levels levels[] = {{r.beamRebar, r.beamStirrupRebar, r.beamCover},
                           {r.columnRebar, r.columnStirrupRebar, r.columnCover},
                           {r.braceRebar, r.braceStirrupRebar, r.braceCover},
                           {r.wallRebar, r.wallDistributionRebar, r.wallCover},
                           {r.slabRebar, r.slabRebar, r.slabCover}};
  const Levels level = barKind >= 0 && barKind <= 4 ? levels[barKind] : Levels{0, 0, 0};
  const int longitudinal = EurocodeGrade(level.longitudinal, 1);
  const int transverse = EurocodeGrade(level.transverse, longitudinal);
  const std::wstring rebarL = SapRebarGradeName(model, longitudinal);
  const std::wstring rebarC = SapRebarGradeName(model, transverse);
  AddRebarMaterial(model, transverse);
  const float cover = static_cast<float>(level.cover) + (barKind == 0 ? kBeamCoverExtra : 0.0f);

  const auto nonPrismatic = model.nonPrismaticSections.find(name);
  const bool tapered = name.find(L"NONPRISMATIC") != std::wstring::npos && nonPrismatic != model.nonPrismaticSections.end();
  const std::vector<std::wstring> bases =
      tapered ? std::vector<std::wstring>{nonPrismatic->second.start, nonPrismatic->second.end} : std::vector<std::wstring>{name};
  std::vector<std::wstring> variants;
  for (const std::wstring& base : bases) {
    const std::wstring variant = kvq::FormatWide(L"%s%s%.1f", base.c_str(), rebarL.c_str(), cover);
    variants.push_back(variant);
    if (model.rebarVariantSections.contains(variant) || HasRow(model, variant)) continue;
    // One row per variant, in the member kinds of the rows the frames add.
    model.concreteSectionRebar.push_back({MemberKindOfBar(barKind), variant, base, rebarL, rebarC, cover});
    if (!tapered) model.rebarVariantSections.try_emplace(variant, base);
  }
  if (!tapered) return variants.front();
  model.nonPrismaticRebarVariants.try_emplace(name, variants);
  return name;
}

}  // namespace kvq::sap2000
