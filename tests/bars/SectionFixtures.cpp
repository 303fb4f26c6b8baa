/*
 * Builds section records for the tests, either from shape values or from a custom polygon with a
 * given weight, and reads back their areas and composite values. Both builders place their shape
 * in the record's override, so the readers can be given either kind.
 */
#include "SectionFixtures.h"

#include "model/CPSect.h"

std::shared_ptr<CPSect> MakeSection(int shapeKind, std::array<int, 4> values) {
  auto record = std::make_shared<CPSect>(CPSect::kBeam, 1);
  auto sect = std::make_shared<geSect>();
  sect->SetShapeValue(shapeKind, values[0], values[1], values[2], values[3]);
  // Held as a resolved host section, so that its encased steel is cached as the host's would be.
  record->override = sect;
  // A bare pointer to the shape that override owns. Both must refer to the same object, so replace
  // them together.
  record->resolved = sect.get();
  record->encasedSteel = sect->EncasedSteel();
  return record;
}

std::shared_ptr<CPSect> MakeCustomSection(double weight) {
  auto record = std::make_shared<CPSect>(CPSect::kBeam, 1);
  const gePolygon2d square({gePoint2d(0, 0), gePoint2d(100, 0), gePoint2d(100, 100), gePoint2d(0, 100)});
  auto custom = std::make_shared<const geCustomShape>(std::vector<gePolygon2d>{square}, weight);
  // Only override is set here; resolved and the encased steel are left as the constructor made
  // them.
  record->override = std::make_shared<geSect>(geShape::Custom(custom));
  return record;
}

double SectionArea(CPSect& record) { return GetMemberSectAc(record); }

double SteelArea(CPSect& record) { return GetMemberSteelArea(record); }

CompositeParts PartsOf(CPSect& record) {
  CompositeParts parts;
  const geSect* sect = GetMemberSect(record);
  // A record without a section gives the default parts.
  if (sect == nullptr) return parts;
  parts.area = sect->Ac();
  parts.ic = sect->Ic();
  parts.ic2 = sect->Ic2();
  // The steel values and the core keep their defaults when the section has no encased steel.
  if (const geEncasedSteel* steel = sect->EncasedSteel()) {
    parts.steelArea = steel->A();
    parts.steelI = steel->I();
    parts.steelI2 = steel->I2();
    parts.core = steel->Hw();
  }
  return parts;
}
