#pragma once
// The lists of links between tower floors: a link is listed at most once.
#include "tower/TowerData.h"

#include <algorithm>
#include <vector>

namespace kvq::tower {

inline bool SameLink(const TowerLink& a, const TowerLink& b) { return a.floor == b.floor && a.tower == b.tower; }

inline bool Lists(const std::vector<TowerLink>& links, const TowerLink& link) {
  return std::any_of(links.begin(), links.end(), [&](const TowerLink& l) { return SameLink(l, link); });
}

inline void AppendOnce(std::vector<TowerLink>& links, const TowerLink& link) {
  if (!Lists(links, link)) links.push_back(link);
}

}  // namespace kvq::tower
