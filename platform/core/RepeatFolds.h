#pragma once
// A list of records that mostly repeat in runs (a progress display stepped and refreshed once per
// member): a record repeating the one before it, or a pair of records repeating the pair before
// them, is counted instead of stored, so a run of any length costs one or two entries. The records
// come back in full, in the order they were added.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvq::core {

template <class Record>
class RepeatFolds {
 public:
  void Add(Record record) {
    entries_.push_back({std::move(record)});
    ++size_;
    expandedValid_ = false;
    Fold();
  }
  std::size_t size() const { return size_; }
  // How many entries hold the records (what the list costs).
  std::size_t stored() const { return entries_.size(); }
  void clear() {
    entries_.clear();
    size_ = 0;
    expanded_.clear();
    expanded_.shrink_to_fit();
    expandedValid_ = true;
  }
  // Every record, unfolded. The answer stays valid until the next Add or clear.
  const std::vector<Record>& All() const {
    if (expandedValid_) return expanded_;
    expanded_.clear();
    expanded_.reserve(size_);
    for (std::size_t k = 0; k < entries_.size(); ++k) {
      const Entry& entry = entries_[k];
      const bool pair = entry.span == kPairStart;
      for (std::uint32_t t = 0; t < entry.times; ++t) {
        expanded_.push_back(entry.record);
        if (pair) expanded_.push_back(entries_[k + 1].record);
      }
      if (pair) ++k;
    }
    expandedValid_ = true;
    return expanded_;
  }

 private:
  // An entry is a record repeated `times` times (span kSingle), or the first of a pair repeated
  // `times` times (kPairStart) whose second is the next entry (kPairEnd).
  static constexpr std::uint8_t kPairEnd = 0;
  static constexpr std::uint8_t kSingle = 1;
  static constexpr std::uint8_t kPairStart = 2;
  struct Entry {
    Record record;
    std::uint32_t times = 1;
    std::uint8_t span = kSingle;
  };

  bool SingleOnce(std::size_t k) const { return entries_[k].span == kSingle && entries_[k].times == 1; }

  // Folds the record just added into the entries before it, when it repeats them.
  void Fold() {
    const std::size_t n = entries_.size();
    if (n >= 2 && entries_[n - 2].span == kSingle && entries_[n - 2].record == entries_[n - 1].record) {
      ++entries_[n - 2].times;
      entries_.pop_back();
      return;
    }
    if (n < 4 || !SingleOnce(n - 1) || !SingleOnce(n - 2)) return;
    Entry& first = entries_[n - 4];
    const Entry& second = entries_[n - 3];
    if (!(first.record == entries_[n - 2].record && second.record == entries_[n - 1].record)) return;
    if (first.span == kPairStart) {
      ++first.times;  // the pair once more
    } else if (SingleOnce(n - 4) && SingleOnce(n - 3)) {
      first.span = kPairStart;  // two singles twice over become a pair
      first.times = 2;
      entries_[n - 3].span = kPairEnd;
    } else {
      return;
    }
    entries_.pop_back();
    entries_.pop_back();
  }

  std::vector<Entry> entries_;
  std::size_t size_ = 0;
  mutable std::vector<Record> expanded_;
  mutable bool expandedValid_ = true;
};

}  // namespace kvq::core
