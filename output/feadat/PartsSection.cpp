// The parts section of the calculation data file: the record-number tables of the wall beams and
// wall columns, then the shell parts of walls, transfer shells and slabs, then the member records.
#include "output/feadat/FeaWriter.h"
#include "model/DataStore.h"
#include "model/WallBeamRecords.h"
#include "output/feadat/PartSections.h"
#include "output/feadat/SectionSupport.h"

void kvq::output::FeaWriter::WriteFeaParts() {
  if (!data->wallColumns.empty() || !data->wallBeams.empty()) {
    kvq::output::InOrderNotes wallColumnNumbers(numbering.WallColumnIdMap);
    for (const auto& [id, record] : data->wallColumns) wallColumnNumbers(id, id);
    kvq::output::InOrderNotes wallBeamNumbers(numbering.WallBeamIdMap);
    for (const auto& [id, record] : data->wallBeams) {
      wallBeamNumbers(id, id);
      if (record.sourceKey != 0) numbering.cutWallBeams.insert(record.sourceKey);
    }
  }
  int partNumber = 0;
  kvq::output::WriteWallParts(*this, partNumber);
  kvq::output::WriteSlabParts(*this, partNumber);
  kvq::output::WriteMemberRecords(*this);
}
