// The steps of the loads part file (frequencies, the dead-load step, the live loads and output
// requests that close it, the pushover step) and the output element sets at the head of the
// post-processing file.
#include "building/Parameters.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/BoundaryCards.h"
#include "export/abaqus/deck/CardText.h"
#include "export/abaqus/deck/MaterialCards.h"
#include "export/abaqus/deck/StepCards.h"
#include "export/abaqus/model/GravityFlag.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"
#include "win/TextStream.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kvq::abaqus {

namespace {

constexpr int kModeCountParameter = 308;
constexpr int kPushoverKind = 1;
constexpr int kImplicitKind = 2;
constexpr int kImplicitThenExplicitKind = 3;
constexpr int kExplicitKind = 4;
constexpr int kPushoverIncrements = 200;
constexpr double kGravityPerMillimetre = 10000;  // 10 m/s² in mm/s²
constexpr double kMillimetresPerMetre = 1000;

// Calls visit(node, component index, value) for each component of the table's loads that the
// nodal load block writes: nodes of the model, values the factor does not make negligible.
template <class Visit>
void ForEachWrittenNodeLoad(const DataModel& model, const DataModel::NodeTable<DmNodeLoad>& loads, float factor,
                            Visit visit) {
  ForEachDefinedNode(model, loads, [&](int node, const DmNodeLoad& load) {
    for (std::size_t i = 0; i < load.components.size() && i < 6; ++i)
      if (deck::IsWrittenLoad(load.components[i], factor)) visit(node, static_cast<int>(i), load.components[i]);
  });
}

// Nodal loads of one table, node by node: forces scaled by F, moments (kN·m) by F·L·1000, all by
// the factor.
void WriteNodeLoads(TextStream& out, const DataModel& model, const DataModel::NodeTable<DmNodeLoad>& loads,
                    float factor, double F, double L, bool liveSets) {
  // " %d,%d,%.3f" (" LL%d,..." naming the live-load node sets) put together without a format.
  CardLine line(out);
  const std::string_view head = liveSets ? " LL" : " ";
  ForEachWrittenNodeLoad(model, loads, factor, [&](int node, int i, float value) {
    const float scale = static_cast<float>(deck::NodeLoadUnit(i, L, F));
    const float written = value * scale * factor;
    line.Put(head).Id(node).Put(',').Id(i + 1).Put(',').Fixed(static_cast<double>(written), 3).Put('\n').Write();
  });
}

// Whether the table has a load the nodal load block writes: it stops at the first one, looking up
// the nodes of the loads before it, where the block walks the whole node table.
bool WritesNodeLoads(const DataModel& model, const DataModel::NodeTable<DmNodeLoad>& loads, float factor) {
  return std::any_of(loads.begin(), loads.end(), [&](const auto& entry) {
    const auto& components = entry.second.components;
    const auto written = components.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(components.size(), 6));
    return model.m_mapNode.contains(entry.first) &&
           std::any_of(components.begin(), written, [&](float value) { return deck::IsWrittenLoad(value, factor); });
  });
}

void WriteDamageOutputs(TextStream& out, const DataModel& model, const AbaqusInpWriter& writer) {
  if (!model.m_mapWallShellGroup.empty())
    out.Print(L"*Element Output,Elset=WallElemOutputs\nSF,NFORC,DAMAGEC, DAMAGET\n");
  if (!model.m_mapWallSteelShellGroup.empty()) out.Print(L"*Element Output,Elset=StlWallElemOutputs\nS, PE\n");
  if (deck::HasSlabSets(writer)) out.Print(L"*Element Output,Elset=SlabElemOutputs\nDAMAGEC, DAMAGET\n");
  if (!model.m_mapSection.empty())
    out.Print(L"*Element Output,Elset=BarElemOutputs\n%s\n",
              deck::HasBarUserMaterial(model) ? L"SF,NFORC,SDV6, SDV7,PE" : L"SF,NFORC,PE");
}

