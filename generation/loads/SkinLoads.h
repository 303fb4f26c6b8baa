#pragma once
// Skin (cladding) loads: the pressures of skin surfaces handed to the nodes of their outline, the
// share the supporting beams carry moved from the beam-end nodes onto the beams.
class CPProcSS;

namespace kvq::gen {

void DistributeSkinLoads(CPProcSS& pipeline);

}  // namespace kvq::gen
