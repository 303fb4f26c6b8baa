#pragma once
// The parts of composite, variable and special host sections: each part one ABAQUS beam section
// and one bar element on the segment's nodes.
#include "export/abaqus/model/MaterialRecords.h"

#include <vector>

namespace kvq::abaqus {

// Which of the section's material names a part takes: both, the concrete one only, the steel one
// only.
enum class PartMaterial { kBoth, kConcrete, kSteel };

// Which element a part's reinforcement reference names.
enum class RebarReference { kAsPassed, kOwn, kNext, kNone, kFirstPart };

struct SectionPart {
  int shapeCode = 1;
  int sectionType = kSectionRect;
  std::array<float, 6> d{};
  int keyAngle = 0;        // degrees: 0, 90 or 180
  bool fibreTurn = false;  // turned a quarter in fibre sections
  PartMaterial material = PartMaterial::kBoth;
  double rebarShare = -1;  // share of the reinforcement as equivalent steel; negative: none
  RebarReference reference = RebarReference::kAsPassed;
  int elementTurn = 0;       // added to the element's rotation before this part
  bool indexed = true;       // stored in the tower/floor index too
  bool steelFlag = false;    // the part's steel flag for the thickness suffix
  int hasSteelPart = -1;     // the section's steel-part flag for this part; negative: the host's
  bool cutConstant = false;  // "_CONSTL" cut from the steel name
  int offset = 0;
  int lSubtype = 0;
};

// The parts of a host kind from its values p1 .. p10; empty for a kind not listed (the caller's
// 51 × 51 rectangle). I parts whose d3 + d4 is below 10 are rectangles.
std::vector<SectionPart> SectionPartsOf(int kind, const int* p);

}  // namespace kvq::abaqus