void WriteFieldOutputHead(TextStream& out) {
  out.Print(L"*OUTPUT, FIELD,TIME INTERVAL=1.0E-8\n*Node Output, Nset=allnode\nU\n");
}

// The lowest-numbered node on the top floor; 0 when that floor has none.
int TopFloorNode(const DataModel& model) {
  for (const auto& [id, node] : model.m_mapNode)
    if (node.floor == model.m_nFloorCount) return id;
  return 0;
}

}  // namespace

void AbaqusInpWriter::WriteFrequencyStep(TextStream& out, DataModel& model) {
  const int modes = kvqGetPvel(kModeCountParameter)->Int();
  // ABAQUS refuses a frequency step of no modes; the driver tells the engineer the count is not set.
  if (modes < 1) return;
  out.Print(model.m_bGeomNonlinear != 0 ? L"*STEP,NAME = FREQUENCY, PERTURBATION,Nlgeom=yes\n"
                                        : L"*STEP,NAME = FREQUENCY, PERTURBATION\n");
  out.Print(L"Frequency extraction of the first %d modes\n*FREQUENCY\n%d\n*MODAL FILE\n*END STEP\n", modes, modes);
}

void AbaqusInpWriter::WriteStaticStep(TextStream& out, DataModel& model) {
  const int kind = model.m_nAnalysisKind;
  if (kind == 0 || kind == kImplicitKind)
    out.Print(model.m_bGeomNonlinear != 0 ? L"*STEP,Name=Static Load, inc=10000, Nlgeom=yes\n"
                                          : L"*STEP,Name=Static Load, inc=10000\n");
  else if (kind == kExplicitKind)
    out.Print(L"*STEP, name=Static Load\n");
  else
    out.Print(L"*STEP, name=Static Load, inc=10000\n");
  out.Print(L"Dead and Live\n");
  if (kind == kExplicitKind)
    out.Print(L"*DYNAMIC, EXPLICIT\n,0.02\n");
  else
    out.Print(L"*STATIC\n1.0E-8,1.0E-6\n*Controls, parameters=field\n0.05\n");
  if (IsAbaqusGravEnabled()) {
    out.Print(L"*DLOAD\n ,GRAV,%g,0,0,-1\n", kGravityPerMillimetre * m_dLengthFactor);
    return;
  }
  out.Print(L"**%.3f x DL**\n", static_cast<double>(model.m_fDeadFactor));
  if (model.m_nBeamLoadMode == 0) {
    out.Print(L"*Cload\n");
    WriteNodeLoads(out, model, model.m_mapNodeLoadDead, model.m_fDeadFactor, m_dForceFactor, m_dLengthFactor, false);
    return;
  }
  // Line loads are N/m with their factors applied, gravity loads acting downward: written in the
  // deck's force per length along global Z, which points up.
  const double perLength = m_dForceFactor / (kMillimetresPerMetre * m_dLengthFactor);
  out.Print(L"*Dload\n");
  for (const auto* table : NamedBarTables(model))
    for (const auto& [setName, bars] : *table)
      if (const auto load = SetLineLoad(model, bars))
        out.Print(L"%s,pz,%f\n", DeckSetName(setName).GetString(), -*load * perLength);
  // The dead loads no bar carries (the nodes' own loads, the wall loads a load beam leaves to the
  // wall's ends) stay nodal loads.
  if (!WritesNodeLoads(model, model.m_mapNodeLoadDead, model.m_fDeadFactor)) return;
  out.Print(L"*Cload\n");
  WriteNodeLoads(out, model, model.m_mapNodeLoadDead, model.m_fDeadFactor, m_dForceFactor, m_dLengthFactor, false);
}

