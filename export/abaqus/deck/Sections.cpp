// The sections part file: a beam section for every bar element set, the truss sections of the
// reinforcement, and in a linear deck the shell sections of the walls.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/CardText.h"
#include "export/abaqus/model/MaterialNames.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"
#include "win/TextStream.h"

#include <cmath>

namespace kvq::abaqus {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kLeastShearStiffness = 1e-8;
constexpr double kRebarAreaToDeck = 1e6;  // truss areas are stored in m²

// Shear correction factor of a section type.
float ShearCorrection(int sectionType) {
  switch (sectionType) {
    case kSectionRect: return 0.85f;
    case kSectionI:
    case kSectionBox:
    case kSectionTAsI: return 0.44f;
    case kSectionCirc: return 0.89f;
    case kSectionHex:
    case kSectionPipe: return 0.53f;
    case kSectionTrapezoid: return 0.822f;
    default: return 1.0f;
  }
}

CString SectionMaterial(const DmSection& section) {
  return section.concreteMaterial.IsEmpty() ? section.steelMaterial : section.concreteMaterial;
}

const DmMaterial* MaterialOf(const DataModel& model, const CString& name) {
  const auto it = model.m_mapMaterial.find(name);
  return it == model.m_mapMaterial.end() ? nullptr : &it->second;
}

// The shells of a linear deck and of bars as steel carry their sections here; in other decks the
// reinforcement file holds them.
bool SectionsFileHoldsShells(const DataModel& model) {
  return model.m_nAnalysisKind == 0 && model.m_bBarRebarAsSteel == 0;
}

CString ArbitraryData(const DmSection& s, double L) {
  const auto& d = s.dimensions;
  const double o = s.offset;
  const double h1 = std::abs(d[1] - d[3]) / 2;  // single-precision differences
  const double h2 = std::abs(d[1] - d[5]) / 2;
  CString text;
  text.Format(L"3,%.4f,%.4f,%.4f,%.4f,%.4f\n%.4f,%.4f,%.4f\n%.4f,%.4f,%.4f", (d[2] + d[0] / 2 + o) * L, h1 * L, o * L,
              h1 * L, d[3] * L, o * L, -h2 * L, d[0] * L, (d[4] + d[0] / 2 + o) * L, -h2 * L, d[5] * L);
  return text;
}

}  // namespace

CString AbaqusInpWriter::FormatSectionData(const DmSection& section) const {
  const double L = m_dLengthFactor;
  const auto& d = section.dimensions;
  CString text;
  switch (section.sectionType) {
    case kSectionRect: text.Format(L"%.4f,%.4f", d[0] * L, d[1] * L); break;
    case kSectionI:
    case kSectionTAsI:
      text.Format(L"%.4f,%.4f,%.4f,%.4f,%.4f,%.4f,%.4f", d[1] / 2 * L, d[1] * L, d[4] * L, d[2] * L, d[5] * L, d[3] * L,
                  d[0] * L);
      break;
    case kSectionCirc: text.Format(L"%.4f", d[0] / 2 * L); break;
    case kSectionHex: text.Format(L"%.4f,%.4f", d[0] / 2 * L, kSqrt3 * d[0] / 4 * L); break;
    case kSectionBox:
      text.Format(L"%f,%f,%f,%f,%f,%f", d[0] * L, d[1] * L, d[5] * L, d[2] * L, d[3] * L, d[4] * L);
      break;
    case kSectionArbitrary: text = ArbitraryData(section, L); break;
    case kSectionPipe: text.Format(L"%.4f,%.4f", d[0] / 2 * L, std::abs(d[1]) * L); break;
    case kSectionTrapezoid:
      text.Format(L"%.4f,%.4f,%.4f,%.4f", std::abs(d[0] + d[3] + d[5]) * L, d[1] * L, d[0] * L, d[1] / 2 * L);
      break;
    case kSectionL:
      text.Format(L"%.4f,%.4f,%.4f,%.4f", (std::abs(d[4]) + d[0]) * L, d[1] * L, d[5] * L, d[0] * L);
      break;
    case kSectionGeneralized:
      text.Format(L"%.4f,%.4f,0.,%.4f,%.4f,0.,0.", section.area, section.constants[0], section.constants[1],
                  section.constants[2]);
      break;
    default: break;
  }
  return text;
}

