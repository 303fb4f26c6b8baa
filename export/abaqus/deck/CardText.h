#pragma once
// Small pieces of card text shared by the deck's writers.
#include "export/abaqus/model/DataModel.h"
#include "mfc/CString.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace kvq {
class TextStream;
}

namespace kvq::abaqus {

// A set name as the deck writes it: every "." turned into "_".
CString DeckSetName(const CString& name);

// Appends the id's decimal digits ("%d" of it).
void AppendId(CString& text, int id);
void AppendId(std::string& text, int id);

// Writes the ids as one line, "%d,%d,...,%d", put together without a format: the lines of the
// element blocks. line is the caller's, kept from line to line for its room.
void WriteIdLine(TextStream& out, std::string& line, std::initializer_list<int> ids);

// An id list: "%d," for every id but the last, "%d" for the last, a line break after every 15th
// id and one more after the list (an empty list gives one empty line).
void PrintIdRows(TextStream& out, const std::vector<int>& ids);

// Calls visit(id, value) for each entry of a table keyed by node id whose node the model defines,
// in ascending id order: both tables are walked side by side, with no look-up per entry.
template <class Table, class Visit>
void ForEachDefinedNode(const DataModel& model, const Table& table, Visit&& visit) {
  auto node = model.m_mapNode.begin();
  for (const auto& [id, value] : table) {
    while (node != model.m_mapNode.end() && node->first < id) ++node;
    if (node == model.m_mapNode.end()) return;
    if (node->first == id) visit(id, value);
  }
}

// A bar set (element numbers) is written when its first element is in the model and carries no
// skip mark; that element is returned, none otherwise.
const DmBarElem* WrittenBarSetHead(const DataModel& model, const DataModel::IntList& bars);

// The three tables of named bar sets, in the order they are written.
std::vector<const DataModel::TextMap<DataModel::IntList>*> NamedBarTables(const DataModel& model);

// The dead plus live line load of a written named set's first element when the set carries one
// (either value at least 0.001); none otherwise.
std::optional<double> SetLineLoad(const DataModel& model, const DataModel::IntList& bars);

}  // namespace kvq::abaqus
