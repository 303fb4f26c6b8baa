/*
 * Keeps one process-wide order of the records that separate channels hold. Channels enter
 * themselves on construction and report each new record's index; the order stores index ranges,
 * and the text is asked from the channel when lines are wanted. An index must therefore stay valid
 * until its run is forgotten.
 */
#include "core/Journal.h"

#include "core/ProcessState.h"

#include <algorithm>

namespace kvq::core {

namespace {

// A run of records one channel made one after another: its indexes first .. first + count - 1.
struct Entry {
  JournalChannelBase* channel;
  std::size_t first;
  std::size_t count;
};

struct JournalState {
  std::vector<JournalChannelBase*> channels;
  std::vector<Entry> order;
};

// Built on first use, so a static channel in another source file can register before this file's
// own statics exist.
JournalState& State() {
  static JournalState state;
  return state;
}

const ResetRegistration kResetJournal(L"journal", ResetOrder::kJournal, [] { ClearJournal(); });

}  // namespace

JournalChannelBase::JournalChannelBase(std::wstring name) : name_(std::move(name)) { State().channels.push_back(this); }

JournalChannelBase::~JournalChannelBase() {
  JournalState& state = State();
  state.channels.erase(std::remove(state.channels.begin(), state.channels.end(), this), state.channels.end());
  ForgetRecords();
}

void JournalChannelBase::NoteRecord(std::size_t index) {
  auto& order = State().order;
  // Indexes 0, 1, 2 in a row become one run {0, 3}; if another channel records in between, index 3
  // starts a new run {3, 1}.
  if (!order.empty() && order.back().channel == this && order.back().first + order.back().count == index)
    ++order.back().count;
  else
    order.push_back({this, index, 1});
}

void JournalChannelBase::ForgetRecords() {
  auto& order = State().order;
  order.erase(std::remove_if(order.begin(), order.end(), [this](const Entry& entry) { return entry.channel == this; }),
              order.end());
}

std::vector<std::wstring> JournalLines() {
  std::vector<std::wstring> lines;
  for (const Entry& entry : State().order)
    for (std::size_t index = entry.first; index < entry.first + entry.count; ++index)
      lines.push_back(entry.channel->name() + L": " + entry.channel->Describe(index));
  return lines;
}

void ClearJournal() {
  JournalState& state = State();
  // ClearRecords leaves the order alone, so it is emptied once below.
  for (JournalChannelBase* channel : state.channels) channel->ClearRecords();
  state.order.clear();
}

}  // namespace kvq::core
