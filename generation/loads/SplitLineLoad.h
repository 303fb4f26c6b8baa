#pragma once
// A member's line load handed to the pieces the member is cut into.
#include "model/CPLoad.h"
#include "model/CaseLoad.h"
#include "model/Point3f.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class CPObj;
class CPProcSS;

// The share of `load` on each piece of a member whose node chain (from its start node to its end
// node) is `chain`: piece i runs from chain[i] to chain[i + 1]. Positions are measured along the
// member from its start (on an arc as plan arc lengths about the centre node; otherwise in plan for
// gravity loads, spatially for loads in local axes and self-weights) and given from each piece's
// start, as fractions of the piece on an arc. Distributed loads give one two-point load per segment
// that overlaps a piece; a concentrated load goes to the piece it lies on, or to the end of the
// last piece when it lies at or past the member's end; temperature loads are copied whole to every
// piece. `offsets`, when it has one entry per chain node, moves each node (mm). The output is
// emptied first; nothing is registered. True when a point lay more than a millimetre past the end
// and was moved onto it: the caller reports it (ReportLoadMovedToMemberEnd).
bool SplitLineLoad(CPProcSS& pipeline, const CPLoadLn& load, int32_t arcCentre, const std::vector<int32_t>& chain,
                   std::vector<std::pair<int, CPLoadLn>>& pieces, const std::vector<Point3f>* offsets = nullptr);

// The check-report warning that a point load past the member's end was moved onto the end.
void ReportLoadMovedToMemberEnd(const CPObj& member);

// Cuts each load of a member's list along the chain (as SplitLineLoad), registers every piece load
// in the store's load container and hands it to `append` with the index of the piece it falls on;
// a point load past the member's end is reported.
void SplitRegisteredLoads(CPProcSS& pipeline, const CPObj& member,
                          const std::vector<kvq::model::CaseLoad<CPLoadLn>>& loads, int32_t arcCentre,
                          const std::vector<int32_t>& chain,
                          const std::function<void(int, const kvq::model::CaseLoad<CPLoadLn>&)>& append);
