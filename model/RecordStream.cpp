#include "model/RecordStream.h"

#include <bit>

namespace kvq::model {

namespace {
void PutWord(std::vector<uint8_t>& bytes, uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
}
}  // namespace

void MemoryRecordSink::PutInt32(int32_t value) { PutWord(bytes_, static_cast<uint32_t>(value)); }

void MemoryRecordSink::PutFloat32(float value) { PutWord(bytes_, std::bit_cast<uint32_t>(value)); }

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
