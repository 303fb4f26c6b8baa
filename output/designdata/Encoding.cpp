#include "output/designdata/Encoding.h"

#include "output/designdata/FileLayout.h"
#include "services/Invariant.h"

#include <bit>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>

namespace kvq::output {

namespace {

static_assert(std::endian::native == std::endian::little, "the file's numbers are the host's little-endian words");

// Bytes collected before they go to the sink: large enough that a write reaches the file without
// another copy, small enough to stay in the cache.
constexpr std::size_t kPieceBytes = 256 * 1024;
// Runs of words up to this many bytes are copied in place rather than by the library's copy.
constexpr std::size_t kSmallRunBytes = 64;

// Writes the file's bytes into a buffer that goes to the sink whenever it fills.
class Writer {
 public:
  Writer(const std::function<bool(std::string_view)>& sink, const CToQelmData& set, DesignDataSource* source)
      : sink_(sink), set_(set), source_(source), buffer_(std::make_unique_for_overwrite<char[]>(kPieceBytes)) {}

  // Hands on what is left; false when the sink refused any piece.
  bool Finish() {
    Flush();
    return !refused_;
  }

  bool Has(int32_t since) const { return kDesignDataVersion >= since; }
  void Section(const wchar_t* name) {
    if (source_ != nullptr) source_->BeforeSection(name);
  }
  void Version(int32_t) { Word(kDesignDataVersion); }
  void Int(int32_t value) { Word(value); }

  // Every kept entry is stored by the current version, and no legacy word is.
  template <class Record, const auto& Table>
  void Fields(const Record& record, TableOf<Table>) {
    constexpr uint32_t bytes = StoredBytes(Table, kDesignDataVersion);
    static_assert(bytes <= kPieceBytes);
    // The words are gathered in the function's own array first, which no store of the record's
    // words can touch: they are then read and written in wide moves, where a store into the shared
    // buffer might change the record (bytes may alias anything) and each word would wait for the
    // one before. The array goes into the buffer in one copy.
    alignas(16) char words[bytes];
    CopyKeptWords<Table>(record, words);
    std::memcpy(Room(bytes), words, bytes);
    used_ += bytes;
  }

