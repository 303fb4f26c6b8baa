#pragma once
// The stored form of a design-data record, as a table. Each entry names a run of 4-byte words of the
// record (an int or float field, or a slice of an array of them; or a legacy word that older files
// carry and nothing keeps), its byte offset in the record's stored layout, the file versions that
// store it, and what a file without it leaves in it. The .2ds writer and reader both walk these
// tables, word run by word run; neither copies a struct.
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace kvq::output {

inline constexpr int32_t kNoLaterVersion = INT32_MAX;
inline constexpr uint32_t kNoOffset = UINT32_MAX;

// The file versions (yyyymmdd) that store an entry: from `since` on and before `before`. A file
// older than `valueSince` stores the entry too, but its value gives way to the entry's fill.
struct VersionGate {
  int32_t since = 0;
  int32_t before = kNoLaterVersion;
  int32_t valueSince = 0;

  constexpr bool StoredIn(int32_t version) const { return version >= since && version < before; }
  constexpr bool ValueKeptIn(int32_t version) const { return version >= valueSince; }
};
constexpr VersionGate Since(int32_t version) { return {version}; }
constexpr VersionGate Before(int32_t version) { return {0, version}; }
constexpr VersionGate Between(int32_t from, int32_t before) { return {from, before}; }
constexpr VersionGate ValueSince(int32_t version) { return {0, kNoLaterVersion, version}; }

enum class WordType : uint8_t { kInt, kFloat };

// What a field holds when the file does not give it (or gives a value that older files did not
// mean): 0, a constant, a copy of an earlier field, an analysis parameter as the project holds it,
// or such a parameter times an earlier float field.
struct Fill {
  enum class Kind : uint8_t { kZero, kInt, kFloat, kCopy, kParameter, kParameterTimes };
  Kind kind = Kind::kZero;
  int32_t intValue = 0;
  float floatValue = 0.0f;
  int32_t parameter = 0;
  uint32_t source = 0;  // byte offset of the field copied or multiplied
};
constexpr Fill IntFill(int32_t value) { return {Fill::Kind::kInt, value}; }
constexpr Fill FloatFill(float value) { return {Fill::Kind::kFloat, 0, value}; }
constexpr Fill CopyOf(uint32_t offset) { return {Fill::Kind::kCopy, 0, 0.0f, 0, offset}; }
constexpr Fill ParameterFill(int32_t number) { return {Fill::Kind::kParameter, 0, 0.0f, number}; }
constexpr Fill ParameterTimes(int32_t number, uint32_t offset) {
  return {Fill::Kind::kParameterTimes, 0, 0.0f, number, offset};
}

template <class Record>
struct FieldSpec {
  uint32_t offset = kNoOffset;  // kNoOffset for a legacy word
  uint32_t width = 0;           // bytes, a multiple of 4
  WordType type = WordType::kInt;
  VersionGate gate;
  Fill fill;
  bool kept = false;  // false for a legacy word, which has no words in the record
  void* (*words)(Record&) = nullptr;
  const void* (*constWords)(const Record&) = nullptr;

  constexpr bool Kept() const { return kept; }
};

namespace detail {

template <class T>
struct WordsOf;
template <>
struct WordsOf<int32_t> {
  static constexpr WordType type = WordType::kInt;
  static constexpr uint32_t count = 1;
};
template <>
struct WordsOf<float> {
  static constexpr WordType type = WordType::kFloat;
  static constexpr uint32_t count = 1;
};
template <class T, std::size_t N>
struct WordsOf<std::array<T, N>> {
  static_assert(sizeof(std::array<T, N>) == N * sizeof(T), "an array of words is packed");
  static constexpr WordType type = WordsOf<T>::type;
  static constexpr uint32_t count = static_cast<uint32_t>(N) * WordsOf<T>::count;
};

// object.*First.*Rest...
template <auto First, auto... Rest, class Object>
constexpr auto& Reach(Object& object) {
  if constexpr (sizeof...(Rest) == 0) {
    return object.*First;
  } else {
    return Reach<Rest...>(object.*First);
  }
}

template <class Record, auto... Path>
void* Words(Record& record) {
  return &Reach<Path...>(record);
}
template <class Record, auto... Path>
const void* ConstWords(const Record& record) {
  return &Reach<Path...>(record);
}
template <class Record, auto Member, std::size_t First>
void* SliceWords(Record& record) {
  return &(record.*Member)[First];
}
template <class Record, auto Member, std::size_t First>
const void* ConstSliceWords(const Record& record) {
  return &(record.*Member)[First];
}

}  // namespace detail

// The entries of Record's tables: Field<&R::a, &A::b>(offset, gate, fill) is the int or float (or
// array of them) record.a.b; Slice<&R::array, first, count> a part of an array; Legacy(n, gate) n
// words that the files of the gate carry and the reader skips.
template <class Record>
struct FieldsOf {
  template <auto... Path>
  static constexpr FieldSpec<Record> Field(uint32_t offset, VersionGate gate = {}, Fill fill = {}) {
    using Leaf = std::remove_cvref_t<decltype(detail::Reach<Path...>(std::declval<Record&>()))>;
    using Shape = detail::WordsOf<Leaf>;
    return {offset,
            Shape::count * 4,
            Shape::type,
            gate,
            fill,
            true,
            &detail::Words<Record, Path...>,
            &detail::ConstWords<Record, Path...>};
  }

  template <auto Member, std::size_t First, std::size_t Count>
  static constexpr FieldSpec<Record> Slice(uint32_t offset, VersionGate gate = {}, Fill fill = {}) {
    using Array = std::remove_cvref_t<decltype(std::declval<Record&>().*Member)>;
    using Element = typename Array::value_type;
    static_assert(First + Count <= std::tuple_size_v<Array>);
    using Shape = detail::WordsOf<Element>;
    return {offset,
            static_cast<uint32_t>(Count) * Shape::count * 4,
            Shape::type,
            gate,
            fill,
            true,
            &detail::SliceWords<Record, Member, First>,
            &detail::ConstSliceWords<Record, Member, First>};
  }

  static constexpr FieldSpec<Record> Legacy(uint32_t words, VersionGate gate) {
    return {kNoOffset, words * 4, WordType::kInt, gate, {}, false, nullptr, nullptr};
  }
};

// A table as a type: the writer and the reader of the current version walk it with every entry
// known when compiling, so that each field is one fixed-size copy.
template <const auto& Table>
struct TableOf {
  static constexpr const auto& entries = Table;
};

// Bytes the kept entries before entry `index` take in a file of the current version (which
// stores every kept entry and no legacy word).
template <class Record, std::size_t N>
constexpr uint32_t KeptBytesBefore(const std::array<FieldSpec<Record>, N>& table, std::size_t index) {
  uint32_t bytes = 0;
  for (std::size_t i = 0; i < index; ++i) bytes += table[i].Kept() ? table[i].width : 0;
  return bytes;
}

// Calls visit(entry, place) for every kept entry of the table, in order, with both known when
// compiling: the entry, and the place of its bytes in the run of a current file.
template <const auto& Table, class Visit>
void ForEachKept(Visit&& visit) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((Table[I].Kept() ? visit(std::integral_constant<std::size_t, I>{},
                              std::integral_constant<uint32_t, KeptBytesBefore(Table, I)>{})
                      : void()),
     ...);
  }
  (std::make_index_sequence<Table.size()>{});
}

