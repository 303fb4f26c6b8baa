#include "building/MemberRecordLists.h"

#include <algorithm>

namespace kvqhost {

MemberRecordLists MemberRecordLists::Builder::Finish() const {
  // Each record's member and place in the hand-out order: sorted, they give the lists in member
  // order, each in hand-out order.
  std::vector<std::pair<std::int32_t, std::uint32_t>> order(members_.size());
  for (std::size_t k = 0; k < members_.size(); ++k) order[k] = {members_[k], static_cast<std::uint32_t>(k)};
  std::sort(order.begin(), order.end());
  MemberRecordLists lists;
  lists.entries_.reserve(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k == 0 || order[k].first != order[k - 1].first) {
      lists.members_.push_back(order[k].first);
      lists.starts_.push_back(static_cast<std::uint32_t>(k));
    }
    lists.entries_.push_back(entries_[order[k].second]);
  }
  lists.starts_.push_back(static_cast<std::uint32_t>(order.size()));
  lists.members_.shrink_to_fit();
  lists.starts_.shrink_to_fit();
  return lists;
}

MemberRecordLists::Found MemberRecordLists::find(std::int32_t member) const {
  const auto at = std::lower_bound(members_.begin(), members_.end(), member);
  if (at == members_.end() || *at != member) return end();
  const auto k = static_cast<std::size_t>(at - members_.begin());
  const std::span<const Entry> list(entries_.data() + starts_[k], starts_[k + 1] - starts_[k]);
  return Found(k, {member, list});
}

}  // namespace kvqhost
