#pragma once
// Small pieces of card text shared by the deck's writers.
#include "export/abaqus/model/DataModel.h"
#include "mfc/CString.h"

#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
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

// Puts the text of a line together in place, ids as "%d" and characters as they are, and hands it
// to the stream with Write: no text object and no format per line. What does not fit its room is
// handed over before the line is complete (the same bytes reach the file).
class CardLine {
 public:
  explicit CardLine(TextStream& out) : out_(out) {}
  CardLine(const CardLine&) = delete;
  CardLine& operator=(const CardLine&) = delete;

  CardLine& Id(int id) {
    MakeRoom(kIdChars);
    at_ = std::to_chars(at_, at_ + kIdChars, id).ptr;
    return *this;
  }
  CardLine& Put(char c) {
    MakeRoom(1);
    *at_++ = c;
    return *this;
  }
  CardLine& Put(std::string_view text);
  // The number as "%.<precision>f" prints it.
  CardLine& Fixed(double value, int precision);
  // Hands the text put together so far to the stream.
  void Write();

 private:
  static constexpr std::size_t kIdChars = 11;  // "-2147483648"
  static constexpr std::size_t kRoom = 256;
  void MakeRoom(std::size_t bytes) {
    if (static_cast<std::size_t>(buffer_ + kRoom - at_) < bytes) Write();
  }
  TextStream& out_;
  char buffer_[kRoom];
  char* at_ = buffer_;
  std::string number_;  // the text of a fixed-point number, reused
};

// Writes the ids as one line, "%d,%d,...,%d", put together without a format: the lines of the
// element blocks.
void WriteIdLine(TextStream& out, std::initializer_list<int> ids);
// The first id and a comma, then the list's ids comma-separated, as one line: "%d," and "%d,...,%d".
void WriteIdLine(TextStream& out, int first, const std::vector<int>& rest);

// Writes "%d," for each id, a line end after every 15th id, and one after a last row of fewer
// (when endShortRow): the long id lists of the node and element sets, a row at a time.
void WriteIdRows(TextStream& out, const std::vector<int>& ids, bool endShortRow);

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
