// The index of node positions of a MIDAS conversion.
#include "export/midas/MidasPositionIndex.h"

#include <algorithm>
#include <cstring>

namespace kvq::midas {

// The views in keys_ point into the blocks, so each text is copied anew; views taken over from
// other would dangle once its blocks are freed.
MidasPositionIndex::MidasPositionIndex(const MidasPositionIndex& other) {
  keys_.reserve(other.keys_.size());
  for (const auto& [text, key] : other.keys_) keys_.emplace(Keep(text), key);
}

MidasPositionIndex& MidasPositionIndex::operator=(const MidasPositionIndex& other) {
  if (this != &other) *this = MidasPositionIndex(other);
  return *this;
}

int MidasPositionIndex::Register(float x, float y, float z, int key) {
  text_.clear();
  coordinates_.Append(text_, x);
  text_ += '+';
  coordinates_.Append(text_, y);
  text_ += '+';
  coordinates_.Append(text_, z);
  // Looking up before calling Keep means that a repeated position takes no block space.
  if (const auto found = keys_.find(std::string_view(text_)); found != keys_.end()) return found->second;
  keys_.emplace(Keep(text_), key);
  return 0;
}

std::string_view MidasPositionIndex::Keep(std::string_view text) {
  // A text is not split: if it doesn't fit, the rest of the current block is left unused. When
  // blocks_ grows, only the pointers move, so earlier views stay valid.
  if (text.size() > freeBytes_) {
    const std::size_t size = std::max(kBlockBytes, text.size());
    blocks_.push_back(std::make_unique<char[]>(size));
    free_ = blocks_.back().get();
    freeBytes_ = size;
  }
  std::memcpy(free_, text.data(), text.size());
  const std::string_view kept(free_, text.size());
  free_ += text.size();
  freeBytes_ -= text.size();
  return kept;
}

}  // namespace kvq::midas
