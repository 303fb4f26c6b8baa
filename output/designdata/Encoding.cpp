#include "output/designdata/Encoding.h"

#include "output/designdata/FileLayout.h"
#include "plugin/services/Invariant.h"

#include <bit>
#include <climits>
#include <cstring>

namespace kvq::output {

namespace {

static_assert(std::endian::native == std::endian::little, "the file's numbers are the host's little-endian words");

// Writes the file's bytes into a buffer, or without one only measures them (visiting only the
// records whose size depends on their arrays).
class Writer {
 public:
  Writer(char* out, std::size_t capacity) : out_(out), capacity_(capacity) {}
  std::size_t Written() const { return at_; }

  bool Has(int32_t since) const { return kDesignDataVersion >= since; }
  void Section(const wchar_t*) {}
  void Version(int32_t) { Word(kDesignDataVersion); }
  void Int(int32_t value) { Word(value); }

  template <class Record, const auto& Table>
  void Fields(const Record& record, TableOf<Table>) {
    constexpr uint32_t bytes = StoredBytes(Table, kDesignDataVersion);
    if (out_) {
      KVQ_ASSERT(bytes <= capacity_ - at_);
      char* const out = out_ + at_;
      // Every kept entry is stored by the current version, and no legacy word is.
      ForEachKept<Table>([&](auto index, auto place) {
        constexpr const auto& entry = Table[index];
        std::memcpy(out + place, entry.constWords(record), entry.width);
      });
    }
    at_ += bytes;
  }

  template <class Element>
  void Array(const std::vector<Element>& values, int32_t count) {
    KVQ_ASSERT(values.size() == static_cast<std::size_t>(count));
    Put(values.data(), values.size() * sizeof(Element));
  }
  void CaseFactors(const std::vector<DsdCaseFactor>& factors, int32_t count) {
    KVQ_ASSERT(factors.size() == static_cast<std::size_t>(count));
    if (!out_) return Skip(8 * factors.size());
    for (const DsdCaseFactor& factor : factors) {
      Word(factor.Case);
      Word(factor.Factor);
    }
  }
  void IntList(const std::vector<int32_t>& list) {
    Count(list.size());
    Put(list.data(), list.size() * sizeof(int32_t));
  }
  void IdLists(const std::vector<DsdIdList>& lists) {
    Count(lists.size());
    for (const DsdIdList& list : lists) {
      Word(list.Id);
      IntList(list.Items);
    }
  }
  void IntSet(const std::set<int32_t>& values) {
    Count(values.size());
    if (!out_) return Skip(4 * values.size());
    for (const int32_t value : values) Word(value);
  }
  void IntMap(const std::map<int32_t, int32_t>& values) {
    Count(values.size());
    if (!out_) return Skip(8 * values.size());
    for (const auto& [key, value] : values) {
      Word(key);
      Word(value);
    }
  }
  void IntPairs(const std::vector<std::pair<int32_t, int32_t>>& pairs) {
    Count(pairs.size());
    if (!out_) return Skip(8 * pairs.size());
    for (const auto& [first, second] : pairs) {
      Word(first);
      Word(second);
    }
  }

  template <class Records, const auto& Table>
  void FixedMap(const Records& records, TableOf<Table> table) {
    Count(records.size());
    if (!out_) {
      at_ += records.size() * (4 + StoredBytes(Table, kDesignDataVersion));
      return;
    }
    for (const auto& [key, record] : records) {
      Word(key);
      Fields(record, table);
    }
  }
  template <class Records, class Table, class Transfer>
  void Map(const Records& records, const Table&, Transfer transfer) {
    Count(records.size());
    for (const auto& [key, record] : records) {
      Word(key);
      transfer(*this, record);
    }
  }
  template <class Entries, class Transfer>
  void Vector(const Entries& entries, uint32_t, int32_t extraCount, Transfer transfer) {
    Count(entries.size() + static_cast<std::size_t>(extraCount));
    for (const auto& entry : entries) transfer(*this, entry);
  }

 private:
  template <class T>
  void Word(T value) {
    static_assert(sizeof value == 4);
    Put(&value, 4);
  }
  void Count(std::size_t count) {
    KVQ_ASSERT(count <= static_cast<std::size_t>(INT32_MAX));
    Word(static_cast<int32_t>(count));
  }
  // Measuring, the bytes of values not visited.
  void Skip(std::size_t size) { at_ += size; }
  void Put(const void* bytes, std::size_t size) {
    if (out_) {
      KVQ_ASSERT(size <= capacity_ - at_);
      if (size != 0) std::memcpy(out_ + at_, bytes, size);
    }
    at_ += size;
  }

  char* out_;
  std::size_t capacity_;
  std::size_t at_ = 0;
};

}  // namespace

EncodedDesignData EncodeDesignData(const CToQelmData& set) {
  Writer sizer(nullptr, 0);
  TransferSections(sizer, set);
  EncodedDesignData encoded{std::make_unique_for_overwrite<char[]>(sizer.Written()), sizer.Written()};
  Writer writer(encoded.bytes.get(), encoded.size);
  TransferSections(writer, set);
  KVQ_ASSERT(writer.Written() == encoded.size);
  return encoded;
}

}  // namespace kvq::output
