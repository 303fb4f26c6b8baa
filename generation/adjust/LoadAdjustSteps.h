#pragma once
// The parts of the load adjustment that follows the model correction, each over the whole store.
class CPDataSS;

namespace kvq::gen {

// Distributed line loads of beams and walls whose length changed keep their totals: the loads are
// replaced by rescaled copies (the stored loads themselves are shared and never changed).
void RescaleBeamLineLoads(CPDataSS& data);
void RescaleWallLineLoads(CPDataSS& data);
// Crane-load positions along their tracks follow the moved nodes.
void ShiftCranePositions(CPDataSS& data);

}  // namespace kvq::gen
