#pragma once
// The pieces every record of the .pmd archive is made of: counts, tables, lists of (load case,
// load) pairs, and the reader's state (the file's version and the store being filled). A reader
// that meets a damaged file, or a record this build cannot carry, throws ArchiveRefused (or the
// archive throws its end-of-file error); the store archive catches both and leaves the store in
// memory as it was.
#include "mfc/Archive.h"
#include "model/CaseLoad.h"
#include "model/LoadContainer.h"
#include "model/ObjectTable.h"
#include "model/archive/ArchiveVersions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class CPDataSS;

namespace kvq::model::pmd {

struct ArchiveRefused {
  std::wstring what;
};

template <class Container>
std::size_t EntryCount(const Container& table) {
  return table.size();
}
template <class T>
std::size_t EntryCount(const ObjectTable<T>& table) {
  return table.Size();
}

class ArchiveReader {
 public:
  ArchiveReader(CArchive& archive, CPDataSS& target) : ar(archive), store(target) {}

  // True when the file's version is later than date: the fields added after date are present.
  bool After(int32_t date) const { return version > date; }

  int32_t Int() {
    int32_t value = 0;
    ar >> value;
    return value;
  }
  float Float() {
    float value = 0.0f;
    ar >> value;
    return value;
  }
  // A count of entries that take at least entryBytes each. Refused when it is negative or when the
  // bytes left in the file cannot hold that many entries.
  int32_t Count(uint32_t entryBytes);

  // Notes that the file gave count entries for a table of the store. Once the whole file is read,
  // CheckTables refuses it unless each such table holds exactly that many: an entry more was made
  // by a reference to a record the file does not hold, and a save would write it.
  template <class Table>
  void ExpectEntries(const Table& table, int32_t count) {
    expected_.push_back({[&table] { return EntryCount(table); }, count});
  }
  void CheckTables() const;

  CArchive& ar;
  CPDataSS& store;
  int32_t version = kCurrentVersion;

 private:
  std::vector<std::pair<std::function<std::size_t()>, int32_t>> expected_;
};

// Refuses a record whose own id differs from the key it is stored under: a save would write the
// references to it with the other id.
void CheckOwnId(int32_t id, int32_t key);

inline void PutCount(CArchive& ar, std::size_t count) { ar << static_cast<int32_t>(count); }

template <class T, std::size_t N>
void Put(CArchive& ar, const std::array<T, N>& values) {
  std::apply([&ar](auto... value) { ar.PutAll(value...); }, values);
}
template <class T, std::size_t N>
void Get(ArchiveReader& in, std::array<T, N>& values) {
  for (T& value : values) in.ar >> value;
}

// A list of int32 values: its count, then the values.
void PutInts(CArchive& ar, const std::vector<int32_t>& values);
void GetInts(ArchiveReader& in, std::vector<int32_t>& values);

constexpr uint32_t kCaseLoadBytes = 12;

// A list of (load case, load) pairs: its count, then per pair the case, the load's kind and its
// identifier in the load container.
template <class Load>
void PutCaseLoads(CArchive& ar, const std::vector<CaseLoad<Load>>& loads) {
  PutCount(ar, loads.size());
  for (const CaseLoad<Load>& entry : loads) {
    ar.PutAll(entry.loadCase, entry.load ? entry.load->Kind() : Load().Kind(), entry.load ? entry.load->id : 0);
  }
}

// Reads such a list; the kind read is not used, the identifier names the load of the container
// that the pair refers to (an empty one is stored under it when there is none).
template <class Load>
void GetCaseLoads(ArchiveReader& in, std::vector<CaseLoad<Load>>& loads, CPLoadData& container,
                  Load& (CPLoadData::*loadAt)(int32_t)) {
  const int32_t count = in.Count(kCaseLoadBytes);
  loads.clear();
  loads.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t loadCase = in.Int();
    in.Int();  // the load's kind
    loads.push_back({loadCase, &(container.*loadAt)(in.Int())});
  }
}

// The entry under key, a default one being stored first when there is none; a new entry takes key
// as its id, so that a reference read before its record names the same id when written again.
template <class T>
T& EntryAt(std::map<int32_t, T>& table, int32_t key) {
  return table.try_emplace(table.end(), key)->second;
}

template <class Map>
typename Map::mapped_type& EntryWithId(Map& table, int32_t key) {
  const auto before = table.size();
  auto at = table.try_emplace(table.end(), key);
  if (table.size() != before) at->second.id = key;
  return at->second;
}

template <class T>
T& EntryWithId(ObjectTable<T>& table, int32_t key) {
  const auto before = table.Size();
  T& entry = table.FindOrInsert(key);
  if (table.Size() != before) entry.id = key;
  return entry;
}

// A table: its count, then per entry the key and the value.
template <class Table, class WriteValue>
void PutTable(CArchive& ar, const Table& table, std::size_t size, WriteValue writeValue) {
  PutCount(ar, size);
  for (auto&& [key, value] : table) {
    ar << key;
    writeValue(ar, value);
  }
}
template <class Map, class WriteValue>
void PutTable(CArchive& ar, const Map& table, WriteValue writeValue) {
  PutTable(ar, table, table.size(), writeValue);
}
template <class T, class WriteValue>
void PutTable(CArchive& ar, const ObjectTable<T>& table, WriteValue writeValue) {
  PutTable(ar, table, table.Size(), writeValue);
}

// Refuses a table in which a key comes twice (the second entry would overwrite the first).
void CheckKeysOnce(std::vector<int32_t>& keys);

// Reads a table's count and per entry its key, handing the key to readValue, which reads the
// value into the entry it finds or makes. Every entry takes at least entryBytes with its key. A
// key that comes twice is refused. Returns the count.
template <class ReadValue>
int32_t GetTable(ArchiveReader& in, uint32_t entryBytes, ReadValue readValue) {
  const int32_t count = in.Count(entryBytes);
  std::vector<int32_t> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    keys.push_back(in.Int());
    readValue(keys.back());
  }
  CheckKeysOnce(keys);
  return count;
}

}  // namespace kvq::model::pmd
