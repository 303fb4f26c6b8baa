/*
 * Copies a section's family and sizes into plain fields at construction, so later queries never go
 * back to the section object. The column, beam and brace classes differ only in the project list
 * they look in. Their numbers start at 1 and the lookups at 0, so section 1 reads entry 0.
 */
#include "building/WepSections.h"

#include "building/WepModel.h"
#include "geometry/GeShapeViews.h"

namespace {

constexpr int kSteelMaterial = 5;

}  // namespace

wepMemberSect::wepMemberSect(const geSect* section, int material) : steel_(material == kSteelMaterial) {
  // The steel flag is already set here, so it follows the material even when the sizes stay 0.
  if (section == nullptr) return;
  b_ = section->B();
  h_ = section->H();
  a_ = section->Ac();
  if (const auto ring = geRingShapeOf(*section)) {
    family_ = kRing;
    tr_ = ring->Tr();
  } else if (section->IsCircle()) {
    family_ = kCircle;
  } else if (section->IsRect()) {
    family_ = kRectangle;
  } else if (const auto box = geBoxShapeOf(*section)) {
    family_ = kBox;
    t_ = box->web;
  } else if (const auto h = geHShapeOf(*section)) {
    family_ = section->ShapeType() == kShapeChannel ? kChannel : kH;
    tw_ = h->tw;
  }
}

namespace {

int MaterialOf(const kvqhost::HostSection* record) { return record ? record->material : 0; }

}  // namespace

wepColSect::wepColSect(int sect)
    : wepMemberSect(wepProjectInfo::Instance().ColSectAt(sect - 1),
                    MaterialOf(wepProjectInfo::Instance().ColSectRecordAt(sect - 1))) {}

wepBeamSect::wepBeamSect(int sect)
    : wepMemberSect(wepProjectInfo::Instance().BeamSectAt(sect - 1),
                    MaterialOf(wepProjectInfo::Instance().BeamSectRecordAt(sect - 1))) {}

wepBraceSect::wepBraceSect(int sect)
    : wepMemberSect(wepProjectInfo::Instance().BraceSectAt(sect - 1),
                    MaterialOf(wepProjectInfo::Instance().BraceSectRecordAt(sect - 1))) {}
