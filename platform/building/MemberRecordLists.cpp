#include "building/MemberRecordLists.h"

#include <algorithm>

namespace kvqhost {
namespace {

// The places of the records (in hand-out order, from 0) ordered by their members ascending, each
// member's in hand-out order. A floor's members have ids close together: they are counted into a
// table over the ids from the least to the greatest, when that table is no larger than a few times
// the records; ids spread wider are sorted with their places.
std::vector<std::uint32_t> PlacesByMember(const std::vector<std::int32_t>& members) {
  std::vector<std::uint32_t> places(members.size());
  if (members.empty()) return places;
  const auto [least, greatest] = std::minmax_element(members.begin(), members.end());
  const auto idRange = static_cast<std::uint64_t>(static_cast<std::int64_t>(*greatest) - *least) + 1;
  constexpr std::uint64_t kTableRecords = 4;
  if (idRange <= kTableRecords * members.size()) {
    const std::int32_t first = *least;
    // starts[id - first + 1] counts the records of a member; summed up, starts[id - first] is
    // where its places begin.
    std::vector<std::uint32_t> starts(static_cast<std::size_t>(idRange) + 1, 0);
    for (const std::int32_t member : members) ++starts[static_cast<std::size_t>(member - first) + 1];
    for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    for (std::size_t k = 0; k < members.size(); ++k)
      places[starts[static_cast<std::size_t>(members[k] - first)]++] = static_cast<std::uint32_t>(k);
    return places;
  }
  std::vector<std::pair<std::int32_t, std::uint32_t>> order(members.size());
  for (std::size_t k = 0; k < members.size(); ++k) order[k] = {members[k], static_cast<std::uint32_t>(k)};
  std::sort(order.begin(), order.end());
  for (std::size_t k = 0; k < order.size(); ++k) places[k] = order[k].second;
  return places;
}

}  // namespace

MemberRecordLists MemberRecordLists::Builder::Finish() const {
  const std::vector<std::uint32_t> places = PlacesByMember(members_);
  MemberRecordLists lists;
  lists.entries_.reserve(places.size());
  for (std::size_t k = 0; k < places.size(); ++k) {
    const std::int32_t member = members_[places[k]];
    if (k == 0 || member != lists.members_.back()) {
      lists.members_.push_back(member);
      lists.starts_.push_back(static_cast<std::uint32_t>(k));
    }
    lists.entries_.push_back(entries_[places[k]]);
  }
  lists.starts_.push_back(static_cast<std::uint32_t>(places.size()));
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
