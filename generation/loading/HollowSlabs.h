#pragma once
// Hollow (voided) slabs: a room cast with a hollow-slab definition is modelled as a solid slab of
// the full thickness whose bending stiffness is reduced by a factor.
#include <cstdint>
#include <map>
#include <optional>

class CPProcSS;

namespace kvq::gen {

struct HollowSlabStiffness {
  int32_t thickness = 0;  // mm
  float factor = 1.0f;
};

// A hollow-slab definition's section, mm: void width h and height f, rib width g, top cover e,
// bottom cover d.
struct HollowSlabSection {
  int32_t form = 0;  // 1: closed voids, 2: open ribs
  int32_t voidWidth = 0;
  int32_t voidHeight = 0;
  int32_t ribWidth = 0;
  int32_t topCover = 0;
  int32_t bottomCover = 0;
};

// The thickness and factor of a definition. reductionMethod 2 takes the strip's own second moment
// of area; any other the void as a rectangle. None for a form other than 1 or 2, or a section the
// strip cannot be made of.
std::optional<HollowSlabStiffness> HollowSlabStiffnessOf(const HollowSlabSection& section, int reductionMethod);

}  // namespace kvq::gen

// Room number → thickness and stiffness factor, for the rooms of the host's current floor that use
// a hollow-slab definition. A room whose definition cannot be used is reported and keeps its own
// thickness (no entry).
void ReadHollowSlabStiffness(CPProcSS& pipeline, std::map<int32_t, kvq::gen::HollowSlabStiffness>& rooms);