namespace detail {

template <const auto& Table, std::size_t I, class Record>
void CopyKeptWord(const Record& record, char* out) {
  // A copy of the entry made when compiling: its words and width are constants in the code even
  // where the table itself, a library's symbol, is read through a pointer that could be replaced.
  constexpr auto entry = Table[I];
  if constexpr (entry.Kept()) std::memcpy(out + KeptBytesBefore(Table, I), entry.constWords(record), entry.width);
}

template <const auto& Table, class Record, std::size_t... I>
void CopyKeptWords(const Record& record, char* out, std::index_sequence<I...>) {
  (CopyKeptWord<Table, I>(record, out), ...);
}

}  // namespace detail

// Copies every kept entry of the record to its place in the run of a current file, one fixed-size
// copy each. The record and the run are parameters rather than a closure's captures: a copy into
// bytes may alias anything, and captures would be fetched again after every copy.
template <const auto& Table, class Record>
void CopyKeptWords(const Record& record, char* out) {
  detail::CopyKeptWords<Table>(record, out, std::make_index_sequence<Table.size()>{});
}

template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> Join(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
  return all;
}

// Bytes a file of the version stores for the table's entries.
template <class Record, std::size_t N>
constexpr uint32_t StoredBytes(const std::array<FieldSpec<Record>, N>& table, int32_t version) {
  uint32_t bytes = 0;
  for (const FieldSpec<Record>& entry : table) bytes += entry.gate.StoredIn(version) ? entry.width : 0;
  return bytes;
}

