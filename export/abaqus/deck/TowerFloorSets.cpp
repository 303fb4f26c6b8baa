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

// Appends "%d," for each id, a line end after every 15th; the text holds no line end at its end.
void AppendIdLines(std::string& text, const std::vector<int>& ids) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    AppendId(text, ids[i]);
    text += ',';
    if ((i + 1) % kIdsPerLine == 0 && i + 1 < ids.size()) text += '\n';
  }
}

void IdLinesAsText(const std::vector<int>& ids, CString& text) {
  std::string bytes;
  AppendIdLines(bytes, ids);
  text = CString(std::wstring(bytes.begin(), bytes.end()));
}

// Id lists by tower floor. Neighbouring entries mostly share their floor: while (tower, floor)
// stays the same, the list of the entry before is taken without a look-up.
class TowerFloorLists {
 public:
  void Add(int tower, int floor, int id) {
    const TowerFloor key{tower, floor};
    if (last_ == nullptr || key != lastKey_) {
      last_ = &lists_[key];
      lastKey_ = key;
    }
    last_->push_back(id);
  }
  Groups& Lists() { return lists_; }

 private:
  Groups lists_;
  TowerFloor lastKey_;
  std::vector<int>* last_ = nullptr;
};

}  // namespace

void WriteIdSet(TextStream& out, std::vector<int>& ids) {
  if (!std::is_sorted(ids.begin(), ids.end())) std::sort(ids.begin(), ids.end());
  WriteIdRows(out, ids, true);
  if (ids.empty()) out.WriteAscii("\n");
}

void FormatIdList(std::vector<int>& ids, CString& text) {
  std::sort(ids.begin(), ids.end());
  IdLinesAsText(ids, text);
}

void FormatIdListInOrder(const std::vector<int>& ids, CString& text) { IdLinesAsText(ids, text); }

void AbaqusInpWriter::WriteTowerFloorSets(TextStream& out, DataModel& model) {
  TowerFloorLists elements;
  for (const auto& [id, bar] : model.m_mapBarElem) elements.Add(bar.tower, bar.floor, id);
  for (const auto& [id, shell] : model.m_mapWallShellElem) elements.Add(shell.tower, shell.floor, id);

  if (!model.m_mapWallSteelShellGroup.empty()) {
    out.Print(L"*ELSET,ELSET= StlWallElemOutputs\n");
    for (const auto& entry : model.m_mapWallSteelShellGroup) out.Print(L"%s\n", entry.first.GetString());
  }
  for (auto& [key, ids] : elements.Lists()) {
    out.Print(L"*ELSET,ELSET=ETOWER%dFLOOR%d\n", key.first, key.second);
    WriteIdSet(out, ids);
  }

  // One walk over the nodes for both of their lists.
  TowerFloorLists nodes;
  std::vector<int> outside;  // nodes outside slab interiors
  for (const auto& [id, node] : model.m_mapNode) {
    if (node.floorNode != 0) nodes.Add(node.tower, node.floor, id);
    if (node.slabInterior == 0) outside.push_back(id);
  }
  m_strElsetList.Empty();
  m_strNsetList.Empty();
  m_strCutList.Empty();
  CString item;
  for (auto& [key, ids] : nodes.Lists()) {
    const auto [tower, floor] = key;
    out.Print(L"*Nset, Nset=TOWER%dFLOOR%d\n", tower, floor);
    WriteIdSet(out, ids);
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
  WriteIdRows(out, outside, false);

  m_strElsetList.TrimRight(L' ');
  m_strNsetList.TrimRight(L' ');
  m_strCutList.TrimRight(L' ');
}

}  // namespace kvq::abaqus
