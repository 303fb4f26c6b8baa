// Node constraints and elastic links of the calculation data file: supports with their restrained
// degrees of freedom, nodes restrained by a record or tied to a wall node, then the coupling springs
// between a node and its partner and the linear springs between two nodes.
#include "output/feadat/FeaWriter.h"
#include "model/DataStore.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/SSStdioFile.h"

#include <algorithm>
#include <cmath>
#include <set>

using kvq::output::RecordWriter;

namespace {

// A node restraint record: [0] the partner node, [2 + k] the flag of degree of freedom k.
int Flag(const kvq::model::NodeConstraint& record, std::size_t dof) { return record[2 + dof]; }

// The restraint bytes of a support node (kinds 1, 3 and 4): a basement node is held laterally and
// about z; another support is fixed, or restrained as its record says except where a spring acts;
// a prescribed displacement frees its degree of freedom.
void UpdateSupportRestraints(CPJD& node, const kvq::model::NodeConstraint* record, const kvq::model::DofValues* springs,
                             const kvq::model::DofValues* prescribed) {
  auto& bytes = node.restraints;
  if (node.kind == kBasementNode) {
    bytes = {1, 1, 0, 0, 0, 1};
  } else if (!record) {
    bytes.fill(1);
  } else {
    for (std::size_t k = 0; k < 6; ++k)
      if (!springs || std::fabs((*springs)[k]) < 0.001) bytes[k] = static_cast<std::uint8_t>(Flag(*record, k));
  }
  if (prescribed)
    for (std::size_t k = 0; k < 6; ++k)
      if (static_cast<int>((*prescribed)[k] - 0.001) != -9999) bytes[k] = 0;
}

bool IsSupport(const CPJD& node) {
  return node.kind == kSupportNode || node.kind == kWallBottomSupportNode || node.kind == kBasementNode;
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, int key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaConstraints() {
  RecordWriter out(*outFile);
  out.Keyword("*CONSTRAINT");
  const std::set<int> fixedInStiffnessFile =
      writingStiffFile ? kvq::output::StiffnessFileFixedNodes(*data) : std::set<int>();

  kvq::output::WrittenNodeNumbers number(*this, L"*CONSTRAINT");
  kvq::output::AscendingLookup records(data->nodeConstraints);
  kvq::output::AscendingLookup couplings(data->nodeCouplings);
  for (auto& entry : data->nodes) {
    kvq::output::PrefetchFollowing(&entry);
    auto& [id, node] = entry;
    const auto* record = records.Find(id);
    const auto* coupling = couplings.Find(id);
    if (!IsSupport(node)) {
      if (record) {
        const auto& flags = record->second;
        const bool restrained = std::any_of(flags.begin() + 2, flags.end(), [](int flag) { return flag == 1; });
        if (restrained)
          out.Line("%d\tR=%d,%d,%d,%d,%d,%d M=%d G=%s", id, flags[2], flags[3], flags[4], flags[5], flags[6], flags[7],
                   flags[0], "0");
      } else if (coupling && coupling->second.flags == 0) {
        const int node = number(id);
        out.Line("%d\tR=1,1,1,1,1,1 M=%d G=%s", node, number(coupling->second.partnerNode), "0");
      }
      continue;
    }
    UpdateSupportRestraints(node, record ? &record->second : nullptr, Find(data->nodeSprings, id),
                            Find(data->nodeDofValues, id));
    if (fixedInStiffnessFile.count(id)) {
      out.Line("%d\tR=1,1,1,1,1,1 T=1 G=%s", number(id), "0");
    } else {
      const auto& r = node.restraints;
      out.Line("%d\tR=%d,%d,%d,%d,%d,%d T=%d G=%s", number(id), r[0], r[1], r[2], r[3], r[4], r[5],
               node.kind == kSupportNode ? 1 : 0, "0");
    }
  }

  // Elastic links, numbered from 1 over both kinds.
  int link = 0;
  const auto startLink = [&] {
    if (link++ == 0) out.Keyword("*ELASTICLINK");
  };
  for (const auto& [id, springs] : data->nodeSprings) {
    const CPJD* node = data->FindNode(id);
    const auto* record = Find(data->nodeConstraints, id);
    if (!node || !record || (*record)[0] <= 0) continue;
    startLink();
    const int partnerId = (*record)[0];
    const CPJD* partner = data->FindNode(partnerId);
    std::array<double, 6> k{};
    for (std::size_t dof = 0; dof < 6; ++dof) k[dof] = Flag(*record, dof) != 0 ? 0.0 : springs[dof];
    out.Line("%d\tT=COUPLE N=%d,%d K=%g,%g,%g,%g,%g,%g G=C%d L=%d TWR=%d", link, id, partnerId, k[0], k[1], k[2], k[3],
             k[4], k[5], std::max(node->constructionStage, partner ? partner->constructionStage : 0), node->floor,
             node->tower);
    numbering.ElasticLinkMap[link] = id;
  }
  for (const auto& [id, spring] : data->elasticLinks) {
    startLink();
    const CPJD* second = data->FindNode(spring.secondNode);
    const CPJD none;
    const CPJD& at = second ? *second : none;
    out.Line("%d T=LINEAR N=%d,%d DIR=%g,%g,%g K=0,%g,0,0,0,0 SHEAR=0 G=C%d L=%d TWR=%d", link, spring.secondNode,
             spring.firstNode, spring.direction[0], spring.direction[1], spring.direction[2], spring.stiffness,
             at.constructionStage, at.floor, at.tower);
  }
}
