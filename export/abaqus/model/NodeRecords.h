#pragma once
// The node records of the ABAQUS export model: nodes, their loads, connectors, node links and
// couplings.
#include "export/common/RecordPart.h"
#include "mfc/CString.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kvq::abaqus {

using kvq::exporter::RecordPart;

struct DmNode {
  int id = 0;
  int floor = 0;
  int tower = 0;
  int floorNode = 0;  // non-zero: the node belongs to its floor's node set
  double x = 0;
  double y = 0;
  double z = 0;
  float mass = 0;
  float analysisValue = 0;  // copied from the analysis node
  int massControl = 0;      // copied from the analysis node; negative: no mass
  int partner = 0;
  // Ux, Uy, Uz, Rx, Ry, Rz; empty without springs (held for the nodes with support springs only).
  RecordPart<std::vector<double>> springs;
  std::uint8_t linkFlag = 0;     // link kind 3
  std::uint8_t slabInterior = 0;  // 0 puts the node into the set of nodes outside slab interiors
  bool operator==(const DmNode&) const = default;
};

// The accumulated load of one node in one table: FX, FY, FZ, MX, MY, MZ.
struct DmNodeLoad {
  int loadCase = 0;
  int node = 0;
  std::array<float, 6> components{};
  bool operator==(const DmNodeLoad&) const = default;
};

struct DmConnector {
  CString name;  // the orientation text
  int number = 0;
  int node = 0;
  int partner = 0;
  std::array<int, 6> dofs{};  // 1 = tied
  int elasticKind = 0;        // 0 rigid
  std::array<double, 6> values{};  // the factors of a rigid link or the stiffness per DOF
  int stageOrFloor = 0;
  bool operator==(const DmConnector&) const = default;
};

struct DmNodeLink {
  int linkKind = 0;
  int floor = 0;
  int angle = 0;  // whole degrees
  std::array<int, 6> dofs{};
  // Per DOF: the linear stiffness, a second table, the effective stiffness, the yield value, the
  // post-yield ratio and two further tables, as the analysis link properties give them.
  std::array<std::array<float, 6>, 7> values{};
  int nodeI = 0;
  int nodeJ = 0;
  int stageOrFloor = 0;
  CString orientation;
  int number = 0;
  std::array<double, 3> reference{};
  bool operator==(const DmNodeLink&) const = default;
};

struct DmNodeCoupling {
  int master = 0;
  int slave = 0;
  std::vector<double> dofs;  // -1 rigid, else a spring stiffness or 0
  bool operator==(const DmNodeCoupling&) const = default;
};

}  // namespace kvq::abaqus
