// The boundary part file's sets and couplings: the base node set, the boundary block, one
// kinematic coupling per rigid floor; and the two tables the elasto-plastic solver reads from its
// data file.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/BoundaryCards.h"
#include "export/abaqus/deck/CardText.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"
#include "win/TextStream.h"

#include <set>

namespace kvq::abaqus {

namespace {

constexpr int kDofs = 6;

// The wall-column key "WC%d+%d" of a set name "WC%d+%d+%s+%d": the name up to the "+" before its
// second-to-last one; empty for a name with fewer than two "+".
CString WallColumnKey(const CString& name) {
  // For "WC3+1+A+2" the first cut leaves "WC3+1+A" and the second "WC3+1", which is the key form
  // looked up in m_mapWallColumnSet and m_mapWallSetIndex.
  const int last = name.ReverseFind(L'+');
  if (last < 0) return CString();
  const CString head = name.Left(last);
  const int cut = head.ReverseFind(L'+');
  return cut < 0 ? CString() : head.Left(cut);
}

bool IsWallCorner(const DataModel& model, int node) {
  for (const auto& [wall, corners] : model.m_mapWallCorners)
    for (const int corner : corners)
      if (corner == node) return true;
  return false;
}

}  // namespace

bool HasBaseNodeSet(const DataModel& model) { return !model.m_mapFixedNode.empty(); }

// The keyword is written only when at least one data line follows it. The base set is named here
// under the same HasBaseNodeSet test that guards its definition in WriteRigidFloorCouplings, so
// the two must stay in step.
void WriteBoundaryBlock(TextStream& out, const DataModel& model) {
  if (!HasBaseNodeSet(model) && model.m_mapRigidFloor.empty()) return;
  out.Print(L"*Boundary\n");
  if (HasBaseNodeSet(model))
    for (int dof = 1; dof <= kDofs; ++dof) out.Print(L"%s, %d, %d\n", kBaseNodeSet, dof, dof);
  // Node, first freedom, last freedom: 3 to 5 are held at the master, while 1, 2 and 6 stay free
  // for the floor's in-plane motion.
  for (const auto& [master, slaves] : model.m_mapRigidFloor) out.Print(L"%d, 3,5\n", master);
}

// Defines the node set that WriteBoundaryBlock refers to; the floor couplings themselves come from
// WriteInPlaneRigidCouplings.
void AbaqusInpWriter::WriteRigidFloorCouplings(TextStream& out, DataModel& model) {
  if (!HasBaseNodeSet(model)) {
    LogWarning(LoadResString(kStrAbaqusNoBaseNodes).GetString());
    return;
  }
  std::vector<int> ids;
  ids.reserve(model.m_mapFixedNode.size());
  for (const auto& [node, flag] : model.m_mapFixedNode) ids.push_back(node);
  out.Print(L"*NSET, NSET=%s\n", kBaseNodeSet);
  PrintIdRows(out, ids);
}

void AbaqusInpWriter::WriteInPlaneRigidCouplings(TextStream& out, DataModel& model) {
  for (const auto& [m, slaves] : model.m_mapRigidFloor) {
    if (slaves.empty()) {
      LogWarning(LoadResString(kStrAbaqusRigidFloorWithoutSlaves).GetString(), m);
      continue;
    }
    // Node set, surface and coupling share one name, unique because the master's number is the map
    // key.
    out.Print(L"*NSET, NSET=RIG%d\n", m);
    PrintIdRows(out, slaves);
    out.Print(L"*SURFACE, TYPE=NODE, NAME=RIG%d\nRIG%d, 1.\n", m, m);
    out.Print(L"*Coupling, Constraint name=RIG%d, Ref Node=%d, Surface=RIG%d\n*Kinematic\n", m, m, m);
    // Ties the slaves to the master in 1, 2 and 6, the complement of the freedoms
    // WriteBoundaryBlock restrains.
    out.Print(L"1, 1\n2, 2\n6, 6\n");
  }
}

void AbaqusInpWriter::WriteNonConformConstraints(TextStream& out, const DataModel& model) const {
  out.Print(L"NonConform Nodes Constraint\n");
  // Collected before printing, because the count goes ahead of the rows.
  std::map<int, std::pair<int, int>> ties;
  std::set<int> visited;
  for (const auto& [unionName, parts] : model.m_mapNameParts) {
    for (const CString& part : parts) {
      const CString key = WallColumnKey(part);
      const auto quad = model.m_mapWallColumnSet.find(key);
      if (quad == model.m_mapWallColumnSet.end()) continue;
      const auto wall = model.m_mapWallSetIndex.find(key);
      for (std::size_t j = 0; j < quad->second.size(); ++j) {
        const int h = quad->second[j];
        // The order of the tests matters: the insert marks a node as decided at its first
        // appearance, even if the lookups below then find no wall, and the scan over all walls
        // runs at most once per node.
        if (model.m_mapFixedNode.contains(h) || !visited.insert(h).second || IsWallCorner(model, h)) continue;
        if (wall == model.m_mapWallSetIndex.end()) continue;
        const auto corners = model.m_mapWallCorners.find(wall->second);
        if (corners == model.m_mapWallCorners.end() || corners->second.size() < 4) continue;
        const auto& q = corners->second;
        // Positions 0 and 1 take the first corner pair, later ones the second: with nodes
        // 11,12,13,14 and corners 1,2,3,4, node 12 gets 1,2 and node 13 gets 3,4.
        ties[h] = j > 1 ? std::pair{q[2], q[3]} : std::pair{q[0], q[1]};
      }
    }
  }
  out.Print(L"%d\n", static_cast<int>(ties.size()));
  for (const auto& [h, ab] : ties) out.Print(L"%d,%d,%d\n", h, ab.first, ab.second);
}

void AbaqusInpWriter::WriteRoomSlabInf(TextStream& out, const DataModel& model) const {
  out.Print(L"RoomSlabInf\n");
  for (const auto& [slab, shells] : model.m_mapSlabShellIds) {
    // The slab's record is found through its first shell; without shells or a record the slab is
    // still listed, with a count of 0 and no node line.
    const auto record = shells.empty() ? model.m_mapSlab.end() : model.m_mapSlab.find(shells.front());
    const std::vector<int> none;
    const auto& nodes = record == model.m_mapSlab.end() ? none : record->second.nodes;
    out.Print(L"Slab%d,%d\n", slab, static_cast<int>(nodes.size()));
    if (nodes.empty()) continue;
    for (std::size_t i = 0; i < nodes.size(); ++i) out.Print(i + 1 < nodes.size() ? L"%d," : L"%d\n", nodes[i]);
  }
}

}  // namespace kvq::abaqus
