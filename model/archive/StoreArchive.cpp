#include "model/archive/StoreArchive.h"

#include "mfc/AtomicCFile.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/archive/ArchiveRecordStream.h"
#include "model/archive/Records.h"
#include "services/DesignControlKeys.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/CodePage.h"
#include "win/Format.h"

#include <memory>
#include <system_error>
#include <utility>

namespace kvq::model::pmd {

namespace {

// The archive's buffer: large enough that each refill or flush is one read or write call and that
// the file under a save takes each flush straight to disk instead of collecting it again.
constexpr int kArchiveBufferBytes = 256 * 1024;
constexpr uint32_t kKeyBytes = 4;

// Writers and readers of the value types that belong to the store itself.
void PutPoint(CArchive& ar, const Point3f& point) { ar.PutAll(point.x, point.y, point.z); }
void GetPoint(ArchiveReader& in, Point3f& point) { in.ar >> point.x >> point.y >> point.z; }

template <class Record>
void PutOwnRecords(CArchive& ar, const std::map<int32_t, Record>& table) {
  ArchiveRecordSink sink(ar);
  PutTable(ar, table, [&sink](CArchive&, const Record& record) { record.WriteRecord(sink); });
}

template <class Record>
void GetOwnRecords(ArchiveReader& in, std::map<int32_t, Record>& table) {
  ArchiveRecordSource source(in.ar);
  in.ExpectEntries(table, GetTable(in, kKeyBytes, [&](int32_t key) {
                     Record& record = EntryAt(table, key);
                     if (!record.ReadRecord(source))
                       throw ArchiveRefused{LoadResString(kStrArchiveRecordDamaged).str()};
                     CheckOwnId(record.id, key);
                   }));
}

// A table of records that carry their own id, found or made under their keys.
template <class Table, class Value>
void GetEntries(ArchiveReader& in, Table& table, void (*readValue)(ArchiveReader&, Value&)) {
  in.ExpectEntries(table, GetTable(in, kKeyBytes, [&](int32_t key) {
                     Value& record = EntryWithId(table, key);
                     readValue(in, record);
                     CheckOwnId(record.id, key);
                   }));
}
// A table of values without an id of their own.
template <class Value>
void GetValues(ArchiveReader& in, std::map<int32_t, Value>& table, void (*readValue)(ArchiveReader&, Value&)) {
  in.ExpectEntries(table, GetTable(in, kKeyBytes, [&](int32_t key) { readValue(in, EntryAt(table, key)); }));
}

void PutCoupling(CArchive& ar, const NodeCoupling& coupling) { ar.PutAll(coupling.partnerNode, coupling.flags); }
void GetCoupling(ArchiveReader& in, NodeCoupling& coupling) { in.ar >> coupling.partnerNode >> coupling.flags; }

void PutEdgeValues(CArchive& ar, const std::map<std::pair<int32_t, int32_t>, float>& values) {
  PutCount(ar, values.size());
  for (const auto& [nodes, value] : values) ar.PutAll(nodes.first, nodes.second, value);
}

void GetEdgeValues(ArchiveReader& in, std::map<std::pair<int32_t, int32_t>, float>& values) {
  const int32_t count = in.Count(12);
  for (int32_t i = 0; i < count; ++i) {
    const int32_t first = in.Int(), second = in.Int();
    in.ar >> values.try_emplace(values.end(), std::pair{first, second}, 0.0f)->second;
  }
  if (values.size() != static_cast<std::size_t>(count)) throw ArchiveRefused{LoadResString(kStrArchiveKeyTwice).str()};
}

// Moves every table an archive fills from one store into another; the tables the archive does not
// carry stay where they are.
void SwapArchivedTables(CPDataSS& a, CPDataSS& b) {
  using std::swap;
  swap(a.version, b.version);
  swap(a.floorCount, b.floorCount);
  swap(a.nodes, b.nodes);
  swap(a.adjustedCoords, b.adjustedCoords);
  swap(a.gridLines, b.gridLines);
  swap(a.sections, b.sections);
  swap(a.materials, b.materials);
  swap(a.loads.lineLoads, b.loads.lineLoads);
  swap(a.loads.nodalLoads, b.loads.nodalLoads);
  swap(a.loads.panelLoads, b.loads.panelLoads);
  swap(a.loads.usedCases, b.loads.usedCases);
  swap(a.loads.caseCategories, b.loads.caseCategories);
  swap(a.beamElements, b.beamElements);
  swap(a.beams, b.beams);
  swap(a.columns, b.columns);
  swap(a.columnElements, b.columnElements);  // the segment records loaded columns refer to
  swap(a.braces, b.braces);
  swap(a.walls, b.walls);
  swap(a.wallBeams, b.wallBeams);
  swap(a.wallColumns, b.wallColumns);
  swap(a.slabs, b.slabs);
  swap(a.nodeSprings, b.nodeSprings);
  swap(a.nodeDofValues, b.nodeDofValues);
  swap(a.nodeAxes, b.nodeAxes);
  swap(a.edgeValues, b.edgeValues);
  swap(a.nodeConstraints, b.nodeConstraints);
  swap(a.nodeCouplings, b.nodeCouplings);
  swap(a.nodeLinks, b.nodeLinks);
}

// The wide name CFile takes; file names are UTF-8 on disk.
std::wstring WidePath(const std::filesystem::path& file) { return kvq::Utf8ToWide(file.string()); }

std::wstring ArchiveErrorText(const CArchiveException& error) {
  return error.m_cause == CArchiveException::endOfFile ? LoadResString(kStrArchiveEndedEarly).str()
                                                       : LoadResString(kStrArchiveReadWriteError).str();
}

// Why a save failed, with the system's reason.
std::wstring NotWrittenText(const kvq::AtomicCFile& out) {
  return kvq::FormatWide(LoadResString(kStrArchiveNotWritten), kvq::Utf8ToWide(out.Error()).c_str());
}

}  // namespace

std::wstring ArchiveFileName(bool elasticSlabVariant) {
  return std::wstring(GetPrjShortName()) + (elasticSlabVariant ? L"_esb.pmd" : L".pmd");
}

void WriteStore(CArchive& ar, const CPDataSS& store) {
  ar << kCurrentVersion << store.floorCount;
  PutTable(ar, store.nodes, WriteNode);
  PutTable(ar, store.adjustedCoords, PutPoint);
  PutTable(ar, store.gridLines, WriteGridLine);
  PutOwnRecords(ar, store.sections);
  PutOwnRecords(ar, store.materials);
  WriteLoadContainer(ar, store.loads);
  PutTable(ar, store.beamElements, WriteBeamElement);
  PutTable(ar, store.beams, WriteBeam);
  PutTable(ar, store.columns, WriteColumn);
  PutTable(ar, store.braces, WriteBrace);
  PutTable(ar, store.walls, WriteWall);
  PutTable(ar, store.wallBeams, WriteWallBeam);
  PutTable(ar, store.wallColumns, WriteWallColumn);
  PutTable(ar, store.slabs, WriteSlab);
  PutTable(ar, store.nodeSprings, Put<double, 6>);
  PutTable(ar, store.nodeDofValues, Put<double, 6>);
  PutTable(ar, store.nodeAxes, Put<double, 6>);
  PutEdgeValues(ar, store.edgeValues);
  PutTable(ar, store.nodeConstraints, Put<int32_t, 8>);
  PutTable(ar, store.nodeCouplings, PutCoupling);
  PutTable(ar, store.nodeLinks, WriteLinkProperty);
}

void ReadStore(ArchiveReader& in) {
  CPDataSS& store = in.store;
  in.version = in.Int();
  if (in.version > kCurrentVersion) throw ArchiveRefused{LoadResString(kStrArchiveNewerVersion).str()};
  store.version = in.version;
  in.ar >> store.floorCount;
  GetEntries(in, store.nodes, ReadNode);
  GetValues(in, store.adjustedCoords, GetPoint);
  GetEntries(in, store.gridLines, ReadGridLine);
  GetOwnRecords(in, store.sections);
  GetOwnRecords(in, store.materials);
  ReadLoadContainer(in, store.loads);
  GetEntries(in, store.beamElements, ReadBeamElement);
  GetEntries(in, store.beams, ReadBeam);
  GetEntries(in, store.columns, ReadColumn);
  GetEntries(in, store.braces, ReadBrace);
  GetEntries(in, store.walls, ReadWall);
  GetValues(in, store.wallBeams, ReadWallBeam);
  GetValues(in, store.wallColumns, ReadWallColumn);
  GetEntries(in, store.slabs, ReadSlab);
  if (in.After(kBeforeNodeTables)) {
    GetValues(in, store.nodeSprings, Get<double, 6>);
    GetValues(in, store.nodeDofValues, Get<double, 6>);
    GetValues(in, store.nodeAxes, Get<double, 6>);
    GetEdgeValues(in, store.edgeValues);
    GetValues(in, store.nodeConstraints, Get<int32_t, 8>);
    GetValues(in, store.nodeCouplings, GetCoupling);
  }
  if (in.After(kBeforeNodeLinks)) {
    GetTable(in, kKeyBytes, [&](int32_t key) { ReadLinkProperty(in, store.nodeLinks.FindOrInsert(key)); });
  }
  if (in.ar.BytesRemaining() != 0) throw ArchiveRefused{LoadResString(kStrArchiveTrailingData).str()};
  in.CheckTables();
}

ArchiveOutcome SaveStore(const CPDataSS& store, const std::filesystem::path& file) {
  kvq::AtomicCFile out(file, /*runOutput=*/true);
  if (!out.Created()) return {LoadResString(kStrArchiveNotCreated).str()};
  try {
    CArchive ar(&out, CArchive::store, kArchiveBufferBytes);
    WriteStore(ar, store);
    ar.Close();
  } catch (const ArchiveRefused& refused) {
    return {refused.what};
  } catch (const CFileException&) {
    return {NotWrittenText(out)};
  } catch (const CArchiveException& error) {
    return {ArchiveErrorText(error)};
  }
  if (!out.Commit()) return {NotWrittenText(out)};
  return {};
}

ArchiveOutcome LoadStore(CPDataSS& store, const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  CFile in;
  if (!in.Open(WidePath(file).c_str(), CFile::modeRead)) return {LoadResString(kStrArchiveNotOpened).str()};
  auto fresh = std::make_unique<CPDataSS>();
  try {
    CArchive ar(&in, CArchive::load, kArchiveBufferBytes);
    ArchiveReader reader(ar, *fresh);
    ReadStore(reader);
  } catch (const ArchiveRefused& refused) {
    return {refused.what};
  } catch (const CArchiveException& error) {
    return {ArchiveErrorText(error)};
  }
  SwapArchivedTables(store, *fresh);
  store.RebuildNodeIndex();
  store.RebuildGridLineIndex();
  store.loads.RebuildIndex();
  return {.error = {}, .fileRead = true};
}

}  // namespace kvq::model::pmd