void AbaqusInpWriter::WriteSections(TextStream& out, DataModel& model) {
  const double L = m_dLengthFactor;
  const double F = m_dForceFactor;
  const bool namedSets = model.m_nBeamLoadMode != 0;
  const auto writeBeamSection = [&](const CString& elset, const DmSection& section) {
    const CString material = SectionMaterial(section);
    if (section.sectionType == kSectionGeneralized) {
      // A general section names its set and takes its moduli from its material, as it has none.
      out.Print(L"*BEAM GENERAL SECTION, ELSET=%s, SECTION=GENERAL\n", elset.GetString());
    } else {
      out.Print(L"*BEAM SECTION, ELSET=%s,MATERIAL=%s,SECTION=%s\n", elset.GetString(), material.GetString(),
                SectionShapeName(section.sectionType).GetString());
    }
    const CString data = FormatSectionData(section);
    if (data.IsEmpty())
      LogWarning(LoadResString(kStrAbaqusSectionTypeUnknown).GetString(), elset.GetString(), section.sectionType);
    out.Print(L"%s\n", data.GetString());
    if (!namedSets || section.sectionType == kSectionGeneralized)
      out.Print(L"%.3f,%.3f,%.3f\n", section.n1Direction[0], section.n1Direction[1], section.n1Direction[2]);
    if (section.sectionType == kSectionGeneralized) {
      const DmMaterial* m = MaterialOf(model, material);
      if (m == nullptr)
        LogWarning(LoadResString(kStrAbaqusGeneralSectionMaterialMissing).GetString(), elset.GetString(),
                   material.GetString());
      const double E = m == nullptr ? 0.0 : m->elasticModulus * F / (L * L);
      const double G = m == nullptr ? 0.0 : E / (2 * (1 + m->poissonRatio));
      out.Print(L"%.6E,%.6E\n", E, G);
    }
    if (section.concreteMaterial.IsEmpty() || SectionsFileHoldsShells(model)) return;
    const DmMaterial* concrete = MaterialOf(model, section.concreteMaterial);
    if (concrete == nullptr) return;
    const double K = ShearCorrection(section.sectionType) / (1 + concrete->poissonRatio) * 0.5 *
                     concrete->elasticModulus * (F / (L * L)) * section.area * L * L;
    if (K > kLeastShearStiffness) out.Print(L"*TRANSVERSE SHEAR STIFFNESS\n%.2E,%.2E\n", K, K);
  };

  if (!namedSets) {
    for (const auto& [key, section] : model.m_mapSection) writeBeamSection(section.elementSet, section);
  } else {
    for (const auto& [key, members] : model.m_mapSectionSetGroup) {
      const auto section = model.m_mapSection.find(key);
      if (section == model.m_mapSection.end()) {
        LogWarning(LoadResString(kStrAbaqusSectionGroupWithoutSection).GetString(), key.GetString());
        continue;
      }
      writeBeamSection(DeckSetName(key), section->second);
    }
  }
  if (model.m_nHiddenColumnRebar == 1) WriteSolidSections(out, model);
  const wchar_t* controls = m_bSectionControlsDefined ? L",Controls=HGC" : L"";
  // Outside a linear deck the concrete wall shells take their sections, with rebar layers, in the
  // reinforcement file; the steel-plate layers carry no rebar, and no other file gives them one.
  const bool concreteShellsHere = SectionsFileHoldsShells(model);
  for (const auto* groups : {&model.m_mapWallShellGroup, &model.m_mapWallSteelShellGroup}) {
    if (groups == &model.m_mapWallShellGroup && !concreteShellsHere) continue;
    for (const auto& [name, shells] : *groups) {
      if (shells.empty()) continue;
      const DmShellElem& first = shells.front();
      out.Print(L"*Shell section, Elset = %s, Material=%s%s\n", name.GetString(), first.material.GetString(), controls);
      out.Print(L"%.3f,%d\n", first.thickness * L, m_nShellPoints);
    }
  }
}

void AbaqusInpWriter::WriteSolidSections(TextStream& out, const DataModel& model) const {
  // Truss areas are kept in m² and written in the deck's length unit.
  const double areaFactor = kRebarAreaToDeck * m_dLengthFactor * m_dLengthFactor;
  for (const auto* sections : {&model.m_mapTrussSection, &m_mapRebarTrussSection}) {
    for (const auto& [name, section] : *sections) {
      out.Print(L"*SOLID SECTION, ELSET=%s,MATERIAL=%s\n", name.GetString(), section.steelMaterial.GetString());
      out.Print(L"%f\n", section.dimensions[0] * areaFactor);
    }
  }
}

}  // namespace kvq::abaqus
