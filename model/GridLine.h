#pragma once
// The grid line of the calculation model: the segment between two nodes that a bar lies on or that
// bounds a plate, straight or a plan arc about a third node.
#include "model/AnalysisObject.h"

#include <cstdint>

class CPWG : public CPObj {
 public:
  CPWG() = default;
  CPWG(const CPWG&) = default;
  CPWG& operator=(const CPWG&) = default;
  ~CPWG() override = default;

  // The four fields to 0; the identifying header stays.
  void Reset() override;

  // Length in mm between the positions the current data store answers for the end nodes (adjusted
  // when recorded): the plan arc length about the centre node when there is one, else the plan
  // (planOnly non-zero) or spatial distance.
  float Length(int planOnly) const;
  // The same rules between the two nodes' own positions, never the adjusted ones.
  float UnadjustedLength(int planOnly) const;

  bool IsArc() const { return arcCentre != 0; }

  int32_t nodeI = 0;
  int32_t nodeJ = 0;
  int32_t arcCentre = 0;   // the node at the centre of a plan arc; 0 for a straight line
  int32_t pairedLine = 0;  // a grid line the wall mesher matches this one with; 0 none
};
