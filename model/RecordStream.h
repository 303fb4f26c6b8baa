#pragma once
// Records of 4-byte little-endian numbers, as the analysis archive stores its value objects.
// Writers and readers of the model's records talk to these two interfaces; the archive adapts its
// file stream to them, and tests use the in-memory pair.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace kvq::model {

// A sink stores each word straight into the room of the buffer it writes to, through that buffer's
// own cursor, with no call: a record of many words costs a store and a check per word. Only when
// the room runs out does the sink's kind make more (MakeRoom).
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  RecordSink(const RecordSink&) = delete;
  RecordSink& operator=(const RecordSink&) = delete;

  void PutInt32(int32_t value) { PutWord(value); }
  void PutFloat32(float value) { PutWord(value); }
  // Stores the words one after another, as a chain of PutInt32 and PutFloat32 does, making room
  // once for all of them: the cursor is read once and stored once, where each word alone must read
  // it anew (a stored byte may alias the cursor itself).
  template <class... Word>
    requires((std::is_same_v<Word, int32_t> || std::is_same_v<Word, float>) && ...)
  void PutWords(Word... values) {
    constexpr std::ptrdiff_t bytes = 4 * static_cast<std::ptrdiff_t>(sizeof...(Word));
    if (end_ - next_ < bytes) [[unlikely]] {
      (PutWord(values), ...);
      return;
    }
    uint8_t* at = next_;
    ((std::memcpy(at, &values, 4), at += 4), ...);
    next_ = at;
  }

 protected:
  // next is where the buffer's next byte goes and end the end of its room; both stay the owner's,
  // which moves them as it makes room.
  RecordSink(uint8_t*& next, uint8_t* const& end) : next_(next), end_(end) {}

  // Makes room for at least one more word at next, keeping every byte stored before it.
  virtual void MakeRoom() = 0;

 private:
  static_assert(std::endian::native == std::endian::little, "a word's bytes are stored in host order");

  template <class Word>
  void PutWord(Word value) {
    static_assert(sizeof value == 4);
    if (end_ - next_ < 4) [[unlikely]]
      MakeRoom();
    std::memcpy(next_, &value, 4);
    next_ += 4;
  }

  uint8_t*& next_;
  uint8_t* const& end_;
};

// Every Get reports false, and leaves its target as it was, when the bytes run out.
class RecordSource {
 public:
  virtual ~RecordSource() = default;
  virtual bool GetInt32(int32_t& value) = 0;
  virtual bool GetFloat32(float& value) = 0;
};

// Each word gets its own four bytes at the end of the vector, so that the bytes are always
// exactly the words put.
class MemoryRecordSink final : public RecordSink {
 public:
  MemoryRecordSink() : RecordSink(next_, end_) {}
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  void MakeRoom() override;

  std::vector<uint8_t> bytes_;
  uint8_t* next_ = nullptr;
  uint8_t* end_ = nullptr;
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
