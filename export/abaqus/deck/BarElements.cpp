// The bar elements of the elements part file (beam elements by section set or by named set, the
// sets of sets of the named mode), the reinforcement trusses appended to it, and the nonstructural
// mass of the named sets at the head of the loads file.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/CardText.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"
#include "win/TextStream.h"


namespace kvq::abaqus {

namespace {

constexpr int kB32 = 2;
constexpr double kGravity = 9.8;
constexpr double kMillimetresPerMetre = 1000;

// The beam element type of a set: by the model's choice, B31 for sets of one-segment bars ("_1")
// and, in the first named table, for the load beams ("VBeam").
const wchar_t* BeamType(const DataModel& model, const CString& setName, bool firstNamedTable) {
  if (setName.Find(L"_1") >= 0 || (firstNamedTable && setName.Find(L"VBeam") >= 0)) return L"B31";
  switch (model.m_nBeamElemType) {
    case kB32: return L"B32";
    case 3: return L"B33";
    default: return L"B31";
  }
}

void WriteSectionSets(TextStream& out, const DataModel& model) {
  for (const auto& [setName, bars] : model.m_mapSectionBars) {
    if (WrittenBarSetHead(model, bars) == nullptr) continue;
    const auto section = model.m_mapSection.find(setName);
    if (section == model.m_mapSection.end()) {
      LogWarning(LoadResString(kStrAbaqusSetWithoutSection).GetString(), setName.GetString());
      continue;
    }
    const wchar_t* type = BeamType(model, setName, false);
    const bool threeNodes = CString(type) == L"B32";
    out.Print(L"*ELEMENT, TYPE=%s, ELSET=%s\n", type, section->second.elementSet.GetString());
    model.ForEachBar(bars, [&](const DmBarElem& bar) {
      if (threeNodes)
        WriteIdLine(out, {bar.number, bar.nodeI, bar.middleNode, bar.nodeJ});
      else
        WriteIdLine(out, {bar.number, bar.nodeI, bar.nodeJ});
    });
  }
}

void WriteNamedSets(TextStream& out, const DataModel& model) {
  const auto tables = NamedBarTables(model);
  for (std::size_t t = 0; t < tables.size(); ++t) {
    const bool firstTable = t == 0;
    for (const auto& [setName, bars] : *tables[t]) {
      if (WrittenBarSetHead(model, bars) == nullptr) continue;
      const wchar_t* type = BeamType(model, setName, firstTable);
      const bool threeNodes = CString(type) == L"B32";
      out.Print(L"*ELEMENT, TYPE=%s, ELSET=%s\n", type, DeckSetName(setName).GetString());
      model.ForEachBar(bars, [&](const DmBarElem& bar) {
        if (firstTable && bar.section.Find(L"VBeam") >= 0)
          WriteIdLine(out, {bar.number, bar.nodeI, bar.nodeJ});
        else if (threeNodes)
          WriteIdLine(out, {bar.number, bar.nodeI, bar.middleNode, bar.nodeJ, bar.orientationNode});
        else
          WriteIdLine(out, {bar.number, bar.nodeI, bar.nodeJ, bar.orientationNode});
      });
    }
  }
  for (const auto& [group, members] : model.m_mapSectionSetGroup) {
    out.Print(L"*Elset,Elset=%s\n", DeckSetName(group).GetString());
    for (const auto& member : members) out.Print(L"%s\n", DeckSetName(member.first).GetString());
  }
}

}  // namespace

void AbaqusInpWriter::WriteBeamElements(TextStream& out, DataModel& model) {
  if (model.m_nBeamLoadMode == 0)
    WriteSectionSets(out, model);
  else
    WriteNamedSets(out, model);
}

void AbaqusInpWriter::WriteRebarTrusses(TextStream& out, DataModel& model) {
  m_mapTrussElemIds.clear();
  for (const auto& [id, bar] : model.m_mapRebarTrussElem) m_mapTrussElemIds[bar.section].push_back(id);
  for (const auto& [name, ids] : m_mapTrussElemIds) {
    out.Print(L"*ELEMENT,TYPE=T3D2,ELSET=%s\n", name.GetString());
    for (const int id : ids) {
      const DmBarElem& bar = model.m_mapRebarTrussElem.at(id);
      out.Print(L"%d,%d,%d\n", id, bar.nodeI, bar.nodeJ);
    }
  }
  for (const auto& [name, bars] : m_mapRebarTrussSet) {
    out.Print(L"*ELEMENT,TYPE=T3D2,ELSET=%s\n", name.GetString());
    for (const DmBarElem& bar : bars) out.Print(L"%d,%d,%d\n", bar.number, bar.nodeI, bar.nodeJ);
  }
}

void AbaqusInpWriter::WriteNonstructuralMass(TextStream& out, DataModel& model) {
  // Line loads are N/m; their mass, kg/m, is written in the deck's mass per length.
  const double perLength = m_dMassFactor / (kMillimetresPerMetre * m_dLengthFactor);
  for (const auto* table : NamedBarTables(model)) {
    for (const auto& [setName, bars] : *table) {
      const auto load = SetLineLoad(model, bars);
      if (!load) continue;
      out.Print(L"*Nonstructural mass,Elset = %s,Units = Massperlength\n", DeckSetName(setName).GetString());
      out.Print(L"%f\n", *load / kGravity * perLength);
    }
  }
}

}  // namespace kvq::abaqus
