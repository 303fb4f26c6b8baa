// Records of the load container and of the node's link property.
#include "model/DataStore.h"
#include "model/archive/ArchiveRecordStream.h"
#include "model/archive/Records.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"
#include "specrecords/SpecialDefinitions.h"

namespace kvq::model::pmd {

using SpecialDefine::SNLProp;

namespace {

constexpr uint32_t kLoadEntryBytes = 16;     // the id and the load's base record
constexpr uint32_t kCategoryEntryBytes = 5;  // the code and the shortest text

template <class Load>
void PutLoads(CArchive& ar, const IdMap<Load>& table) {
  ArchiveRecordSink sink(ar);
  PutTable(ar, table, [&sink](CArchive&, const Load& load) { load.WriteRecord(sink); });
}

template <class Load>
void GetLoads(ArchiveReader& in, IdMap<Load>& table, CPLoadData& loads,
              Load& (CPLoadData::*loadAt)(int32_t)) {
  ArchiveRecordSource source(in.ar);
  in.ExpectEntries(table, GetTable(in, kLoadEntryBytes, [&](int32_t key) {
                     Load& load = (loads.*loadAt)(key);
                     if (!load.ReadRecord(source))
                       throw ArchiveRefused{LoadResString(kStrArchiveLoadRecordDamaged).str()};
                     CheckOwnId(load.id, key);
                   }));
}

}  // namespace

void WriteLoadContainer(CArchive& ar, const CPLoadData& loads) {
  PutLoads(ar, loads.lineLoads);
  PutLoads(ar, loads.nodalLoads);
  PutLoads(ar, loads.panelLoads);
  PutCount(ar, loads.usedCases.size());
  for (int32_t loadCase : loads.usedCases) ar << loadCase;
  PutTable(ar, loads.caseCategories, [](CArchive& out, const CString& name) { out << name; });
}

void ReadLoadContainer(ArchiveReader& in, CPLoadData& loads) {
  GetLoads(in, loads.lineLoads, loads, &CPLoadData::LineLoadAt);
  GetLoads(in, loads.nodalLoads, loads, &CPLoadData::NodalLoadAt);
  GetLoads(in, loads.panelLoads, loads, &CPLoadData::PanelLoadAt);
  if (!in.After(kBeforeLoadCases)) return;
  const int32_t caseCount = in.Count(4);
  for (int32_t i = 0; i < caseCount; ++i) loads.usedCases.insert(loads.usedCases.end(), in.Int());
  if (loads.usedCases.size() != static_cast<std::size_t>(caseCount))
    throw ArchiveRefused{LoadResString(kStrArchiveKeyTwice).str()};
  GetTable(in, kCategoryEntryBytes, [&](int32_t code) { in.ar >> EntryAt(loads.caseCategories, code); });
}

namespace {

// The stored words of a link property, in file order; the block w[37] to w[42] is stored four
// times, and w[43] to w[48] not at all (they read as 0).
constexpr int kRepeatedBlockStart = 37;
constexpr int kBlockWords = 6;
constexpr int kRepeatedBlockCopies = 4;
constexpr int kUnstoredEnd = 49;

}  // namespace

void WriteLinkProperty(CArchive& ar, const SNLProp& link) {
  const SNLProp::Words w = link.ToWords();
  for (int place = 0; place < kRepeatedBlockStart; ++place) ar << w[place];
  for (int copy = 0; copy < kRepeatedBlockCopies; ++copy)
    for (int place = kRepeatedBlockStart; place < kRepeatedBlockStart + kBlockWords; ++place) ar << w[place];
  for (int place = kUnstoredEnd; place < SNLProp::kWordCount; ++place) ar << w[place];
}

void ReadLinkProperty(ArchiveReader& in, SNLProp& link) {
  SNLProp::Words w{};
  for (int place = 0; place < kRepeatedBlockStart; ++place) in.ar >> w[place];
  for (int copy = 0; copy < kRepeatedBlockCopies; ++copy)
    for (int place = kRepeatedBlockStart; place < kRepeatedBlockStart + kBlockWords; ++place) in.ar >> w[place];
  for (int place = kUnstoredEnd; place < SNLProp::kWordCount; ++place) in.ar >> w[place];
  link = SNLProp::FromWords(w);
}

}  // namespace kvq::model::pmd
