// Hollow slabs: the stiffness factor of each hollow-slab definition, and the definitions the rooms
// of a floor use.
#include "generation/loading/HollowSlabs.h"

#include "building/KvqRooms.h"
#include "geometry/GeShape.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"

#include <cwchar>
#include <set>

using namespace kvq::gen;

namespace {

constexpr int kShapeMethod = 2;

// Text that does not start with a number converts to 0, which selects the rectangle formula.
int ReductionMethod() {
  CString value;
  ReadDesignControlKey(value, L"空心板刚度折减方式", L"2", 1);
  return static_cast<int>(std::wcstol(value.GetString(), nullptr, 10));
}

// The strip of one void and one rib as a section of the geometry kit: a box around a closed void,
// a T (flange on top) for open ribs.
std::optional<geShape> StripShape(const HollowSlabSection& s, int32_t width, int32_t thickness) {
  // The rib is split into two half-width webs, one on each side of the void, so the box is as wide
  // as one void plus one rib.
  if (s.form == 1) {
    const int values[] = {width, thickness, s.ribWidth / 2, s.topCover, s.ribWidth / 2, s.bottomCover};
    return geShape::CreateByValue(kShapeBox, values, 6);
  }
  const int values[] = {s.ribWidth, thickness, width, s.topCover};
  return geShape::CreateByValue(kShapeT, values, 4);
}

}  // namespace

namespace kvq::gen {

std::optional<HollowSlabStiffness> HollowSlabStiffnessOf(const HollowSlabSection& s, int reductionMethod) {
  if (s.form != 1 && s.form != 2) return std::nullopt;
  const int32_t thickness = s.bottomCover + s.topCover + s.voidHeight;
  const int32_t width = s.ribWidth + s.voidWidth;
  // The cast makes the whole product double; 300 to the fourth power already exceeds 32 bits. The
  // factor 1e-12 turns mm4 into m4.
  const double solid = width * static_cast<double>(thickness) * thickness * thickness / 12.0 * 1e-12;
  // Keeps the divisions by solid below from meeting zero.
  if (thickness <= 0 || width <= 0) return std::nullopt;
  double factor = 0.0;
  if (reductionMethod == kShapeMethod) {
    const std::optional<geShape> shape = StripShape(s, width, thickness);
    if (!shape || !shape->IsValid()) return std::nullopt;
    factor = shape->Ic() * 1e-12 / solid;
  } else {
    const double h = s.voidWidth, f = s.voidHeight, shift = s.topCover - s.bottomCover;
    // The void's centre lies half the cover difference from mid-depth, hence 0.25 on the squared
    // shift: covers of 60 and 40 give 20 * 20 * 0.25 = 100, an offset of 10 mm squared.
    const double voidInertia = shift * shift * h * f * 0.25 * 1e-12 + h * f * f * f / 12.0 * 1e-12;
    factor = 1.0 - voidInertia / solid;
  }
  return HollowSlabStiffness{thickness, static_cast<float>(factor)};
}

}  // namespace kvq::gen

void ReadHollowSlabStiffness(CPProcSS&, std::map<int32_t, HollowSlabStiffness>& rooms) {
  rooms.clear();
  int definitions = 0;
  kvqGetHollowSlabDefCount(&definitions);
  if (definitions <= 0) return;
  const int method = ReductionMethod();
  // Each definition is worked out once and shared by its rooms; an empty value marks one that
  // cannot be used.
  std::map<int32_t, std::optional<HollowSlabStiffness>> byDefinition;
  // The host numbers its definitions from 1; a room without one answers 0.
  for (int def = 1; def <= definitions; ++def) {
    HollowSlabSection section;
    std::int32_t values[5] = {};
    kvqGetHollowSlabFormIndex(def, &section.form, values);
    section.voidWidth = values[0];
    section.voidHeight = values[1];
    section.ribWidth = values[2];
    section.topCover = values[3];
    section.bottomCover = values[4];
    byDefinition[def] = HollowSlabStiffnessOf(section, method);
  }
  int roomCount = 0;
  kvqGetRoomCnt(&roomCount);
  std::set<int32_t> reported;
  for (int room = 1; room <= roomCount; ++room) {
    int def = 0;
    kvqGetHollowSlabIndex(room, &def);
    if (def < 1) continue;
    const auto found = byDefinition.find(def);
    if (found != byDefinition.end() && found->second) {
      rooms[room] = *found->second;
    } else if (reported.insert(def).second) {
      // Warns once per definition, naming the first room found with it; further rooms using it are
      // skipped silently.
      int roomId = 0;
      kvqGetRoomId(room, &roomId);
      LogWarning(LoadResString(kStrHollowSlabUnusable).GetString(), def, roomId);
    }
  }
}
