#pragma once
// The writers behind the parts section of the calculation data file: the parts of walls and
// transfer shells, then of slabs (one running part number across both), then the member records.
class CPProcSS;

namespace kvq::output {

void WriteWallParts(CPProcSS& pipeline, int& partNumber);
void WriteSlabParts(CPProcSS& pipeline, int& partNumber);
void WriteMemberRecords(CPProcSS& pipeline);

}  // namespace kvq::output
