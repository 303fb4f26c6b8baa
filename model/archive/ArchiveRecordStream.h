#pragma once
// The archive as a sink and a source of the 4-byte records that loads, materials and section
// references write and read themselves.
#include "mfc/Archive.h"
#include "model/RecordStream.h"

namespace kvq::model::pmd {

// Stores its words straight into the archive's buffer, through the archive's own cursor: what is
// written on the archive itself between them keeps its place.
class ArchiveRecordSink final : public RecordSink {
 public:
  explicit ArchiveRecordSink(CArchive& archive) : RecordSink(archive.StoreNext(), archive.StoreEnd()), ar_(archive) {}

 private:
  void MakeRoom() override { ar_.FlushToRoom(); }

  CArchive& ar_;
};

// Reports false, taking nothing, when fewer than four bytes are left.
class ArchiveRecordSource final : public RecordSource {
 public:
  explicit ArchiveRecordSource(CArchive& archive) : ar_(archive) {}
  bool GetInt32(int32_t& value) override { return ar_.TryGet(value); }
  bool GetFloat32(float& value) override { return ar_.TryGet(value); }

 private:
  CArchive& ar_;
};

}  // namespace kvq::model::pmd
