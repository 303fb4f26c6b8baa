// Bars, beams and their segments, columns and braces in the archive: the member part, then the
// records the bar classes write and read themselves through the archive's record stream. A beam
// made into shell elements carries its wall's record inside its own.
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/archive/ArchiveRecordStream.h"
#include "model/archive/Records.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <memory>

namespace kvq::model::pmd {

namespace {

// The beam's shell wall: written and read on the archive itself, where the beam's record stream
// stands, since a wall record holds 2-byte fields.
class ArchiveShellWalls final : public ShellWallRecords {
 public:
  explicit ArchiveShellWalls(CArchive& ar) : ar_(ar) {}
  explicit ArchiveShellWalls(ArchiveReader& in) : ar_(in.ar), in_(&in) {}

  void Write(const CPWA& wall, RecordSink&) const override { WriteWall(ar_, wall); }
  std::shared_ptr<CPWA> Read(RecordSource&, CPDataSS&) const override {
    auto wall = std::make_shared<CPWA>();
    ReadWall(*in_, *wall);
    return wall;
  }

 private:
  CArchive& ar_;
  ArchiveReader* in_ = nullptr;
};

void Refuse(bool recordRead) {
  if (!recordRead) throw ArchiveRefused{LoadResString(kStrArchiveBarRecordDamaged).str()};
}

template <class Bar>
void WriteBarKind(CArchive& ar, const Bar& bar) {
  WriteMember(ar, bar);
  ArchiveRecordSink sink(ar);
  bar.WriteRecord(sink);
}

template <class Bar>
void ReadBarKind(ArchiveReader& in, Bar& bar) {
  ReadMember(in, bar);
  ArchiveRecordSource source(in.ar);
  Refuse(bar.ReadRecord(source, in.store));
}

}  // namespace

void WriteBeam(CArchive& ar, const CPBE& beam) {
  WriteMember(ar, beam);
  ArchiveRecordSink sink(ar);
  beam.WriteRecord(sink, ArchiveShellWalls(ar));
}

void ReadBeam(ArchiveReader& in, CPBE& beam) {
  ReadMember(in, beam);
  ArchiveRecordSource source(in.ar);
  Refuse(beam.ReadRecord(source, in.store, ArchiveShellWalls(in)));
}

void WriteBeamElement(CArchive& ar, const CPBeamEle& element) {
  ArchiveRecordSink sink(ar);
  element.WriteRecord(sink);
}

void ReadBeamElement(ArchiveReader& in, CPBeamEle& element) {
  ArchiveRecordSource source(in.ar);
  Refuse(element.ReadRecord(source, in.store));
}

void WriteColumn(CArchive& ar, const CPCL& column) { WriteBarKind(ar, column); }
void ReadColumn(ArchiveReader& in, CPCL& column) { ReadBarKind(in, column); }
void WriteBrace(CArchive& ar, const CPBR& brace) { WriteBarKind(ar, brace); }
void ReadBrace(ArchiveReader& in, CPBR& brace) { ReadBarKind(in, brace); }

}  // namespace kvq::model::pmd
