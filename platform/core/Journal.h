#pragma once
// The journal of what the module asked of its host: every stand-in that records calls (host calls,
// command-line lines, message boxes, modal dialogs, progress, shell requests, the frame's trace)
// keeps its records in a channel of this one journal. A channel gives its records back typed; the
// journal gives all of them as lines in the order they were made, and clears all at once.
#include "core/RepeatFolds.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kvq::core {

// Every record of every channel, in the order made, as "channel: text".
std::vector<std::wstring> JournalLines();
// Clears every channel.
void ClearJournal();

class JournalChannelBase {
 public:
  JournalChannelBase(const JournalChannelBase&) = delete;
  JournalChannelBase& operator=(const JournalChannelBase&) = delete;
  const std::wstring& name() const { return name_; }
  // The record at index as one line of text.
  virtual std::wstring Describe(std::size_t index) const = 0;
  // Clears this channel alone.
  virtual void Clear() = 0;

 protected:
  explicit JournalChannelBase(std::wstring name);
  ~JournalChannelBase();
  // Notes in the journal's order that this channel made its record at index.
  void NoteRecord(std::size_t index);
  // Takes this channel's records out of the journal's order (they are being cleared).
  void ForgetRecords();
  virtual void ClearRecords() = 0;
  friend void ClearJournal();

 private:
  std::wstring name_;
};

// A channel's records kept one by one, as made.
template <class Record>
class PlainRecords {
 public:
  void Add(Record record) { records_.push_back(std::move(record)); }
  std::size_t size() const { return records_.size(); }
  void clear() { records_.clear(); }
  const std::vector<Record>& All() const { return records_; }

 private:
  std::vector<Record> records_;
};

// One kind of record. Channels are objects with static storage in the stand-in that owns them. A
// channel whose records repeat in long runs keeps them in RepeatFolds.
template <class Record, template <class> class Storage = PlainRecords>
class JournalChannel final : public JournalChannelBase {
 public:
  JournalChannel(std::wstring name, std::function<std::wstring(const Record&)> describe)
      : JournalChannelBase(std::move(name)), describe_(std::move(describe)) {}

  void Add(Record record) {
    records_.Add(std::move(record));
    NoteRecord(records_.size() - 1);
  }
  const std::vector<Record>& records() const { return records_.All(); }

  std::wstring Describe(std::size_t index) const override { return describe_(records_.All()[index]); }
  void Clear() override {
    ForgetRecords();
    records_.clear();
  }

 private:
  void ClearRecords() override { records_.clear(); }

  Storage<Record> records_;
  std::function<std::wstring(const Record&)> describe_;
};

}  // namespace kvq::core
