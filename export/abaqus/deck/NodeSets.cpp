// The nodes part file: every node, the one-node sets of the live loads of a construction sequence,
// one node set per floor and the set of those sets.
#include "export/abaqus/deck/AbaqusInpWriter.h"

#include "win/TextStream.h"

#include <map>

namespace kvq::abaqus {

void AbaqusInpWriter::WriteNodes(TextStream& out, const DataModel& model) const {
  const double factor = m_dLengthFactor;
  out.Print(L"*NODE, nset=allnode\n");
  for (const auto& [id, node] : model.m_mapNode)
    out.Print(L"%d,%.3f,%.3f,%.3f\n", id, node.x * factor, node.y * factor, node.z * factor);
  if (model.m_bConstructSeq == 0 || !(model.m_fLiveFactor > 0)) return;
  // A set may only name nodes the deck defines: a live load on a node the model lacks gets none.
  for (const auto& [key, load] : model.m_mapNodeLoadLive) {
    if (!model.m_mapNode.contains(key)) continue;
    out.Print(L"*NSet, NSet=LL%d\n", key);
    out.Print(L"%d\n", key);
  }
}

void AbaqusInpWriter::WriteFloorNodeSets(TextStream& out, const DataModel& model) const {
  std::map<int, std::vector<int>> floors;
  for (const auto& [id, node] : model.m_mapNode)
    if (node.floorNode != 0) floors[node.floor].push_back(id);
  CString text;
  for (auto& [floor, ids] : floors) {
    out.Print(L"*Nset, Nset=Floor%d\n", floor);
    FormatIdList(ids, text);
    out.Write(text.str());
    out.Write(L"\n");
  }
  out.Print(L"*Nset, Nset=AllFloors\n");
  for (const auto& entry : floors) out.Print(L"Floor%d\n", entry.first);
}

}  // namespace kvq::abaqus
