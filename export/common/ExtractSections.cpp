// The section step of the extraction: shape, name, dimensions and properties of every section.
#include "export/common/ExportExtraction.h"
#include "export/common/ExportNaming.h"
#include "geometry/SectionModuli.h"
#include "model/DataStore.h"

#include <cmath>

namespace kvq::exporter {

namespace {

// Kinds whose name is the section library's own: the rolled shapes and the thin-walled kinds.
bool NamedBySectionLibrary(int shapeType) { return shapeType == 26 || (shapeType >= 301 && shapeType <= 304); }

// The section's parameter list as the writers read it: the kind, its values up to the last one set,
// and two closing zeros; a kind without values (a drawn or rolled outline) gives 1, B and H, a B or
// H of 0 read as 100.
std::vector<float> ShapeParameters(const geSect& shape) {
  const auto& values = shape.Shape().Values();
  std::size_t count = values.size();
  while (count > 0 && values[count - 1] == 0.0) --count;
  if (count == 0) {
    const auto orHundred = [](double v) { return static_cast<float>(v == 0.0 ? 100.0 : v); };
    return {1.0f, orHundred(shape.B()), orHundred(shape.H())};
  }
  std::vector<float> dims{static_cast<float>(shape.ShapeType())};
  for (std::size_t i = 0; i < count; ++i) dims.push_back(static_cast<float>(values[i]));
  dims.insert(dims.end(), 2, 0.0f);
  return dims;
}

// The plates of a rolled shape in entries 1 to 6 and its steel shape code. I and H shapes and
// channels read as (web thickness, depth, flange width, flange thickness, bottom flange width,
// bottom flange thickness), a channel's widths being the outstands beyond the web; angles and tees
// as (thickness of the horizontal plate, its width, the outstand of the vertical plate, its
// thickness). The tables hold no crosses and no double shapes (those are kinds of their own); any
// other shape is code 1 with no plates.
void RolledShapePlates(const geSteelShape* rolled, ExportSection& section) {
  section.dims.assign(13, 0.0f);
  section.steelShapeCode = 1;
  if (rolled == nullptr) return;
  const auto put = [&section](std::initializer_list<double> plates) {
    std::size_t at = 1;
    for (double v : plates) section.dims[at++] = static_cast<float>(v);
  };
  using Family = geSteelShape::Family;
  const geSteelShape& s = *rolled;
  switch (s.family) {
    case Family::kI:
    case Family::kH:
      section.steelShapeCode = 2;
      put({s.tw, s.h, s.b, s.tf, s.b, s.tf});
      break;
    case Family::kAngle:
      section.steelShapeCode = 28;
      put({s.tw, s.b, s.b - s.tw, s.tw});
      break;
    case Family::kChannel:
      section.steelShapeCode = 5;
      put({s.tw, s.h, s.b - s.tw, s.tf, s.b - s.tw, s.tf});
      break;
    case Family::kT:
      section.steelShapeCode = 29;
      put({s.tf, s.b, s.h - s.tf, s.tw});
      break;
    case Family::kPipe: break;
  }
}

ExportSection SectionRecord(int id, CPSect& record) {
  ExportSection section;
  section.id = id;
  const geSect* shape = GetMemberSect(record);
  if (shape == nullptr) return section;
  section.shapeType = shape->ShapeType();
  section.dims = ShapeParameters(*shape);
  if (NamedBySectionLibrary(section.shapeType)) {
    section.category = 2;
    section.name = section.shapeType == 303 ? std::wstring(L"薄壁型钢") : shape->Name();
  } else {
    section.category = shape->EncasedSteel() ? 1 : 0;
    section.name = SectionNameFromShape(section);
  }
  if (section.shapeType == 26) RolledShapePlates(geSectRolledShape(*shape), section);
  section.ac = static_cast<float>(GetMemberSectAc(record));
  section.ic = static_cast<float>(GetMemberSectIc(record));
  section.ic2 = static_cast<float>(GetMemberSectIc2(record));
  section.jc = static_cast<float>(GetMemberSectJc(record));
  shape->IcMain(section.icMain[0], section.icMain[1], section.icMain[2]);
  section.areaShear = shape->AreaShear();
  section.areaShear2 = shape->AreaShear2();
  section.wc = geSectWc(*shape);
  section.wc2 = geSectWc2(*shape);
  section.wp = geSectWp(*shape);
  section.wp2 = geSectWp2(*shape);
  // A section without area has no radius of gyration (rather than a division by zero).
  if (section.ac > 0.0f) {
    section.radius = std::sqrt(static_cast<double>(section.ic) / section.ac);
    section.radius2 = std::sqrt(static_cast<double>(section.ic2) / section.ac);
  }
  section.baryCenterX = shape->BaryCenterX();
  section.baryCenterY = shape->BaryCenterY();
  return section;
}

}  // namespace

void ExtractSections(const CPDataSS& store, ExportModel& model) {
  for (const auto& [id, stored] : store.sections) {
    CPSect record = stored;  // resolving a section fills its caches: the store's record stays as it was
    model.sections.try_emplace(id, SectionRecord(id, record));
  }
}

}  // namespace kvq::exporter
