#pragma once
// Records made one at a time, in id order, for a writer that encodes each as it comes instead of
// keeping a table of them: the bar, design wall and wall panel records, which make most of a
// building's design data.
#include "output/designdata/DsdRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace kvq::output {

template <class Record>
class RecordStream {
 public:
  virtual ~RecordStream() = default;
  // How many records the stream gives, known before the first is made.
  virtual std::size_t Count() = 0;
  // The next record, its id in id; null after the last. The caller may take the record over; it
  // is valid until the next call.
  virtual Record* Next(int32_t& id) = 0;
};

// Keeps each record of the stream in the table, in id order.
template <class Record, class Table>
void Keep(RecordStream<Record>& records, Table& table) {
  int32_t id = 0;
  while (Record* record = records.Next(id)) table.emplace_hint(table.end(), id, std::move(*record));
}

// The record as its type makes one, the given lists empty but keeping their storage: a stream's one
// record then fills record after record without allocating its lists again. The lists are swapped
// out and the record made anew in its place: assigning a made record over it would move every list
// twice and free the emptied ones, several times the work of the reset itself.
template <class Record, std::size_t Lists>
void ResetKeepingLists(Record& record, const std::array<std::vector<int32_t> Record::*, Lists>& lists) {
  std::array<std::vector<int32_t>, Lists> kept;
  for (std::size_t k = 0; k < Lists; ++k) kept[k].swap(record.*lists[k]);
  std::destroy_at(&record);
  std::construct_at(&record);
  for (std::size_t k = 0; k < Lists; ++k) {
    kept[k].clear();
    (record.*lists[k]).swap(kept[k]);
  }
}

// The records of beams, columns and braces, each kind in id order and the kinds in that order.
class BarRecordStreams {
 public:
  virtual ~BarRecordStreams() = default;
  virtual RecordStream<DsdBeam>& Beams() = 0;
  virtual RecordStream<DsdColumn>& Columns() = 0;
  virtual RecordStream<DsdBrace>& Braces() = 0;
};

}  // namespace kvq::output
