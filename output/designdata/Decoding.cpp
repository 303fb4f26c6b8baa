#include "output/designdata/Decoding.h"

#include "output/designdata/AnalysisParameters.h"
#include "output/designdata/FileLayout.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace kvq::output {

namespace {

static_assert(std::endian::native == std::endian::little, "the file's numbers are the host's little-endian words");

template <class T>
void PutWord(char* word, T value) {
  static_assert(sizeof value == 4);
  std::memcpy(word, &value, 4);
}

// The window through which a file read piece by piece passes: large enough for every fixed run
// of a record, small enough to stay in the cache.
constexpr std::size_t kWindowBytes = 256 * 1024;

class Reader {
 public:
  // The whole file in memory.
  explicit Reader(std::string_view bytes)
      : begin_(bytes.data()), at_(bytes.data()), end_(bytes.data() + bytes.size()), size_(bytes.size()) {}
  // A file of size bytes whose pieces come from read, through a window of the reader's own.
  Reader(std::size_t size, const DesignDataPieces& read)
      : size_(size), read_(&read), window_(std::make_unique_for_overwrite<char[]>(kWindowBytes)) {
    begin_ = at_ = end_ = window_.get();
  }

  bool Has(int32_t since) const { return version_ >= since; }
  void Section(const wchar_t* name) { section_ = name; }
  void Version(int32_t& version) { version = version_ = Word<int32_t>(); }
  void Int(int32_t& value) { value = Word<int32_t>(); }

  // A file of the current version stores every kept entry and no legacy word: one copy each.
  template <class Record, const auto& Table>
  void Fields(Record& record, TableOf<Table>) {
    if (version_ < kDesignDataVersion) return FieldsOfVersion(record, Table);
    constexpr uint32_t bytes = StoredBytes(Table, kDesignDataVersion);
    Need(bytes);
    const char* const in = at_;
    ForEachKept<Table>([&](auto index, auto place) {
      constexpr const auto& entry = Table[index];
      std::memcpy(entry.words(record), in + place, entry.width);
    });
    at_ += bytes;
  }

  template <class Record, std::size_t N>
  void FieldsOfVersion(Record& record, const std::array<FieldSpec<Record>, N>& table) {
    for (const FieldSpec<Record>& entry : table) {
      if (!entry.gate.StoredIn(version_)) {
        if (entry.Kept()) Complete(record, table, entry);
        continue;
      }
      Need(entry.width);
      if (entry.Kept()) std::memcpy(entry.words(record), at_, entry.width);
      at_ += entry.width;
      if (entry.Kept() && !entry.gate.ValueKeptIn(version_)) Complete(record, table, entry);
    }
  }

  // A list is read whole into a list of its own and only then kept, so that a file ending inside
  // it (one shorter than its size, read piece by piece) leaves no part of it.

  // An array of words whose count the record has just given; allocated to that count and filled.
  template <class Element>
  void Array(std::vector<Element>& values, int32_t count) {
    static_assert(sizeof(Element) == 4 * detail::WordsOf<Element>::count, "an element is a run of words");
    CheckCount(count, sizeof(Element), Offset());
    std::vector<Element> read(static_cast<std::size_t>(count));
    Take(read.data(), read.size() * sizeof(Element));
    values = std::move(read);
  }
  void CaseFactors(std::vector<DsdCaseFactor>& factors, int32_t count) {
    CheckCount(count, 8, Offset());
    std::vector<DsdCaseFactor> read(static_cast<std::size_t>(count));
    for (DsdCaseFactor& factor : read) {
      factor.Case = Word<float>();
      factor.Factor = Word<float>();
    }
    factors = std::move(read);
  }
  void IntList(std::vector<int32_t>& list) { Array(list, Count(4)); }
  void IdLists(std::vector<DsdIdList>& lists) {
    std::vector<DsdIdList> read(static_cast<std::size_t>(Count(8)));
    for (DsdIdList& list : read) {
      list.Id = Word<int32_t>();
      IntList(list.Items);
    }
    lists = std::move(read);
  }
  template <class Set>
  void IntSet(Set& values) {
    Set read(values.get_allocator());
    for (int32_t i = Count(4); i > 0; --i) read.insert(read.end(), Word<int32_t>());
    values = std::move(read);
  }
  template <class Map>
  void IntMap(Map& values) {
    Map read(values.get_allocator());
    for (int32_t i = Count(8); i > 0; --i) {
      const int32_t key = Word<int32_t>();
      read.insert_or_assign(read.end(), key, Word<int32_t>());
    }
    values = std::move(read);
  }
  void IntPairs(std::vector<std::pair<int32_t, int32_t>>& pairs) {
    std::vector<std::pair<int32_t, int32_t>> read(static_cast<std::size_t>(Count(8)));
    for (auto& [first, second] : read) {
      first = Word<int32_t>();
      second = Word<int32_t>();
    }
    pairs = std::move(read);
  }

