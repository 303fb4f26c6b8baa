#pragma once
// A load applied under a load case: the pairs that nodes, members and mesh faces keep in their load
// lists. The load itself is a record of the data store's load container, which owns it.
#include <cstdint>

namespace kvq::model {

template <class Load>
struct CaseLoad {
  int32_t loadCase = 0;
  Load* load = nullptr;

  bool operator==(const CaseLoad&) const = default;
};

}  // namespace kvq::model
