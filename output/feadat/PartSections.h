#pragma once
// The writers behind the parts section of the calculation data file: the parts of walls and
// transfer shells, then of slabs (one running part number across both), then the member records.
namespace kvq::output {
class FeaWriter;
}  // namespace kvq::output

namespace kvq::output {

void WriteWallParts(kvq::output::FeaWriter& pipeline, int& partNumber);
void WriteSlabParts(kvq::output::FeaWriter& pipeline, int& partNumber);
void WriteMemberRecords(kvq::output::FeaWriter& pipeline);

}  // namespace kvq::output
