/*
 * Formats ids, numbers and comma-separated rows for the deck, and decides which bar sets are
 * written and with what line load. CardLine gathers narrow text in a fixed buffer, and Write hands
 * it to the stream and empties the buffer, so one object serves row after row. PrintIdRows builds
 * a wide string instead and writes it in one go. For bar sets, the first bar speaks for the whole
 * set.
 */
#include "export/abaqus/deck/CardText.h"

#include "win/Format.h"
#include "win/TextStream.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kvq::abaqus {

namespace {
constexpr std::size_t kIdsPerRow = 15;
constexpr double kLeastLineLoad = 0.001;
}  // namespace

CString DeckSetName(const CString& name) {
  CString text = name;
  text.Replace(L'.', L'_');
  return text;
}

void AppendId(CString& text, int id) {
  // An int takes at most 11 characters, as in -2147483648, so the conversion cannot run out of
  // room and its error code is not checked.
  char digits[16];
  const char* const end = std::to_chars(digits, digits + sizeof digits, id).ptr;
  wchar_t wide[16];
  std::size_t length = 0;
  for (const char* digit = digits; digit != end; ++digit) wide[length++] = static_cast<wchar_t>(*digit);
  text.str().append(wide, length);
}

void AppendId(std::string& text, int id) {
  char digits[16];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, id).ptr);
}

CardLine& CardLine::Put(std::string_view text) {
  while (!text.empty()) {
    MakeRoom(1);
    // Text longer than the room left is copied in pieces. The loop ends only if MakeRoom(1) leaves
    // at least one free character, since a zero length would make no progress.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(buffer_ + kRoom - at_));
    std::memcpy(at_, text.data(), length);
    at_ += length;
    text.remove_prefix(length);
  }
  return *this;
}

CardLine& CardLine::Fixed(double value, int precision) {
  number_.clear();
  AppendFixed(number_, value, precision);
  return Put(number_);
}

void CardLine::Write() {
  out_.WriteAscii(std::string_view(buffer_, static_cast<std::size_t>(at_ - buffer_)));
  at_ = buffer_;
}

void WriteIdLine(TextStream& out, std::initializer_list<int> ids) {
  CardLine line(out);
  bool first = true;
  for (const int id : ids) {
    if (!first) line.Put(',');
    line.Id(id);
    first = false;
  }
  line.Put('\n').Write();
}

void WriteIdLine(TextStream& out, int first, const std::vector<int>& rest) {
  CardLine line(out);
  line.Id(first).Put(',');
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (i > 0) line.Put(',');
    line.Id(rest[i]);
  }
  line.Put('\n').Write();
}

void WriteIdRows(TextStream& out, const std::vector<int>& ids, bool endShortRow) {
  CardLine row(out);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    row.Id(ids[i]).Put(',');
    if ((i + 1) % kIdsPerRow == 0) row.Put('\n').Write();
  }
  // With 32 ids, two full rows are already out and 2 ids remain; with 30 or none, nothing is left
  // to write. Without endShortRow the last row stays open after its comma.
  if (ids.size() % kIdsPerRow == 0) return;
  if (endShortRow) row.Put('\n');
  row.Write();
}

void PrintIdRows(TextStream& out, const std::vector<int>& ids) {
  CString rows;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    AppendId(rows, ids[i]);
    if (i + 1 < ids.size()) rows += L',';
    if ((i + 1) % kIdsPerRow == 0) rows += L'\n';
  }
  rows += L'\n';
  out.Write(rows.str());
}

const DmBarElem* WrittenBarSetHead(const DataModel& model, const DataModel::IntList& bars) {
  if (bars.empty()) return nullptr;
  const DmBarElem* first = model.FindBar(bars.front());
  return first != nullptr && first->skip == 0 ? first : nullptr;
}

// The order counts: WriteNamedSets treats the table at index 0 differently. The pointers are valid
// only as long as the model.
std::vector<const DataModel::TextMap<DataModel::IntList>*> NamedBarTables(const DataModel& model) {
  return {&model.m_mapBarSetA, &model.m_mapBarSetB, &model.m_mapBarSetC};
}

std::optional<double> SetLineLoad(const DataModel& model, const DataModel::IntList& bars) {
  const DmBarElem* head = WrittenBarSetHead(model, bars);
  if (head == nullptr) return std::nullopt;
  const DmBarElem& first = *head;
  // One load reaching the limit is enough, and then both are summed: 0.0005 and 2 give 2.0005.
  if (first.deadLineLoad < kLeastLineLoad && first.liveLineLoad < kLeastLineLoad) return std::nullopt;
  return first.deadLineLoad + first.liveLineLoad;
}

}  // namespace kvq::abaqus
