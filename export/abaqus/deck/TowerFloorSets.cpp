// The sets of the post-processing scripts: elements per tower floor, the floor nodes of each tower
// floor, the nodes outside slab interiors, and the three set lists of the run description.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/CardText.h"

#include "win/TextStream.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace kvq::abaqus {

namespace {

constexpr int kIdsPerLine = 15;
using TowerFloor = std::pair<int, int>;  // (tower, floor), tower first
using Groups = std::map<TowerFloor, std::vector<int>>;

// Appends "%d," for each id, a line end after every 15th; the text holds no line end at its end
// unless the count is a multiple of 15 (when lineEndAfterLast) .
void AppendIdLines(std::string& text, const std::vector<int>& ids, bool lineEndAfterLast) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    AppendId(text, ids[i]);
    text += ',';
    const bool lineFull = (i + 1) % kIdsPerLine == 0;
    if (lineFull && (lineEndAfterLast || i + 1 < ids.size())) text += '\n';
  }
}

void IdLinesAsText(const std::vector<int>& ids, CString& text) {
  std::string bytes;
  AppendIdLines(bytes, ids, false);
  text = CString(std::wstring(bytes.begin(), bytes.end()));
}

}  // namespace

void FormatIdList(std::vector<int>& ids, std::string& text) {
  std::sort(ids.begin(), ids.end());
  text.clear();
  AppendIdLines(text, ids, false);
}

void FormatIdList(std::vector<int>& ids, CString& text) {
  std::sort(ids.begin(), ids.end());
  IdLinesAsText(ids, text);
}

void FormatIdListInOrder(const std::vector<int>& ids, CString& text) { IdLinesAsText(ids, text); }

void AbaqusInpWriter::WriteTowerFloorSets(TextStream& out, DataModel& model) {
  Groups elements;
  for (const auto& [id, bar] : model.m_mapBarElem) elements[{bar.tower, bar.floor}].push_back(id);
  for (const auto& [id, shell] : model.m_mapWallShellElem) elements[{shell.tower, shell.floor}].push_back(id);

  if (!model.m_mapWallSteelShellGroup.empty()) {
    out.Print(L"*ELSET,ELSET= StlWallElemOutputs\n");
    for (const auto& entry : model.m_mapWallSteelShellGroup) out.Print(L"%s\n", entry.first.GetString());
  }
  std::string text;
  for (auto& [key, ids] : elements) {
    FormatIdList(ids, text);
    text += '\n';
    out.Print(L"*ELSET,ELSET=ETOWER%dFLOOR%d\n", key.first, key.second);
    out.WriteAscii(text);
  }

  // One walk over the nodes for both of their lists.
  Groups nodes;
  std::vector<int> outside;  // nodes outside slab interiors
  for (const auto& [id, node] : model.m_mapNode) {
    if (node.floorNode != 0) nodes[{node.tower, node.floor}].push_back(id);
    if (node.slabInterior == 0) outside.push_back(id);
  }
  m_strElsetList.Empty();
  m_strNsetList.Empty();
  m_strCutList.Empty();
  CString item;
  for (auto& [key, ids] : nodes) {
    const auto [tower, floor] = key;
    FormatIdList(ids, text);
    text += '\n';
    out.Print(L"*Nset, Nset=TOWER%dFLOOR%d\n", tower, floor);
    out.WriteAscii(text);
    item.Format(L"PART-1-1.ETOWER%dFLOOR%d ", tower, floor);
    m_strElsetList += item;
    const DataModel::IntPair below = model.m_mapFloorTower[{floor, tower}];
    if (below.first != 0 && below.second != 0)
      item.Format(L"PART-1-1.TOWER%dFLOOR%d ", below.second, below.first);
    else
      item = L"PART-1-1.BASENODESET ";
    m_strNsetList += item;
    item.Format(L"TOWER%dFLOOR%d ", tower, floor);
    m_strCutList += item;
  }

  out.Print(L"*Nset, Nset=AllButSlabInNodes\n");
  text.clear();
  AppendIdLines(text, outside, true);
  out.WriteAscii(text);

  m_strElsetList.TrimRight(L' ');
  m_strNsetList.TrimRight(L' ');
  m_strCutList.TrimRight(L' ');
}

}  // namespace kvq::abaqus
