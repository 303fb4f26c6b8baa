// The archive records of bars, columns and braces. The member-base part comes before them; the
// records here hold what the bar classes add.
#include "model/BarRecords.h"

#include "model/BarElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"

#include <algorithm>
#include <cstddef>

using namespace kvq::model;

namespace kvq::model {

void WriteLineLoads(RecordSink& sink, const LineLoadList& loads) {
  sink.PutInt32(static_cast<int32_t>(loads.size()));
  for (const auto& [loadCase, load] : loads) sink.PutWords(loadCase, int32_t{CPLoad::kLine}, load ? load->id : 0);
}

namespace {

// Room taken at once for a list's entries: a bar's usual list fits, and a damaged count can ask
// for no more than this before its entries run out of bytes.
constexpr std::size_t kLineLoadsReserved = 16;

// The store's line load of that id, made empty when absent. Most ids a record names are stored
// already; those are found by the direct look-up, without the search an insert needs.
CPLoadLn& StoredOrNewLineLoad(CPLoadData& container, int32_t id) {
  if (CPLoadLn* stored = container.lineLoads.FindValue(id)) return *stored;
  return container.LineLoadAt(id);
}

}  // namespace

void ReadLineLoads(RecordFieldReader& reader, CPDataSS& store, LineLoadList& loads) {
  int32_t count = 0;
  reader.Count(count);
  if (!reader.Ok()) return;
  LineLoadList read;
  // Entries are read one by one, so a damaged count runs out of bytes rather than memory.
  read.reserve(std::min(static_cast<std::size_t>(count), kLineLoadsReserved));
  for (int32_t k = 0; k < count && reader.Ok(); ++k) {
    int32_t loadCase = 0, kind = 0, id = 0;
    reader.Int(loadCase);
    reader.Int(kind);
    reader.Int(id);
    if (reader.Ok()) read.push_back({loadCase, &StoredOrNewLineLoad(store.loads, id)});
  }
  if (reader.Ok()) loads = std::move(read);
}

}  // namespace kvq::model

void CPBar::WriteBarPart(RecordSink& sink) const {
  sink.PutWords(gridLine ? gridLine->id : 0, section ? section->id : 0, offset2, offset3, angle, endCodeI, endCodeJ,
                aux1, aux2, endOffsetI[0], endOffsetI[1], endOffsetI[2], endOffsetJ[0], endOffsetJ[1], endOffsetJ[2],
                extraFlag);
  WriteLineLoads(sink, lineLoads);
}

void CPBar::ReadBarPart(RecordFieldReader& reader, CPDataSS& store) {
  int32_t gridLineId = 0, sectionId = 0;
  reader.Int(gridLineId);
  reader.Int(sectionId);
  if (!reader.Ok()) return;
  gridLine = StoredRecord(store.gridLines, gridLineId);
  section = StoredRecord(store.sections, sectionId);
  reader.Float(offset2);
  reader.Float(offset3);
  reader.Float(angle);
  reader.Int(endCodeI);
  reader.Int(endCodeJ);
  reader.Float(aux1);
  reader.Float(aux2);
  reader.Floats(endOffsetI);
  reader.Floats(endOffsetJ);
  reader.Int(extraFlag);
  ReadLineLoads(reader, store, lineLoads);
}

void CPCL::WriteRecord(RecordSink& sink) const {
  WriteBarPart(sink);
  sink.PutWords(muX, muY, calcLenX, calcLenY, muX2, muY2, colAux, upFloorCount);
  WriteSegmentIds(sink, segments);
}

bool CPCL::ReadRecord(RecordSource& source, CPDataSS& store) {
  return ReadWhole(*this, source, [&store](CPCL& column, RecordFieldReader& reader) {
    column.ReadBarPart(reader, store);
    reader.Float(column.muX);
    reader.Float(column.muY);
    reader.Float(column.calcLenX);
    reader.Float(column.calcLenY);
    if (store.version > kArchiveWithHaunches) {
      reader.Float(column.muX2);
      reader.Float(column.muY2);
    }
    reader.Float(column.colAux);
    reader.Int(column.upFloorCount);
    ReadSegmentIds(reader, store.columnElements, column.segments);
  });
}

void CPBR::WriteRecord(RecordSink& sink) const { WriteBarPart(sink); }

bool CPBR::ReadRecord(RecordSource& source, CPDataSS& store) {
  return ReadWhole(*this, source,
                   [&store](CPBR& brace, RecordFieldReader& reader) { brace.ReadBarPart(reader, store); });
}
