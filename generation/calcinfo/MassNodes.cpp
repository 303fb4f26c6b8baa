// The mass step: every member lumps its loads onto the gravity and mass totals of its nodes. Beam
// elements go one by one, so that the loads touching a redundant node between two beams of one
// host span reach the span's end nodes. Members marked for local vertical-earthquake analysis
// hand their nodes to the node group G1.
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/calcinfo/RedundantBeamNodes.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/SkinLoads.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

using namespace kvq::gen;

namespace {

constexpr int kSeismicParameter = 604;
constexpr int kStairsParameter = 641;
// Values of parameter 604 under which every element keeps its loads on its own ends; the last
// also collects the nodes of the G1 group.
constexpr int kOwnEndsFirst = 60403;
constexpr int kOwnEndsLast = 60406;
constexpr int kVerticalSeismicNodes = 60406;

bool KeepsOwnEnds(int seismic) { return seismic >= kOwnEndsFirst && seismic <= kOwnEndsLast; }

template <class Record, class Member>
bool MarkedForVerticalSeismic(const Member& member, void (*read)(std::int32_t, Record&)) {
  if (member.hostEntityId == 0) return false;
  Record record;
  read(member.hostEntityId, record);
  return record.verticalSeismic != 0;
}

}  // namespace

void CPProcSS::SetMassNodes() {
  const int seismic = kvq::specdef::IntParameter(kSeismicParameter);
  std::map<int32_t, std::pair<int32_t, int32_t>> redundant;
  if (IntegerDesignKey(L"梁间冗余节点不凝聚质量", L"1") != 0 && !KeepsOwnEnds(seismic))
    redundant = FindRedundantBeamNodes(*data);

  groupG1Nodes.clear();
  const bool collect = kvq::specdef::IntParameter(kSeismicParameter) == kVerticalSeismicNodes;
  const bool lumpMembersWithoutHost = IntegerDesignKey(L"考虑楼梯本身计算", L"1") != 0;

  for (auto& [id, element] : data->beamElements) {
    const CPBE* beam = element.member;
    if (!lumpMembersWithoutHost && (beam == nullptr || beam->HasNoHostEntity())) continue;
    if (const auto atI = redundant.find(element.nodeI); atI != redundant.end())
      element.LumpLoadsToNodes(atI->second.first, atI->second.second);
    else if (const auto atJ = redundant.find(element.nodeJ); atJ != redundant.end())
      element.LumpLoadsToNodes(atJ->second.first, atJ->second.second);
    else
      element.LumpLoadsToEndNodes();
    if (collect && beam != nullptr && MarkedForVerticalSeismic(*beam, &GetSBeam))
      groupG1Nodes.insert({element.nodeI, element.nodeJ});
  }
  for (auto& [id, column] : data->columns) {
    column.AddGravityLoadsToNodes();
    if (collect && MarkedForVerticalSeismic(column, &GetSColumn)) groupG1Nodes.insert({column.NodeI(), column.NodeJ()});
  }
  for (auto& [id, brace] : data->braces) {
    brace.AddGravityLoadsToNodes();
    if (collect && MarkedForVerticalSeismic(brace, &GetSBrace)) groupG1Nodes.insert({brace.NodeI(), brace.NodeJ()});
  }
  for (auto& [id, wall] : data->walls) {
    wall.AddGravityLoadsToNodes();
    if (collect && MarkedForVerticalSeismic(wall, &GetSWall))
      groupG1Nodes.insert({wall.corners[kvq::model::kTopI], wall.corners[kvq::model::kTopJ]});
  }
  if (lumpMembersWithoutHost && kvq::specdef::IntParameter(kStairsParameter) != 0)
    for (auto& [id, slab] : data->slabs) slab.AddGravityLoadsToNodes();
  for (auto& [id, node] : data->nodes) node.AccumulateNodalGravity();
  DistributeSkinLoads(*this);
}