void AbaqusInpWriter::WriteLiveLoadAndOutputs(TextStream& out, DataModel& model) {
  const int kind = model.m_nAnalysisKind;
  if (!IsAbaqusGravEnabled()) {
    out.Print(L"**%.3f x LL**\n*Cload\n", static_cast<double>(model.m_fLiveFactor));
    WriteNodeLoads(out, model, model.m_mapNodeLoadLive, model.m_fLiveFactor, m_dForceFactor, m_dLengthFactor,
                   model.m_bConstructSeq != 0);
  }
  WriteFieldOutputHead(out);
  if (kind == kImplicitThenExplicitKind && model.m_bInitStepElastic == 0) {
    WriteDamageOutputs(out, model, *this);
  } else {
    if (!model.m_mapWallShellGroup.empty()) out.Print(L"*Element Output,Elset=WallElemOutputs\nSF,NFORC\n");
    if (!model.m_mapSection.empty()) out.Print(L"*Element Output,Elset=BarElemOutputs\nSF,NFORC\n");
  }
  if (kind != kExplicitKind && HasBaseNodeSet(model))
    out.Print(L"*Node Print, Nset=%s, Totals=yes\nRF\n", kBaseNodeSet);
  if (kind == kImplicitThenExplicitKind) out.Print(L"*RESTART, WRITE, FREQUENCY=1,OVERLAY\n");
  out.Print(L"*End Step\n");
}

void AbaqusInpWriter::WritePushoverStep(TextStream& out, DataModel& model) {
  out.Print(L"**Pushover Load case\n*STEP, name=Push Load, inc=%d\nPush\n*Static, riks\n", kPushoverIncrements);
  // The step ends when the top floor's first node has moved 0.2 along X.
  const int top = TopFloorNode(model);
  if (top != 0) {
    out.Print(L"0.001, 1., 1e-06, 0.01, 5.0, %d, 1, 0.2\n", top);
  } else {
    LogWarning(LoadResString(kStrAbaqusPushoverWithoutTopNode).GetString(), model.m_nFloorCount);
    out.Print(L"0.001, 1., 1e-06, 0.01, 5.0\n");
  }
  out.Print(L"*Dload\n, GRAV, %.1f, 1., 0., 0.\n", kGravityPerMillimetre * m_dLengthFactor);
  WriteFieldOutputHead(out);
  WriteDamageOutputs(out, model, *this);
  out.Print(L"*End Step\n");
}

void AbaqusInpWriter::WriteOutputElsets(TextStream& out, DataModel& model) {
  if (model.m_nBeamLoadMode == 0) {
    out.Print(L"*Elset,Elset=BarElemOutputs\n");
    for (const auto& [key, section] : model.m_mapSection) out.Print(L"%s\n", section.elementSet.GetString());
    if (model.m_nHiddenColumnRebar == 0) {
      for (const CString& name : m_vecRebarElset) out.Print(L"%s\n", name.GetString());
    } else {
      for (const auto& entry : m_mapTrussElemIds) out.Print(L"%s\n", entry.first.GetString());
      for (const auto& entry : m_mapRebarTrussSet) out.Print(L"%s\n", entry.first.GetString());
    }
  } else if (!model.m_mapSectionSetGroup.empty()) {
    out.Print(L"*Elset,Elset=BarElemOutputs\n");
    for (const auto& entry : model.m_mapSectionSetGroup) out.Print(L"%s\n", DeckSetName(entry.first).GetString());
  }
  if (!model.m_mapWallShellGroup.empty()) {
    out.Print(L"*Elset,Elset=WallElemOutputs\n");
    for (const auto& entry : model.m_mapWallShellGroup) out.Print(L"%s\n", entry.first.GetString());
  }
  if (deck::HasSlabSets(*this)) {
    out.Print(L"*Elset,Elset=SlabElemOutputs\n");
    DataModel::TextMap<int> names;
    for (const auto& entry : m_mapSlabQuadSet) names.emplace(entry.first, 1);
    for (const auto& entry : m_mapSlabTriSet) names.emplace(entry.first, 1);
    for (const auto& entry : names) out.Print(L"Slab%s\n", entry.first.GetString());
  }
}

}  // namespace kvq::abaqus
