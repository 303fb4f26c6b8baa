#pragma once
// The bytes of a .2ds design-data file of a record set, in the current version.
#include "output/designdata/CToQelmData.h"

#include <functional>
#include <string>
#include <string_view>

namespace kvq::output {

// Hands the file's bytes to sink in order, in pieces of a bounded buffer (never the whole file at
// once). Stops at the first piece the sink refuses and answers false; true when every byte went.
// A record whose count field disagrees with its array breaks the set's invariant (KVQ_ASSERT).
bool EncodeDesignData(const CToQelmData& set, const std::function<bool(std::string_view)>& sink);

// The whole file's bytes.
std::string EncodedDesignData(const CToQelmData& set);

}  // namespace kvq::output
