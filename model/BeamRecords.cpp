// The archive records of beams and their element segments.
#include "model/BarRecords.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"

using namespace kvq::model;

namespace {
constexpr int32_t kWithShellWall = 1;
}  // namespace

void CPBE::WriteRecord(RecordSink& sink, const ShellWallRecords& walls) const {
  WriteBarPart(sink);
  WriteSegmentIds(sink, segments);
  // The flag goes ahead of the optional wall record, since the reader has no other sign that one
  // follows. The order of all these fields must match ReadRecord.
  sink.PutInt32(shellWall ? kWithShellWall : 0);
  if (shellWall) walls.Write(*shellWall, sink);
  sink.PutFloat32(stiffAmplify);
  sink.PutFloat32(spareValue);
  sink.PutInt32(specialCode);
  sink.PutFloat32(extraValue);
}

bool CPBE::ReadRecord(RecordSource& source, CPDataSS& store, const ShellWallRecords& walls) {
  return ReadWhole(*this, source, [&](CPBE& beam, RecordFieldReader& reader) {
    beam.ReadBarPart(reader, store);
    ReadSegmentIds(reader, store.beamElements, beam.segments);
    int32_t wallFlag = 0;
    reader.Int(wallFlag);
    // The flag is used only after a good read, because it decides how the bytes that follow are
    // taken.
    if (!reader.Ok()) return;
    if (wallFlag != 0) {
      beam.shellWall = walls.Read(source, store);
      // The wall is read from the source directly, past the field reader, so its failure has to be
      // reported to the reader by hand.
      if (!beam.shellWall) return reader.Fail();
    }
    reader.Float(beam.stiffAmplify);
    reader.Float(beam.spareValue);
    // WriteRecord puts these two fields in every record; an older archive lacks them, and reading
    // them there would consume bytes of whatever comes next.
    if (store.version > kArchiveWithBeamCodes) {
      reader.Int(beam.specialCode);
      reader.Float(beam.extraValue);
    }
  });
}

void CPBeamEle::WriteRecord(RecordSink& sink) const {
  sink.PutInt32(id);
  sink.PutInt32(nodeI);
  sink.PutInt32(nodeJ);
  sink.PutInt32(member ? member->id : 0);
  sink.PutFloat32(auxA);
  sink.PutFloat32(auxB);
  sink.PutInt32(endCodeI);
  sink.PutInt32(endCodeJ);
  WriteLineLoads(sink, lineLoads);
  PutFloats(sink, offsetI);
  PutFloats(sink, offsetJ);
  PutFloats(sink, haunchI);
  PutFloats(sink, haunchJ);
}

bool CPBeamEle::ReadRecord(RecordSource& source, CPDataSS& store) {
  return ReadWhole(*this, source, [&store](CPBeamEle& segment, RecordFieldReader& reader) {
    int32_t beamId = 0;
    reader.Int(segment.id);
    reader.Int(segment.nodeI);
    reader.Int(segment.nodeJ);
    reader.Int(beamId);
    // The lookup below inserts a beam for an id it does not find, so a failed read must stop here
    // or the table would gain an entry under a meaningless id.
    if (!reader.Ok()) return;
    // The segment keeps a plain pointer into the table, which holds only while the table leaves
    // that beam in place.
    segment.member = &store.beams.FindOrInsert(beamId);
    segment.member->id = beamId;
    reader.Float(segment.auxA);
    reader.Float(segment.auxB);
    reader.Int(segment.endCodeI);
    reader.Int(segment.endCodeJ);
    ReadLineLoads(reader, store, segment.lineLoads);
    reader.Floats(segment.offsetI);
    reader.Floats(segment.offsetJ);
    if (store.version > kArchiveWithHaunches) {
      reader.Floats(segment.haunchI);
      reader.Floats(segment.haunchJ);
    }
  });
}
