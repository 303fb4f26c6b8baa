#pragma once
// The bytes of a .2ds design-data file of a record set, in the current version.
#include "output/designdata/CToQelmData.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace kvq::output {

struct EncodedDesignData {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  std::string_view View() const { return {bytes.get(), size}; }
};

// Measures the file first and fills a buffer of exactly its size. A record whose count field
// disagrees with its array breaks the set's invariant (KVQ_ASSERT).
EncodedDesignData EncodeDesignData(const CToQelmData& set);

}  // namespace kvq::output
