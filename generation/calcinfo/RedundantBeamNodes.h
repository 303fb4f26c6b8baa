#pragma once
// Nodes that only join two plain beams of one host beam span: they carry no mass of their own, the
// loads of the beams that touch them go to the span's end nodes instead.
#include <cstdint>
#include <map>
#include <utility>

class CPDataSS;

namespace kvq::gen {

// Node id → the two end nodes of its span (the node of the span's first segment, then that of its
// last), for every node that joins two one-element host beams of one host span, on no slab edge,
// where no column, brace or wall stands and no rigid link or constraint names it.
std::map<int32_t, std::pair<int32_t, int32_t>> FindRedundantBeamNodes(const CPDataSS& store);

}  // namespace kvq::gen
