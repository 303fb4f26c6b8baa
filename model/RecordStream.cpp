/*
 * Grows the in-memory sink one word at a time and rebuilds numbers from a byte vector, lowest byte
 * first, whatever the host's own byte order.
 */
#include "model/RecordStream.h"

#include <bit>

namespace kvq::model {

void MemoryRecordSink::MakeRoom() {
  // resize may move the storage, so both pointers are taken from it anew.
  bytes_.resize(bytes_.size() + 4);
  end_ = bytes_.data() + bytes_.size();
  next_ = end_ - 4;
}

bool MemoryRecordSource::Take(uint32_t& word) {
  if (Remaining() < 4) return false;
  word = 0;
  for (int i = 0; i < 4; ++i) word |= static_cast<uint32_t>(bytes_[position_ + i]) << (8 * i);
  position_ += 4;
  return true;
}

bool MemoryRecordSource::GetInt32(int32_t& value) {
  uint32_t word = 0;
  if (!Take(word)) return false;
  value = static_cast<int32_t>(word);
  return true;
}

bool MemoryRecordSource::GetFloat32(float& value) {
  uint32_t word = 0;
  if (!Take(word)) return false;
  value = std::bit_cast<float>(word);
  return true;
}

}  // namespace kvq::model