  // Inlined where a record's lists are written: most are a few words, which cost less to copy
  // than the call.
  template <class Element>
  [[gnu::always_inline]] void Array(const std::vector<Element>& values, int32_t count) {
    static_assert(sizeof(Element) % 4 == 0, "a record's lists hold whole words");
    KVQ_ASSERT(values.size() == static_cast<std::size_t>(count));
    Put(values.data(), values.size() * sizeof(Element));
  }
  void CaseFactors(const std::vector<DsdCaseFactor>& factors, int32_t count) {
    KVQ_ASSERT(factors.size() == static_cast<std::size_t>(count));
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
  template <class Set>
  void IntSet(const Set& values) {
    Count(values.size());
    for (const int32_t value : values) Word(value);
  }
  template <class Map>
  void IntMap(const Map& values) {
    if (const std::map<int32_t, int32_t>* given = GivenInstead(values)) return Pairs(*given);
    Pairs(values);
  }
  void IntPairs(const std::vector<std::pair<int32_t, int32_t>>& pairs) {
    Count(pairs.size());
    for (const auto& [first, second] : pairs) {
      Word(first);
      Word(second);
    }
  }

  template <class Records, const auto& Table>
  void FixedMap(const Records& records, TableOf<Table> table) {
    EachRecord(records, [&](int32_t key, const auto& record) {
      Word(key);
      Fields(record, table);
    });
  }
  template <class Records, class Table, class Transfer>
  void Map(const Records& records, const Table&, Transfer transfer) {
    EachRecord(records, [&](int32_t key, const auto& record) {
      Word(key);
      transfer(*this, record);
    });
  }
  template <class Entries, class Transfer>
  void Vector(const Entries& entries, uint32_t, int32_t extraCount, Transfer transfer) {
    Count(entries.size() + static_cast<std::size_t>(extraCount));
    for (const auto& entry : entries) transfer(*this, entry);
  }

 private:
  // The count of a table's records, then visit(key, record) for each: from the source's stream when
  // it gives the table's records, else from the table.
  template <class Records, class Visit>
  void EachRecord(const Records& records, Visit visit) {
    if (auto* stream = StreamOf(records)) {
      const std::size_t count = stream->Count();
      Count(count);
      std::size_t given = 0;
      int32_t id = 0;
      for (; const auto* record = stream->Next(id); ++given) visit(id, *record);
      KVQ_ASSERT(given == count);
      return;
    }
    Count(records.size());
    for (const auto& [key, record] : records) visit(key, record);
  }
  template <class Map>
  void Pairs(const Map& values) {
    Count(values.size());
    for (const auto& [key, value] : values) {
      Word(key);
      Word(value);
    }
  }
  // The source's part numbers in place of the set's table of them; null for any other table, or
  // when the source gives none.
  template <class Map>
  const std::map<int32_t, int32_t>* GivenInstead(const Map& values) {
    if (source_ == nullptr) return nullptr;
    const void* table = &values;
    if (table == &set_.ElemNoMapA) return source_->PartNumbers();
    if (table == &set_.ElemNoMapB) return source_->SlabPartNumbers();
    return nullptr;
  }
  // The source's stream of the set's nodes, beams, columns, braces, coupling beams, design walls or
  // panels; null for any other table, or without a source.
  template <class Records>
  auto* StreamOf(const Records& records) {
    using Record = std::remove_cvref_t<decltype(records.begin()->second)>;
    RecordStream<Record>* stream = nullptr;
    if (source_ != nullptr) {
      if constexpr (std::is_same_v<Record, DsdNode>) {
        if (&records == &set_.NodeMap) stream = &source_->Nodes();
      } else if constexpr (std::is_same_v<Record, DsdBeam>) {
        if (&records == &set_.BeamMap) stream = &source_->Bars().Beams();
      } else if constexpr (std::is_same_v<Record, DsdColumn>) {
        if (&records == &set_.ColumnMap) stream = &source_->Bars().Columns();
      } else if constexpr (std::is_same_v<Record, DsdBrace>) {
        if (&records == &set_.BraceMap) stream = &source_->Bars().Braces();
      } else if constexpr (std::is_same_v<Record, DsdWallBeam>) {
        if (&records == &set_.WallBeamMap) stream = &source_->WallBeams();
      } else if constexpr (std::is_same_v<Record, DsdWall>) {
        if (&records == &set_.WallMap) stream = &source_->Walls();
      } else if constexpr (std::is_same_v<Record, DsdPanel>) {
        if (&records == &set_.PanelMap) stream = &source_->Panels();
      }
    }
    return stream;
  }

  template <class T>
  [[gnu::always_inline]] void Word(T value) {
    static_assert(sizeof value == 4);
    char* at = Room(4);
    std::memcpy(at, &value, 4);
    used_ += 4;
  }
  void Count(std::size_t count) {
    KVQ_ASSERT(count <= static_cast<std::size_t>(INT32_MAX));
    Word(static_cast<int32_t>(count));
  }
  // A run of whole words: through the buffer, or, when it is larger than the buffer, straight after
  // it. A record's lists are mostly a few words: those are copied word by word in place, where a call
  // of the library's copy would cost more than the copy itself.
  [[gnu::always_inline]] void Put(const void* bytes, std::size_t size) {
    if (size <= kSmallRunBytes) {
      char* at = Room(size);
      const char* from = static_cast<const char*>(bytes);
      for (std::size_t k = 0; k < size; k += 4) std::memcpy(at + k, from + k, 4);
      used_ += size;
      return;
    }
    PutLarge(bytes, size);
  }
  [[gnu::noinline]] void PutLarge(const void* bytes, std::size_t size) {
    if (size <= kPieceBytes) {
      std::memcpy(Room(size), bytes, size);
      used_ += size;
      return;
    }
    Flush();
    Send({static_cast<const char*>(bytes), size});
  }
  // Where the next size bytes go: the buffer is handed on first when they do not fit. The check is
  // made where the bytes are stored; the hand-on, seldom taken, stays out of line.
  char* Room(std::size_t size) {
    if (kPieceBytes - used_ < size) [[unlikely]]
      FlushForRoom();
    return buffer_.get() + used_;
  }
  [[gnu::noinline]] void FlushForRoom() { Flush(); }
  void Flush() {
    Send({buffer_.get(), used_});
    used_ = 0;
  }
  void Send(std::string_view piece) {
    if (!refused_ && !piece.empty() && !sink_(piece)) refused_ = true;
  }

  const std::function<bool(std::string_view)>& sink_;
  const CToQelmData& set_;
  DesignDataSource* source_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool refused_ = false;
};

}  // namespace

bool EncodeDesignData(const CToQelmData& set, const std::function<bool(std::string_view)>& sink,
                      DesignDataSource* source) {
  Writer writer(sink, set, source);
  TransferSections(writer, set);
  return writer.Finish();
}

std::string EncodedDesignData(const CToQelmData& set) {
  std::string bytes;
  EncodeDesignData(set, [&bytes](std::string_view piece) {
    bytes.append(piece);
    return true;
  });
  return bytes;
}

}  // namespace kvq::output
