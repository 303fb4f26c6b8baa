#pragma once
// The loads of one member, by its kind; CollectMemberLoads picks the one that fits.
class CPBE;
class CPBR;
class CPCL;
class CPProcSS;
class CPSB;
class CPWA;

namespace kvq::gen {

void CollectWallLoads(CPProcSS& pipeline, CPWA& wall);
void CollectBeamLoads(CPProcSS& pipeline, CPBE& beam);
void CollectColumnLoads(CPProcSS& pipeline, CPCL& column);
void CollectBraceLoads(CPProcSS& pipeline, CPBR& brace);

}  // namespace kvq::gen