  template <class Records, const auto& Table>
  void FixedMap(Records& records, TableOf<Table> table) {
    Map(records, table, [table](Reader& in, typename Records::mapped_type& record) { in.Fields(record, table); });
  }
  // Only a record read whole stays in its map; a later record under the same key replaces an
  // earlier one.
  template <class Records, const auto& FirstRun, class Transfer>
  void Map(Records& records, TableOf<FirstRun>, Transfer transfer) {
    for (int32_t i = Count(4 + StoredBytes(FirstRun, version_)); i > 0; --i) {
      const int32_t key = Word<int32_t>();
      const std::size_t before = records.size();
      const auto at = records.try_emplace(records.end(), key);
      if (records.size() == before) {
        typename Records::mapped_type record{};
        transfer(*this, record);
        at->second = std::move(record);
        continue;
      }
      try {
        transfer(*this, at->second);
      } catch (const DesignDataDamage&) {
        records.erase(at);
        throw;
      }
    }
  }
  // Sized to the count read before its entries are filled.
  template <class Entries, class Transfer>
  void Vector(Entries& entries, uint32_t entryBytes, int32_t extraCount, Transfer transfer) {
    entries.resize(static_cast<std::size_t>(Count(entryBytes, extraCount)));
    for (auto& entry : entries) transfer(*this, entry);
  }

 private:
  using Kind = DesignDataDamage::Kind;

  std::size_t Offset() const { return base_ + static_cast<std::size_t>(at_ - begin_); }
  // Bytes of the file after the offset.
  std::size_t Left() const { return size_ - Offset(); }
  // Bytes at hand in the window.
  std::size_t Available() const { return static_cast<std::size_t>(end_ - at_); }

  [[noreturn]] void Stop(Kind kind, std::size_t offset, int64_t count = 0) const {
    throw DesignDataDamage{kind, section_, offset, count, Left()};
  }
  // Makes the next bytes (at most the window) readable at at_.
  void Need(std::size_t bytes) {
    if (Available() < bytes && !Refill(bytes)) Stop(Kind::kEndedEarly, Offset());
  }
  void Take(void* out, std::size_t bytes) {
    if (Available() < bytes) return TakeBeyondWindow(static_cast<char*>(out), bytes);
    if (bytes != 0) std::memcpy(out, at_, bytes);
    at_ += bytes;
  }
  // What is left in the window, then the next pieces of the file; false at its end.
  bool Refill(std::size_t bytes) {
    if (!read_) return false;
    const std::size_t kept = Available();
    base_ = Offset();
    std::memmove(window_.get(), at_, kept);
    begin_ = at_ = window_.get();
    end_ = begin_ + kept;
    while (Available() < kWindowBytes && fetched_ < size_) {
      char* const free = window_.get() + Available();
      const std::size_t got = (*read_)(free, std::min(kWindowBytes - Available(), size_ - fetched_));
      if (got == 0) break;
      end_ += got;
      fetched_ += got;
    }
    return Available() >= bytes;
  }
  // A run longer than the window holds: what the window has, then the rest read straight into out.
  void TakeBeyondWindow(char* out, std::size_t bytes) {
    const std::size_t start = Offset();
    if (bytes <= kWindowBytes) {
      if (!Refill(bytes)) Stop(Kind::kEndedEarly, start);
      std::memcpy(out, at_, bytes);
      at_ += bytes;
      return;
    }
    if (!read_) Stop(Kind::kEndedEarly, start);
    std::size_t got = Available();
    std::memcpy(out, at_, got);
    at_ = end_;
    while (got < bytes) {
      const std::size_t piece = fetched_ < size_ ? (*read_)(out + got, std::min(bytes - got, size_ - fetched_)) : 0;
      if (piece == 0) Stop(Kind::kEndedEarly, start);
      got += piece;
      fetched_ += piece;
    }
    base_ = start + bytes;
    begin_ = at_ = end_ = window_.get();
  }
  template <class T>
  T Word() {
    T value{};
    Take(&value, sizeof value);
    return value;
  }

