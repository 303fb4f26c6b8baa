// The parts a bar member carries beside its record: "SpCombBeam" (10 entries, on a beam),
// "SpEndRig" (25) and "SpBarRig" (6).
#include "specrecords/DefinitionStorage.h"
#include "specrecords/MemberGrades.h"
#include "specrecords/PropertyNames.h"
#include "specrecords/StoredEntries.h"

using namespace kvq::specdef;

namespace {

constexpr int kEndRigLength = 25;

void DecodeCompositeBeam(const StoredEntries& in, SpecialDefine::SCombBeam& beam) {
  if (in.Reads(0)) beam.be = in.Int(0);
  if (in.Reads(1)) beam.hc1 = in.Int(1);
  if (in.Reads(2)) beam.hc2 = in.Int(2);
  if (in.Reads(3)) beam.tb = in.Int(3);
  if (in.Reads(4)) beam.bb = in.Int(4);
  // The studs came with the sixth entry.
  if (in.Reads(5, 6)) beam.stud1 = in.Int(5);
  if (in.Reads(6, 6)) beam.stud2 = in.Int(6);
  if (in.Reads(7, 6)) beam.stud3 = in.Int(7);
  if (in.Reads(8, 6)) beam.stud4 = in.Truncated(8);
  if (in.Reads(9, 6)) beam.stud5 = in.Truncated(9);
}

void DecodeBarRig(const StoredEntries& in, SpecialDefine::SBarRig& record) {
  float* values[] = {&record.A, &record.GA2, &record.GA3, &record.GJ, &record.I2, &record.I3};
  for (int k = 0; k < 6; ++k)
    if (in.Reads(k)) *values[k] = in.Float(k);
}

}  // namespace

int GetSCombBeam(std::int32_t id, SpecialDefine::SCombBeam& record) {
  StoredArray stored;
  if (!stored.Read(id, names::kCompositeArray)) return 0;
  DecodeCompositeBeam(stored.Entries(), record);
  return 1;
}

int GetSCombBeam(const MemberProperties& found, SpecialDefine::SCombBeam& record) {
  const std::optional<StoredEntries> entries = StoredArray::EntriesOf(found[MemberProperty::kComposite]);
  if (!entries) return 0;
  DecodeCompositeBeam(*entries, record);
  return 1;
}

void PutSCombBeam(std::int32_t id, const SpecialDefine::SCombBeam& record) {
  WriteStoredArray(id, names::kCompositeArray,
                   StoredValues(record.be, record.hc1, record.hc2, record.tb, record.bb, record.stud1, record.stud2,
                                record.stud3, record.stud4, record.stud5));
}

int IsCompositeBeam(std::int32_t id) {
  SpecialDefine::SCombBeam composite;
  GetSCombBeam(id, composite);
  return composite.be > 0 && composite.hc1 > 0 ? 1 : 0;
}

int IsCompositeBeam(const MemberProperties& found) {
  SpecialDefine::SCombBeam composite;
  GetSCombBeam(found, composite);
  return composite.be > 0 && composite.hc1 > 0 ? 1 : 0;
}

int GetSEndRig(std::int32_t id, SpecialDefine::SEndRig& record) {
  StoredArray stored;
  if (!stored.Read(id, names::kEndRigArray)) return 0;
  const StoredEntries in = stored.Entries();
  if (in.Reads(0)) record.endRigMode = in.Int(0);
  ReadInto(in, 1, record.dofFlags);
  ReadInto(in, 13, record.dofValues);
  return 1;
}

void PutSEndRig(std::int32_t id, const SpecialDefine::SEndRig& record) {
  std::array<double, kEndRigLength> entries{};
  entries[0] = record.endRigMode;
  PutAt(entries, 1, record.dofFlags);
  PutAt(entries, 13, record.dofValues);
  WriteStoredArray(id, names::kEndRigArray, entries);
}

int GetSBarRig(std::int32_t id, SpecialDefine::SBarRig& record) {
  StoredArray stored;
  if (!stored.Read(id, names::kBarRigArray)) return 0;
  DecodeBarRig(stored.Entries(), record);
  return 1;
}

namespace kvq::specdef {

void ReadSharedBarRig(const MemberProperties& found, std::shared_ptr<SpecialDefine::SBarRig>& barRig) {
  const std::optional<StoredEntries> entries = StoredArray::EntriesOf(found[MemberProperty::kBarRig]);
  if (!entries) return;
  SpecialDefine::SBarRig stored;
  DecodeBarRig(*entries, stored);
  barRig = std::make_shared<SpecialDefine::SBarRig>(stored);
}

void WriteBarRig(std::int32_t id, const SpecialDefine::SBarRig& barRig) {
  WriteStoredArray(id, names::kBarRigArray, StoredValues(barRig.A, barRig.GA2, barRig.GA3, barRig.GJ, barRig.I2, barRig.I3));
}

}  // namespace kvq::specdef
