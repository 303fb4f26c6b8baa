#pragma once
// The records a floor-load transfer hands the members of a floor, one list a member, kept flat:
// the member ids ascending, where each one's list begins, and the lists one after another. A
// floor's transfer is kept for the whole run, and most of its members carry a few records each.
#include "building/LoadLibraryModel.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace kvqhost {

class MemberRecordLists {
 public:
  // A record and its load case.
  using Entry = std::pair<std::int32_t, TransferredRecord>;
  // A member's entity id and its list.
  using Value = std::pair<std::int32_t, std::span<const Entry>>;

  // What find gives: the member's id and list, or end().
  class Found {
   public:
    const Value* operator->() const { return &value_; }
    const Value& operator*() const { return value_; }
    bool operator==(const Found& other) const { return member_ == other.member_; }

   private:
    friend class MemberRecordLists;
    Found(std::size_t member, Value value) : member_(member), value_(value) {}
    std::size_t member_;
    Value value_;
  };

  // Collects the records in the order they are handed out; each member's list keeps that order.
  class Builder {
   public:
    void Add(std::int32_t member, std::int32_t loadCase, const TransferredRecord& record) {
      members_.push_back(member);
      entries_.emplace_back(loadCase, record);
    }
    std::size_t size() const { return entries_.size(); }
    // Room for count records in all, so that the lists do not grow step by step up to them.
    void Reserve(std::size_t count) {
      members_.reserve(count);
      entries_.reserve(count);
    }
    MemberRecordLists Finish() const;

   private:
    std::vector<std::int32_t> members_;  // parallel to entries_
    std::vector<Entry> entries_;
  };

  Found find(std::int32_t member) const;
  Found end() const { return Found(members_.size(), {}); }
  std::size_t size() const { return members_.size(); }
  bool operator==(const MemberRecordLists&) const = default;

 private:
  std::vector<std::int32_t> members_;  // ascending
  std::vector<std::uint32_t> starts_;  // where each member's list begins in entries_; one more at the end
  std::vector<Entry> entries_;
};

}  // namespace kvqhost
