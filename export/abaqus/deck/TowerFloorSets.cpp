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
// A long list goes out in pieces of about this many bytes, so that a set of the whole building
// needs no text of its size.
constexpr std::size_t kPieceBytes = 16 * 1024;
using TowerFloor = std::pair<int, int>;  // (tower, floor), tower first
using Groups = std::map<TowerFloor, std::vector<int>>;

// Appends "%d," for each id, a line end after every 15th; the text holds no line end at its end
// unless the count is a multiple of 15 (when lineEndAfterLast) . With out given, the text is
// written whenever a line ends with the text at least a piece long.
void AppendIdLines(std::string& text, const std::vector<int>& ids, bool lineEndAfterLast, TextStream* out = nullptr) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    AppendId(text, ids[i]);
    text += ',';
    const bool lineFull = (i + 1) % kIdsPerLine == 0;
    if (lineFull && (lineEndAfterLast || i + 1 < ids.size())) text += '\n';
    if (out != nullptr && lineFull && text.size() >= kPieceBytes) {
      out->WriteAscii(text);
      text.clear();
    }
  }
}

void IdLinesAsText(const std::vector<int>& ids, CString& text) {
  std::string bytes;
  AppendIdLines(bytes, ids, false);
  text = CString(std::wstring(bytes.begin(), bytes.end()));
}

// Writes the ids of a set, ascending, 15 to a line, and a line end after the list.
void WriteSetIds(TextStream& out, std::vector<int>& ids, std::string& text) {
  std::sort(ids.begin(), ids.end());
  text.clear();
  AppendIdLines(text, ids, false, &out);
  text += '\n';
  out.WriteAscii(text);
}

// Adds each entry's id to the list of its tower floor. Neighbouring entries mostly share their
// floor: while (tower, floor) stays the same, the list of the entry before is taken without a
// look-up.
template <class Table>
void GroupByTowerFloor(const Table& table, Groups& groups) {
  TowerFloor previous;
  std::vector<int>* list = nullptr;
  for (const auto& [id, entry] : table) {
    const TowerFloor key{entry.tower, entry.floor};
    if (list == nullptr || key != previous) {
      list = &groups[key];
      previous = key;
    }
    list->push_back(id);
  }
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
  GroupByTowerFloor(model.m_mapBarElem, elements);
  GroupByTowerFloor(model.m_mapWallShellElem, elements);

  if (!model.m_mapWallSteelShellGroup.empty()) {
    out.Print(L"*ELSET,ELSET= StlWallElemOutputs\n");
    for (const auto& entry : model.m_mapWallSteelShellGroup) out.Print(L"%s\n", entry.first.GetString());
  }
  std::string text;
  for (auto& [key, ids] : elements) {
    out.Print(L"*ELSET,ELSET=ETOWER%dFLOOR%d\n", key.first, key.second);
    WriteSetIds(out, ids, text);
  }

  // One walk over the nodes for both of their lists.
  Groups nodes;
  std::vector<int> outside;  // nodes outside slab interiors
  TowerFloor previous;
  std::vector<int>* floorNodes = nullptr;
  for (const auto& [id, node] : model.m_mapNode) {
    if (node.slabInterior == 0) outside.push_back(id);
    if (node.floorNode == 0) continue;
    const TowerFloor key{node.tower, node.floor};
    if (floorNodes == nullptr || key != previous) {
      floorNodes = &nodes[key];
      previous = key;
    }
    floorNodes->push_back(id);
  }
  m_strElsetList.Empty();
  m_strNsetList.Empty();
  m_strCutList.Empty();
  CString item;
  for (auto& [key, ids] : nodes) {
    const auto [tower, floor] = key;
    out.Print(L"*Nset, Nset=TOWER%dFLOOR%d\n", tower, floor);
    WriteSetIds(out, ids, text);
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
  AppendIdLines(text, outside, true, &out);
  out.WriteAscii(text);

  m_strElsetList.TrimRight(L' ');
  m_strNsetList.TrimRight(L' ');
  m_strCutList.TrimRight(L' ');
}

}  // namespace kvq::abaqus
