// The construction sequence of the loads deck: every element removed, then one step per stage
// adding its elements and the dead loads of the nodes it brings; and the element sets of the stages.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/MaterialCards.h"
#include "export/abaqus/deck/StepCards.h"
#include "win/TextStream.h"

#include <set>
#include <vector>

namespace kvq::abaqus {

namespace {

constexpr int kExplicitImportKind = 3;

// Calls visit(element number, stage, nodes) for every element of the sequence, in the order bars,
// rigid links, the rebar writer's elements, wall shells, slab shells (rebar elements bring no
// nodes).
template <class Visit>
void ForEachStagedElement(const DataModel& model, const AbaqusInpWriter& writer, Visit visit) {
  for (const auto& [id, bar] : model.m_mapBarElem) visit(bar.number, bar.stage, std::vector<int>{bar.nodeI, bar.nodeJ});
  for (const auto& [id, link] : model.m_mapRigidLink)
    visit(link.number, link.stageOrFloor, std::vector<int>{link.node, link.partner});
  for (const auto& [number, stage] : writer.m_mapElemStage) visit(number, stage, std::vector<int>{});
  for (const auto& [id, shell] : model.m_mapWallShellElem) visit(shell.id, shell.stage, shell.nodes);
  for (const auto& [id, slab] : model.m_mapSlab) visit(slab.elementId, slab.stage, slab.nodes);
}

// The nodes of a stage's elements that no earlier stage brought; they join the loaded nodes.
std::set<int> NewNodesOfStage(const DataModel& model, const AbaqusInpWriter& writer, int stage,
                              std::set<int>& loaded) {
  std::set<int> fresh;
  ForEachStagedElement(model, writer, [&](int, int elementStage, const std::vector<int>& nodes) {
    if (elementStage != stage) return;
    for (const int node : nodes)
      if (loaded.insert(node).second) fresh.insert(node);
  });
  return fresh;
}

// The dead loads of the nodes, node by node, computed in single precision.
void WriteStageLoads(TextStream& out, const DataModel& model, const std::set<int>& nodes, double lengthFactor,
                     double forceFactor) {
  const float factor = model.m_fDeadFactor;
  for (const int node : nodes) {
    const auto load = model.m_mapNodeLoadDead.find(node);
    if (load == model.m_mapNodeLoadDead.end()) continue;
    const auto& components = load->second.components;
    for (std::size_t c = 0; c < components.size() && c < 6; ++c) {
      if (!deck::IsWrittenLoad(components[c], factor)) continue;
      const auto unit = static_cast<float>(deck::NodeLoadUnit(static_cast<int>(c), lengthFactor, forceFactor));
      const float value = components[c] * unit * factor;
      out.Print(L" %d,%d,%.3f\n", node, static_cast<int>(c) + 1, static_cast<double>(value));
    }
  }
}

void WriteStageOutputs(TextStream& out, const DataModel& model, const AbaqusInpWriter& writer) {
  out.Print(L"*OUTPUT, FIELD,TIME INTERVAL=1.0E-8\n*Node Output, Nset=allnode\nU\n");
  const bool withWalls = !model.m_mapWallShellGroup.empty();
  const bool withBars = !model.m_mapSection.empty();
  if (model.m_nAnalysisKind == kExplicitImportKind && model.m_bInitStepElastic == 0) {
    if (withWalls) deck::WriteElementOutput(out, L"WallElemOutputs", L"SF,NFORC,DAMAGEC, DAMAGET");
    if (deck::HasSlabSets(writer)) deck::WriteElementOutput(out, L"SlabElemOutputs", L"DAMAGEC, DAMAGET");
    if (withBars)
      deck::WriteElementOutput(out, L"BarElemOutputs",
                               deck::HasBarUserMaterial(model) ? L"SF,NFORC,SDV6,SDV7" : L"SF,NFORC");
  } else {
    if (withWalls) deck::WriteElementOutput(out, L"WallElemOutputs", L"SF,NFORC");
    if (withBars) deck::WriteElementOutput(out, L"BarElemOutputs", L"SF,NFORC");
  }
  out.Print(L"*END STEP\n");
}

}  // namespace

void AbaqusInpWriter::WriteConstructionStages(TextStream& out, DataModel& model) {
  const bool nonlinear = model.m_bGeomNonlinear != 0;
  out.Print(nonlinear ? L"*STEP,NAME=REMOVEALL,Inc=10000,Nlgeom=yes\n" : L"*STEP,NAME=REMOVEALL\n");
  out.Print(L"*STATIC\n1.0E-8,1.0E-6\n*MODEL CHANGE, REMOVE\nALL\n*END STEP\n");
  std::set<int> loaded;
  int position = 0;
  for (const auto& [stage, present] : model.m_mapConstructStage) {
    ++position;
    out.Print(nonlinear ? L"*STEP,NAME=ADD%d,Inc=10000,Nlgeom=yes\n" : L"*STEP,NAME=ADD%d\n", position);
    out.Print(L"*STATIC\n1.0E-8,1.0E-6\n*MODEL CHANGE, ADD\nADD%d\n*CLOAD\n", position);
    WriteStageLoads(out, model, NewNodesOfStage(model, *this, stage, loaded), m_dLengthFactor, m_dForceFactor);
    // The last stage's step stays open: the live loads and the outputs end it.
    if (position < static_cast<int>(model.m_mapConstructStage.size())) WriteStageOutputs(out, model, *this);
  }
}

void AbaqusInpWriter::WriteConstructionGroups(TextStream& out, DataModel& model) {
  std::vector<int> all;
  std::map<int, std::vector<int>> byStage;
  ForEachStagedElement(model, *this, [&](int number, int stage, const std::vector<int>&) {
    all.push_back(number);
    byStage[stage].push_back(number);
  });
  CString ids;
  FormatIdList(all, ids);
  out.Print(L"*ELSET,ELSET=ALL\n%s\n", ids.GetString());
  int position = 0;
  for (const auto& [stage, present] : model.m_mapConstructStage) {
    std::vector<int>& members = byStage[stage];
    FormatIdList(members, ids);
    out.Print(L"*ELSET,ELSET=ADD%d\n%s\n", ++position, ids.GetString());
  }
}

}  // namespace kvq::abaqus
