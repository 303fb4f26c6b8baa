#include "output/designdata/Decoding.h"

#include "output/designdata/AnalysisParameters.h"
#include "output/designdata/FileLayout.h"

#include <bit>
#include <cstring>

namespace kvq::output {

namespace {

static_assert(std::endian::native == std::endian::little, "the file's numbers are the host's little-endian words");

template <class T>
void PutWord(char* word, T value) {
  static_assert(sizeof value == 4);
  std::memcpy(word, &value, 4);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes)
      : begin_(bytes.data()), at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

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

  // An array of words whose count the record has just given; allocated to that count and filled.
  template <class Element>
  void Array(std::vector<Element>& values, int32_t count) {
    static_assert(sizeof(Element) == 4 * detail::WordsOf<Element>::count, "an element is a run of words");
    CheckCount(count, sizeof(Element), Offset());
    values.resize(static_cast<std::size_t>(count));
    Take(values.data(), values.size() * sizeof(Element));
  }
  void CaseFactors(std::vector<DsdCaseFactor>& factors, int32_t count) {
    CheckCount(count, 8, Offset());
    factors.resize(static_cast<std::size_t>(count));
    for (DsdCaseFactor& factor : factors) {
      factor.Case = Word<float>();
      factor.Factor = Word<float>();
    }
  }
  void IntList(std::vector<int32_t>& list) { Array(list, Count(4)); }
  void IdLists(std::vector<DsdIdList>& lists) {
    lists.resize(static_cast<std::size_t>(Count(8)));
    for (DsdIdList& list : lists) {
      list.Id = Word<int32_t>();
      IntList(list.Items);
    }
  }
  void IntSet(std::set<int32_t>& values) {
    values.clear();
    for (int32_t i = Count(4); i > 0; --i) values.insert(values.end(), Word<int32_t>());
  }
  void IntMap(std::map<int32_t, int32_t>& values) {
    for (int32_t i = Count(8); i > 0; --i) {
      const int32_t key = Word<int32_t>();
      values.insert_or_assign(values.end(), key, Word<int32_t>());
    }
  }
  void IntPairs(std::vector<std::pair<int32_t, int32_t>>& pairs) {
    pairs.resize(static_cast<std::size_t>(Count(8)));
    for (auto& [first, second] : pairs) {
      first = Word<int32_t>();
      second = Word<int32_t>();
    }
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

  std::size_t Offset() const { return static_cast<std::size_t>(at_ - begin_); }
  std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }

  [[noreturn]] void Stop(Kind kind, std::size_t offset, int64_t count = 0) const {
    throw DesignDataDamage{kind, section_, offset, count, Left()};
  }
  void Need(std::size_t bytes) const {
    if (Left() < bytes) Stop(Kind::kEndedEarly, Offset());
  }
  void Take(void* out, std::size_t bytes) {
    Need(bytes);
    if (bytes != 0) std::memcpy(out, at_, bytes);
    at_ += bytes;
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

  const char* begin_;
  const char* at_;
  const char* end_;
  int32_t version_ = 0;
  const wchar_t* section_ = L"";
};

}  // namespace

std::optional<DesignDataDamage> DecodeDesignData(CToQelmData& set, std::string_view bytes) {
  std::optional<DesignDataDamage> damage;
  Reader reader(bytes);
  try {
    TransferSections(reader, set);
  } catch (const DesignDataDamage& stopped) {
    damage = stopped;
  }
  set.BuildNodeIndex();
  return damage;
}

}  // namespace kvq::output
