#pragma once
// The later phases of the rigid-floor step, run in its call once the rigid floors stand: wind loads
// of slaves onto their masters, the floor mass centres and mass groups, and the notional horizontal
// loads.
class CPDataSS;

namespace kvq::gen {

// Adds the wind loads (cases 100 to 399) of every slave to its master, with the torsion of the
// floor's wind about the master when analysis parameter 223 is 0; only with parameter 603 at 60302.
void MoveSlaveWindToMasters(CPDataSS& store);
// Adds a mass-centre node per floor and tower and one per group of masses at the storey's elevation,
// and sets every mass-bearing node's group.
void AddMassCentres(CPDataSS& store);
// Adds a share of every mass-bearing node's gravity as horizontal loads in four directions (cases 32
// to 39); only with analysis parameter 664 set and 679 at 67902.
void AddNotionalHorizontalLoads(CPDataSS& store);

}  // namespace kvq::gen