// The entry of the table (before index `before`) whose kept words hold the word at byte `offset`;
// -1 when there is none.
template <class Record, std::size_t N>
constexpr int EntryHolding(const std::array<FieldSpec<Record>, N>& table, uint32_t offset, std::size_t before = N) {
  for (std::size_t i = 0; i < before; ++i) {
    const FieldSpec<Record>& entry = table[i];
    if (entry.Kept() && offset >= entry.offset && offset < entry.offset + entry.width) return static_cast<int>(i);
  }
  return -1;
}

// A table is well formed when its entries are whole words; its kept entries follow one another in
// ascending offsets without overlap and are stored by the current version; its legacy words are
// stored only by older versions; every fill applies to older files only and suits its field's type;
// and a copied or multiplied field is read before the field that takes it.
template <class Record, std::size_t N>
constexpr bool IsWellFormed(const std::array<FieldSpec<Record>, N>& table, int32_t currentVersion) {
  uint32_t end = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const FieldSpec<Record>& entry = table[i];
    if (entry.width == 0 || entry.width % 4 != 0 || entry.gate.since > currentVersion) return false;
    if (!entry.Kept()) {
      if (entry.gate.StoredIn(currentVersion)) return false;
      continue;
    }
    if (!entry.gate.StoredIn(currentVersion) || entry.offset < end) return false;
    end = entry.offset + entry.width;
    const bool olderFilesOnly = entry.gate.since > 0 || entry.gate.valueSince > 0;
    const Fill& fill = entry.fill;
    if (fill.kind != Fill::Kind::kZero && !olderFilesOnly) return false;
    const auto sourceOk = [&](uint32_t width, WordType type) {
      for (uint32_t word = 0; word < width; word += 4) {
        const int holder = EntryHolding(table, fill.source + word, i);
        if (holder < 0 || table[static_cast<std::size_t>(holder)].type != type) return false;
      }
      return true;
    };
    switch (fill.kind) {
      case Fill::Kind::kZero:
      case Fill::Kind::kParameter: break;
      case Fill::Kind::kInt:
        if (entry.type != WordType::kInt) return false;
        break;
      case Fill::Kind::kFloat:
        if (entry.type != WordType::kFloat) return false;
        break;
      case Fill::Kind::kCopy:
        if (!sourceOk(entry.width, entry.type)) return false;
        break;
      case Fill::Kind::kParameterTimes:
        if (entry.type != WordType::kFloat || !sourceOk(entry.width, WordType::kFloat)) return false;
        break;
    }
  }
  return true;
}

// The kept entries cover the stored layout from byte 0 to `size` without a gap.
template <class Record, std::size_t N>
constexpr bool CoversWhole(const std::array<FieldSpec<Record>, N>& table, uint32_t size) {
  uint32_t end = 0;
  for (const FieldSpec<Record>& entry : table) {
    if (!entry.Kept()) continue;
    if (entry.offset != end) return false;
    end += entry.width;
  }
  return end == size;
}

}  // namespace kvq::output
