#include "core/Journal.h"

#include "core/ProcessState.h"

#include <algorithm>

namespace kvq::core {

namespace {

struct Entry {
  JournalChannelBase* channel;
  std::size_t index;
};

struct JournalState {
  std::vector<JournalChannelBase*> channels;
  std::vector<Entry> order;
};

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

void JournalChannelBase::NoteRecord(std::size_t index) { State().order.push_back({this, index}); }

void JournalChannelBase::ForgetRecords() {
  auto& order = State().order;
  order.erase(std::remove_if(order.begin(), order.end(), [this](const Entry& entry) { return entry.channel == this; }),
              order.end());
}

std::vector<std::wstring> JournalLines() {
  std::vector<std::wstring> lines;
  for (const Entry& entry : State().order)
    lines.push_back(entry.channel->name() + L": " + entry.channel->Describe(entry.index));
  return lines;
}

void ClearJournal() {
  JournalState& state = State();
  for (JournalChannelBase* channel : state.channels) channel->ClearRecords();
  state.order.clear();
}

}  // namespace kvq::core
