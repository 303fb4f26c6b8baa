// The nodes part file: every node, the one-node sets of the live loads of a construction sequence,
// one node set per floor and the set of those sets.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/CardText.h"
#include "export/common/CoordinateRounding.h"

#include "win/TextStream.h"

#include <map>

namespace kvq::abaqus {

void AbaqusInpWriter::WriteNodes(TextStream& out, const DataModel& model) const {
  const double factor = m_dLengthFactor;
  out.Print(L"*NODE, nset=allnode\n");
  // "%d,%.3f,%.3f,%.3f" put together without a format to parse: the deck's longest block.
  CardLine line(out);
  for (const auto& [id, node] : model.m_mapNode) {
    line.Id(id);
    for (const double coordinate : {node.x, node.y, node.z}) {
      line.Put(',');
      if (factor >= 1.0) {
        line.Fixed(coordinate * factor, 3);
        continue;
      }
      // In metres a position keeps its tenth of a millimetre: a fourth decimal where it has one.
      const int tenths = exporter::PositionTenths(coordinate);
      line.Fixed(tenths / 10.0 * factor, tenths % 10 == 0 ? 3 : 4);
    }
    line.Put('\n').Write();
  }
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
  for (auto& [floor, ids] : floors) {
    out.Print(L"*Nset, Nset=Floor%d\n", floor);
    WriteIdSet(out, ids);
  }
  out.Print(L"*Nset, Nset=AllFloors\n");
  for (const auto& entry : floors) out.Print(L"Floor%d\n", entry.first);
}

}  // namespace kvq::abaqus