  // A count of entries of at least entryBytes each (one more than the entries with extraCount 1).
  int32_t Count(uint32_t entryBytes, int32_t extraCount = 0) {
    const std::size_t place = Offset();
    const int64_t count = static_cast<int64_t>(Word<int32_t>()) - extraCount;
    CheckCount(count, entryBytes, place);
    return static_cast<int32_t>(count);
  }
  void CheckCount(int64_t count, uint64_t entryBytes, std::size_t place) const {
    if (count < 0) Stop(Kind::kNegativeCount, place, count);
    if (static_cast<uint64_t>(count) * entryBytes > Left()) Stop(Kind::kCountBeyondFile, place, count);
  }

  // Gives a field that the file does not carry (or carries with an older meaning) its default.
  template <class Record, std::size_t N>
  static void Complete(Record& record, const std::array<FieldSpec<Record>, N>& table, const FieldSpec<Record>& entry) {
    char* words = static_cast<char*>(entry.words(record));
    const Fill& fill = entry.fill;
    for (uint32_t at = 0; at < entry.width; at += 4) {
      char* word = words + at;
      switch (fill.kind) {
        case Fill::Kind::kZero: PutWord(word, int32_t{0}); break;
        case Fill::Kind::kInt: PutWord(word, fill.intValue); break;
        case Fill::Kind::kFloat: PutWord(word, fill.floatValue); break;
        case Fill::Kind::kCopy: std::memcpy(word, WordAt(record, table, fill.source + at), 4); break;
        case Fill::Kind::kParameter:
          if (entry.type == WordType::kInt) {
            PutWord(word, IntParameter(fill.parameter));
          } else {
            PutWord(word, FloatParameter(fill.parameter));
          }
          break;
        case Fill::Kind::kParameterTimes: {
          float factor;
          std::memcpy(&factor, WordAt(record, table, fill.source + at), 4);
          PutWord(word, FloatParameter(fill.parameter) * factor);
          break;
        }
      }
    }
  }
  // The word at a byte offset of the record's layout (the tables' checks make sure it is there).
  template <class Record, std::size_t N>
  static const char* WordAt(Record& record, const std::array<FieldSpec<Record>, N>& table, uint32_t offset) {
    const FieldSpec<Record>& holder = table[static_cast<std::size_t>(EntryHolding(table, offset))];
    return static_cast<const char*>(holder.words(record)) + (offset - holder.offset);
  }

  const char* begin_ = nullptr;  // the window, or the whole file in memory
  const char* at_ = nullptr;
  const char* end_ = nullptr;
  std::size_t base_ = 0;  // the file's offset of begin_
  std::size_t size_ = 0;  // the file's bytes
  const DesignDataPieces* read_ = nullptr;
  std::unique_ptr<char[]> window_;
  std::size_t fetched_ = 0;  // bytes read from the file so far
  int32_t version_ = 0;
  const wchar_t* section_ = L"";
};

}  // namespace

namespace {

std::optional<DesignDataDamage> Decode(CToQelmData& set, Reader& reader) {
  std::optional<DesignDataDamage> damage;
  try {
    TransferSections(reader, set);
  } catch (const DesignDataDamage& stopped) {
    damage = stopped;
  }
  set.BuildNodeIndex();
  return damage;
}

}  // namespace

std::optional<DesignDataDamage> DecodeDesignData(CToQelmData& set, std::string_view bytes) {
  Reader reader(bytes);
  return Decode(set, reader);
}

std::optional<DesignDataDamage> DecodeDesignData(CToQelmData& set, std::size_t size, const DesignDataPieces& read) {
  Reader reader(size, read);
  return Decode(set, reader);
}

}  // namespace kvq::output
