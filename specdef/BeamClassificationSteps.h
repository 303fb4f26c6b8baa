#pragma once
// The steps of the beam classification, each over the floor model of the current standard floor,
// and the composite section they share.
#include "specdef/BeamClassification.h"
#include "specrecords/SpecialDefinitions.h"

#include "geometry/GePolygon.h"

#include <optional>
#include <vector>

class geSect;
class wepModelFloor;

namespace kvq::specdef {

// The record of a segment's beam in the store; null when the store has none for it.
SpecialDefine::SBeam* BeamRecord(SpecDefStore& store, const wepBeamSeg* segment);

// Roles, wall-only end marks and coupling-beam candidates along every continuous beam.
void ClassifyContinuousBeams(SpecDefStore& store, const wepModelFloor& floor, bool spatialFloor);
// The T-section or composite stiffness ratio of every beam.
void SetStiffnessFactors(SpecDefStore& store, const wepModelFloor& floor);
// How many slabs lie beside each beam.
void SetSlabSides(SpecDefStore& store, const wepModelFloor& floor);
// The beams under the crane rails of the floor's cranes.
void MarkCraneBeams(SpecDefStore& store);

// What the composite factor reads of a steel section.
struct SteelSectionView {
  static constexpr int kIShape = 2;
  static constexpr int kRolledShape = 26;
  static constexpr int kTurnedTee = 33;  // rolled shapes held upside down
  static constexpr int kTurnedAngle = 34;
  static constexpr int kShapePair = 35;  // two rolled shapes; variants 2 and 4 are double channels

  int kind = 0;
  int subKind = 0;
  int variant = 0;
  int identity = 0;                  // tells sections apart within one pass
  std::vector<gePolygon2d> outline;  // rings, outline first
  double inertia = 0;                // of the bare section, mm^4
  double webHeight = 0;              // of a double channel, mm
  double topFlangeWidth = 0;
};
// The view of a section of the kit (whose shapes have no sub-kinds).
SteelSectionView SteelSectionOf(const geSect& section, int identity);
// The inertia of the section united with a slab flange of the width and thickness on its top, over
// the bare section's; none when the union is not one polygon or the bare section has no inertia.
std::optional<float> CompositeInertiaRatio(const SteelSectionView& steel, double flangeWidth, int slabThickness);

}  // namespace kvq::specdef
