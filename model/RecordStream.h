#pragma once
// Records of 4-byte little-endian numbers, as the analysis archive stores its value objects.
// Writers and readers of the model's records talk to these two interfaces; the archive adapts its
// file stream to them, and tests use the in-memory pair.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvq::model {

class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void PutInt32(int32_t value) = 0;
  virtual void PutFloat32(float value) = 0;
};

// Every Get reports false, and leaves its target as it was, when the bytes run out.
class RecordSource {
 public:
  virtual ~RecordSource() = default;
  virtual bool GetInt32(int32_t& value) = 0;
  virtual bool GetFloat32(float& value) = 0;
};

class MemoryRecordSink : public RecordSink {
 public:
  void PutInt32(int32_t value) override;
  void PutFloat32(float value) override;
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

class MemoryRecordSource : public RecordSource {
 public:
  explicit MemoryRecordSource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  bool GetInt32(int32_t& value) override;
  bool GetFloat32(float& value) override;
  std::size_t Remaining() const { return bytes_.size() - position_; }

 private:
  bool Take(uint32_t& word);
  std::vector<uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace kvq::model
