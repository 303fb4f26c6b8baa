// The explicit job's deck ("_xpl.inp"): it imports the end state of the implicit gravity job and
// runs the earthquake on it.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/MaterialCards.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"
#include "win/TextStream.h"

#include <set>

namespace kvq::abaqus {

namespace {

constexpr double kUnitsOfBase = 0.001;  // the factor of m, kN and t
constexpr float kLeastMass = 1e-8f;

// The element sets whose state the explicit job imports, in the deck's order.
void WriteImportedSets(TextStream& out, const DataModel& model, const AbaqusInpWriter& writer) {
  if (model.m_nBeamLoadMode == 0) {
    for (const auto& [key, section] : model.m_mapSection) out.Print(L"%s\n", section.elementSet.GetString());
  } else {
    for (const auto& [key, members] : model.m_mapSectionSetGroup) {
      CString name = key;
      name.Replace(L".", L"_");
      out.Print(L"%s\n", name.GetString());
    }
  }
  for (const auto& [id, link] : model.m_mapRigidLink) out.Print(L"Conn-%d\n", link.number);
  for (const DmNodeLink& link : model.m_vecNodeLink) out.Print(L"Conn-%d\n", link.number);
  for (const auto& [name, shells] : model.m_mapWallShellGroup) out.Print(L"%s\n", name.GetString());
  for (const auto& [name, shells] : model.m_mapWallSteelShellGroup) out.Print(L"%s\n", name.GetString());
  if (model.m_nHiddenColumnRebar == 0) {
    for (const CString& name : writer.m_vecRebarElset) out.Print(L"%s\n", name.GetString());
  } else {
    for (const auto& [name, bars] : writer.m_mapRebarTrussSet) out.Print(L"%s\n", name.GetString());
    for (const auto& [name, ids] : writer.m_mapTrussElemIds) out.Print(L"%s\n", name.GetString());
  }
  std::set<CString> slabSets;
  for (const auto& [name, slabs] : writer.m_mapSlabQuadSet) slabSets.insert(name);
  for (const auto& [name, slabs] : writer.m_mapSlabTriSet) slabSets.insert(name);
  for (const CString& name : slabSets) out.Print(L"Slab%s\n", name.GetString());
}

// The rigid floors' master nodes above the basement.
void WriteRigidFloorMasters(TextStream& out, const DataModel& model, double lengthFactor) {
  bool headWritten = false;
  for (const auto& [master, slaves] : model.m_mapRigidFloor) {
    const auto node = model.m_mapNode.find(master);
    if (node == model.m_mapNode.end() || node->second.floor <= model.m_nBasementFloors) continue;
    // The set is written only with a member: ABAQUS refuses an empty node set.
    if (!headWritten) out.Print(L"*NODE, Nset=RigPlateMaster\n");
    headWritten = true;
    out.Print(L"%d, %.3f,%.3f,%.3f\n", master, node->second.x * lengthFactor, node->second.y * lengthFactor,
              node->second.z * lengthFactor);
  }
}

}  // namespace

void AbaqusInpWriter::WriteExplicitImportInp(TextStream& out, DataModel& model) {
  out.Print(L"*HEADING\n");
  out.Print(L"**SI: %s,%s,%s,s\n", m_dForceFactor == kUnitsOfBase ? L"KN" : L"N",
            m_dLengthFactor == kUnitsOfBase ? L"m" : L"mm", m_dMassFactor == kUnitsOfBase ? L"T" : L"kg");
  const int importedStep = model.m_bConstructSeq != 0 ? static_cast<int>(model.m_mapConstructStage.size()) + 1 : 1;
  out.Print(L"*IMPORT, STEP=%d, STATE=YES, UPDATE=NO\n", importedStep);
  WriteImportedSets(out, model, *this);

  if (!model.m_vecMassScalingElem.empty()) {
    CString ids;
    FormatIdListInOrder(model.m_vecMassScalingElem, ids);
    out.Print(L"*Elset, elset=MassScaling\n%s\n", ids.GetString());
  }
  if (!model.m_mapRigidFloor.empty()) WriteRigidFloorMasters(out, model, m_dLengthFactor);

  for (const auto& [node, mass] : model.m_mapNodeMass) {
    if (mass <= kLeastMass) continue;
    // A mass element needs its node: the deck defines only the model's nodes.
    if (model.m_mapNode.count(node) == 0) {
      LogWarning(LoadResString(kStrAbaqusMassNodeUndefined).GetString(), node);
      continue;
    }
    out.Print(L"*ELEMENT, TYPE=MASS, ELSET=M%d\n%d,%d\n", node, model.m_nNextElemId++, node);
    out.Print(L"*MASS,ELSET=M%d\n%.4f\n", node, static_cast<double>(mass) * m_dMassFactor);
  }

  if (model.m_bInitStepElastic == 1) {
    // The implicit job ran on elastic materials: the explicit job gets the elasto-plastic ones.
    double alpha = model.m_dMassDamping;
    const deck::UnitFactors units{m_dLengthFactor, m_dForceFactor};
    if (!(model.m_nAbaqusVersion != 0 || deck::CardMassDamping(model, alpha)) ||
        !deck::WriteMaterialsEP(out, model, units, true, alpha))
      LogWarning(LoadResString(kStrAbaqusExplicitMaterialsLeftOut).GetString());
  }
  out.Print(L"*Include,inp=%s_Boundary+Constraint.inp\n", m_strJobName.GetString());
  WriteTimeHistoryStep(out, model);
}

}  // namespace kvq::abaqus
