/*
 * Turns a section of the analysis model into the shape code, slot, class, whole-millimetre
 * dimensions, rotation and name of a MidasSection. RowOf chooses a ShapeRow by the host shape
 * type, handing tapered, rolled and composite shapes to helpers of their own. ConvertSection then
 * truncates the row's values, pads them to the length the class needs and tests the positions the
 * row lists. A shape without a row, or with a tested dimension below 1 mm, goes to
 * MakeEquivalentSection, which uses only the computed properties. The member word affects rotation
 * and dimension order for some shapes, and it is appended to the name in both outcomes.
 */
#include "export/midas/MidasSectionShapes.h"

#include "export/common/ExportText.h"
#include "geometry/GeShapeViews.h"
#include "model/CPSect.h"

#include <cmath>
#include <optional>

namespace kvq::midas {
namespace {

// What one shape row sets: dimensions in order (before truncation), the 1-based positions that
// must be at least 1 mm, and the name when it is not the code and the dimensions.
struct ShapeRow {
  ShapeRow(const wchar_t* shapeCode, int shapeSlot, MidasSectionClass rowClass, std::vector<double> values,
           std::vector<int> positions, std::wstring rowName = {}, float extraRotation = 0)
      : code(shapeCode),
        slot(shapeSlot),
        sectionClass(rowClass),
        dimensions(std::move(values)),
        tested(std::move(positions)),
        name(std::move(rowName)),
        rotation(extraRotation) {}
  const wchar_t* code = L"";
  int slot = 0;
  MidasSectionClass sectionClass = MidasSectionClass::kDatabaseUser;
  std::vector<double> dimensions;
  std::vector<int> tested;
  std::wstring name;
  float rotation = 0;
};

std::vector<int> FirstPositions(int count) {
  std::vector<int> positions;
  for (int i = 1; i <= count; ++i) positions.push_back(i);
  return positions;
}

// The number of dimensions a section of the class carries.
std::size_t DimensionCount(MidasSectionClass sectionClass) {
  // ConvertSection sizes the dimension list with this count and fills what a row leaves out with
  // zeros: a pipe's two values are followed by eight zeros. A row's tested positions must stay
  // within the count, because they index that list directly.
  switch (sectionClass) {
    case MidasSectionClass::kDatabaseUser: return 10;
    case MidasSectionClass::kSteelConcrete: return 11;
    case MidasSectionClass::kCombined: return 9;
    case MidasSectionClass::kTapered: return 16;
    default: return 0;
  }
}

// The composite rows carry the fixed value 2000 third.
constexpr double kCompositeThird = 2000.0;

// A composite's outer size, the third value, then its steel H (both flanges as the top one) or tube.
std::vector<double> EncasedHDimensions(double first, double second, const geHShape& i) {
  return {first, second, kCompositeThird, i.h, i.B1(), i.tw, i.top.thickness, i.B1(), i.top.thickness};
}

std::vector<double> EncasedRingDimensions(double first, double second, const geRingShape& steel) {
  return {first, second, kCompositeThird, steel.outer, steel.Wall()};
}

std::vector<double> HDimensions(const geHShape& h, bool exchangeFlanges) {
  const double b1 = h.B1(), b2 = h.B2();
  // Only the widths change places; the thicknesses stay in the order top, bottom.
  if (exchangeFlanges) return {h.h, b2, h.tw, h.top.thickness, b1, h.bottom.thickness};
  return {h.h, b1, h.tw, h.top.thickness, b2, h.bottom.thickness};
}

std::vector<double> BoxDimensions(const geBoxShape& box) {
  // The fifth value is the distance between the centre lines of the webs: a box 400 wide with 20
  // mm webs gives 380.
  return {box.h, box.b, box.web, box.top, box.b - box.web, box.bottom};
}

ShapeRow HRow(const geHShape& h) {
  std::vector<double> dims = HDimensions(h, false);
  dims.insert(dims.end(), {0.0, 0.0});
  return {L"H", 1, MidasSectionClass::kDatabaseUser, dims, FirstPositions(6)};
}

ShapeRow ChannelRow(const geHShape& h, bool exchangeFlanges, float rotation) {
  return {L"C", 3, MidasSectionClass::kDatabaseUser, HDimensions(h, exchangeFlanges), FirstPositions(6), {}, rotation};
}

ShapeRow RingRow(const geRingShape& ring) {
  return {L"P", 5, MidasSectionClass::kDatabaseUser, {ring.outer, ring.Wall()}, FirstPositions(2)};
}

// An angle: the two legs, then the thickness of the leg listed first and of the other.
ShapeRow AngleRow(const geFlangedShape& l, MidasMemberWord word) {
  // For h 100, b 80, web 8 and flange 10, a column or beam gets 80, 100, 10, 8, the beam turned by
  // 180. A brace lists the legs the other way round, 100, 80, 8, 10, and turns by -90, so order
  // and rotation have to change together.
  const double h = l.h, b = l.B(), tv = l.webThickness, th = l.flange.thickness;
  ShapeRow row{L"L", 14, MidasSectionClass::kDatabaseUser, {b, h, th, tv}, FirstPositions(4)};
  if (word == MidasMemberWord::kBeam) row.rotation = 180;
  if (word == MidasMemberWord::kBrace) {
    row.dimensions = {h, b, tv, th};
    row.rotation = -90;
  }
  return row;
}

ShapeRow TeeRow(const geFlangedShape& t, MidasMemberWord word) {
  ShapeRow row{
      L"T", 15, MidasSectionClass::kDatabaseUser, {t.h, t.B(), t.webThickness, t.flange.thickness}, FirstPositions(4)};
  if (word != MidasMemberWord::kColumn) row.rotation = 180;
  return row;
}

// Recognises a rolled section by the geometry it resolves to. Channels come out of the H test, so
// the one-sided flange has to be checked before HRow is used. Rolled channels and angles take the
// column's orientation whatever the member is. RowOf replaces the row's name with the section's
// own.
std::optional<ShapeRow> RolledRow(const geSect& section) {
  if (auto h = geHShapeOf(section)) {
    if (h->top.outstandLeft == 0.0) return ChannelRow(*h, false, 0);  // a channel reaches one way
    return HRow(*h);
  }
  if (auto l = geFlangedShapeOf(section); l && l->flange.outstandLeft == 0.0)
    return AngleRow(*l, MidasMemberWord::kColumn);
  if (auto ring = geRingShapeOf(section)) return RingRow(*ring);
  return std::nullopt;
}

// RowOf sends every shape type it doesn't handle itself here, so the empty result at the end is
// what leads an unknown shape to the equivalent section.
std::optional<ShapeRow> CompositeRow(const geSect& section) {
  const geShape& s = section.Shape();
  const double h = s.Value(2), b = s.Value(1);
  switch (section.ShapeType()) {
    case kShapeFilledPipe: {
      const geRingShape steel = *geEncasedRingShapeOf(section);
      // The first value is the concrete core's diameter, the outer one less two walls: a 600 pipe
      // with a 10 mm wall gives 580, 0, 2000, 600, 10. The second value is a fixed 0 and has to
      // stay out of the tested positions, or each filled pipe would be rejected.
      const double t = steel.Wall();
      return ShapeRow{L"EPC",
                      8,
                      MidasSectionClass::kSteelConcrete,
                      {steel.outer - 2 * t, 0, kCompositeThird, steel.outer, t},
                      {3, 1},
                      L"钢管混凝土"};
    }
    case kShapeRectEncasedI: {
      return ShapeRow{L"RHB",
                      9,
                      MidasSectionClass::kSteelConcrete,
                      EncasedHDimensions(h, b, *geEncasedHShapeOf(section)),
                      FirstPositions(9),
                      L"工形劲"};
    }
    case kShapeRectEncasedBox: {
      const geBoxShape box = *geEncasedBoxShapeOf(section);
      // The eighth value is the clear width between the webs, not the centre distance
      // BoxDimensions uses: a 300 wide box with 10 mm webs gives 280. The top plate's thickness
      // also stands for the bottom one.
      return ShapeRow{L"RBC",
                      10,
                      MidasSectionClass::kSteelConcrete,
                      {h, b, kCompositeThird, box.h, box.b, box.web, box.top, box.b - 2 * box.web, box.top},
                      FirstPositions(9),
                      L"箱形劲"};
    }
    case kShapeRectEncasedCross:
    case kShapeRectEncasedUnequalCross: {
      // Both cross types carry the same eleven values and differ only in slot and name. The eighth
      // is the part of the second H on one side of the first one's web: with a height of 400 and a
      // web of 12 it is (400 - 12) / 2 = 194.
      const geDoubleHShape cross = *geDoubleHShapeOf(section);
      const geHShape &one = cross.first, &two = cross.second;
      const bool unequal = section.ShapeType() == kShapeRectEncasedUnequalCross;
      return ShapeRow{L"RH2T",
                      unequal ? 16 : 11,
                      MidasSectionClass::kSteelConcrete,
                      {h, b, kCompositeThird, one.h, one.B1(), one.tw, one.top.thickness, (two.h - one.tw) / 2,
                       two.B1(), two.tw, two.top.thickness},
                      FirstPositions(11),
                      unequal ? L"不对称十字劲" : L"十字劲"};
    }
    case kShapeRectEncasedPipe: {
      return ShapeRow{L"RPC",
                      17,
                      MidasSectionClass::kSteelConcrete,
                      EncasedRingDimensions(h, b, *geEncasedRingShapeOf(section)),
                      FirstPositions(5),
                      L"圆形劲"};
    }
    case kShapeCircleEncasedI: {
      // A round column has one outer size, so position 2 is 0 and isn't tested. Positions 8 and 9
      // repeat 5 and 7, so testing up to 7 covers them too.
      return ShapeRow{L"CHB",
                      18,
                      MidasSectionClass::kSteelConcrete,
                      EncasedHDimensions(b, 0, *geEncasedHShapeOf(section)),
                      {1, 3, 4, 5, 6, 7},
                      L"外圆内工形劲"};
    }
    case kShapeCircleEncasedPipe: {
      return ShapeRow{L"CPC",
                      19,
                      MidasSectionClass::kSteelConcrete,
                      EncasedRingDimensions(b, 0, *geEncasedRingShapeOf(section)),
                      {1, 3},
                      L"外圆内圆形劲"};
    }
    default: return std::nullopt;
  }
}

std::optional<ShapeRow> TaperedRow(const geSect& section) {
  const geShape& s = section.Shape();
  if (section.ShapeType() == kShapeVariableRect) {
    std::vector<double> dims(10, 0.0);
    dims[0] = s.Value(2), dims[1] = s.Value(1), dims[8] = s.Value(3), dims[9] = s.Value(1);
    return ShapeRow{L"SB", 12, MidasSectionClass::kTapered, dims, FirstPositions(2), L"矩形变截面"};
  }
  // A tapered box fills positions 1 to 6 (end I) and 9 to 14 (end J); those are the ones tested.
  std::vector<double> dims = BoxDimensions(*geVariableBoxEnd(section, 0));
  dims.insert(dims.end(), {0.0, 0.0});
  const std::vector<double> endJ = BoxDimensions(*geVariableBoxEnd(section, 1));
  dims.insert(dims.end(), endJ.begin(), endJ.end());
  return ShapeRow{L"B",         13, MidasSectionClass::kTapered, dims, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14},
                  L"箱形变截面"};
}

// Gives the row for a shape, or nothing when it has no counterpart, which ConvertSection answers
// with the equivalent section. The member word matters here only for channels, angles and tees.
std::optional<ShapeRow> RowOf(const geSect& section, MidasMemberWord word) {
  const geShape& s = section.Shape();
  switch (section.ShapeType()) {
    case kShapeRect:
      return ShapeRow{L"SB", 0, MidasSectionClass::kDatabaseUser, {s.Value(2), s.Value(1)}, FirstPositions(2)};
    case kShapeI: return HRow(*geHShapeOf(section));
    case kShapeCircle: return ShapeRow{L"SR", 2, MidasSectionClass::kDatabaseUser, {s.Value(1)}, FirstPositions(1)};
    // A brace exchanges the flange widths, a beam is turned by 180, and a column gets neither.
    case kShapeChannel:
      return ChannelRow(*geHShapeOf(section), word == MidasMemberWord::kBrace,
                        word == MidasMemberWord::kBeam ? 180 : 0);
    case kShapeBox:
      return ShapeRow{L"B", 4, MidasSectionClass::kDatabaseUser, BoxDimensions(*geBoxShapeOf(section)),
                      FirstPositions(6)};
    case kShapePipe: return RingRow(*geRingShapeOf(section));
    case kShapeDoubleChannel: {
      auto twin = geDoubleCShapeOf(section);
      if (!twin) return std::nullopt;
      const geHShape& c = twin->channel;
      return ShapeRow{L"2C", 6, MidasSectionClass::kDatabaseUser, {c.h, c.B1(), c.tw, c.top.thickness, twin->spacing},
                      FirstPositions(5)};
    }
    case kShapeCrossOfH: {
      auto cross = geDoubleHShapeOf(section);
      if (!cross) return std::nullopt;
      // Position 5 is a fixed 0, so a test reaching past position 4 would reject every cross.
      // Position 6 is the part of the second H on one side of the first one's web.
      const geHShape &one = cross->first, &two = cross->second;
      return ShapeRow{
          L"H2T",
          7,
          MidasSectionClass::kCombined,
          {one.h, one.B1(), one.tw, one.top.thickness, 0, (two.h - one.tw) / 2, two.B1(), two.tw, two.top.thickness},
          FirstPositions(4),
          L"十字工"};
    }
    case kShapeVariableRect:
    case kShapeVariableBox: return TaperedRow(section);
    case kShapeRolled:
      if (auto row = RolledRow(section)) {
        // The model's shape name, as a field of the file can carry it.
        row->name = kvq::exporter::DeckName(kvq::exporter::DeckSyntax::kMgt, section.Name());
        return row;
      }
      return std::nullopt;
    case kShapeAngle: return AngleRow(*geFlangedShapeOf(section), word);
    case kShapeT: return TeeRow(*geFlangedShapeOf(section), word);
    default: return CompositeRow(section);
  }
}

const wchar_t* MemberWordText(MidasMemberWord word) {
  switch (word) {
    case MidasMemberWord::kBeam: return L"梁";
    case MidasMemberWord::kColumn: return L"柱";
    default: return L"斜杆";
  }
}

}  // namespace

std::wstring SectionDimensionText(const std::vector<int>& dimensions) {
  std::wstring text;
  for (int value : dimensions)
    if (value != 0) text += std::to_wstring(value) + L"X";
  // A list without a non-zero value leaves the text empty, and pop_back on an empty string is
  // undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

void MakeEquivalentSection(MidasSection& section, const SectionProperties& properties) {
  section.shapeSlot = 20;
  section.sectionClass = MidasSectionClass::kGeneral;
  section.name = L"等效截面";
  section.shapeCode = L"GEN";
  // ConvertSection may already have filled the dimensions from a row it then rejected, so they are
  // cleared here.
  section.dimensions.clear();
  section.extraRotation = 0;
  // Square millimetres become square metres by 1e6, and mm⁴ become m⁴ by 1e12. An area of 360000
  // mm² gives 0.36 and two shear areas of 0.3.
  const double area = properties.area / 1e6;
  section.general = {static_cast<float>(area),
                     static_cast<float>(area / 1.2),
                     static_cast<float>(area / 1.2),
                     static_cast<float>(properties.jc / 1e12),
                     static_cast<float>(properties.ic2 / 1e12),
                     static_cast<float>(properties.ic / 1e12)};
}

float SetSteelConcreteRatios(MidasSection& section, const MidasMaterial& steelConcrete) {
  const float concreteModulus = steelConcrete.first.modulus;
  // A concrete modulus of 30000 gives a ratio of about 6.87.
  const float ratio = concreteModulus > 0 ? static_cast<float>(206000.0 / concreteModulus) : 0.0f;
  section.steelConcrete = {ratio, 3.0792f, 0.3f, 0.2f, 1.0f};
  return concreteModulus;
}

void ConvertSection(MidasSection& section, const geSect& shape, const SectionProperties& properties,
                    MidasMemberWord word) {
  // The host type and member kind are set before the shape is chosen, so an equivalent section
  // keeps them too.
  section.hostShapeType = shape.ShapeType();
  section.memberKind = static_cast<int>(word);
  std::optional<ShapeRow> row = RowOf(shape, word);
  if (row) {
    section.dimensions.assign(DimensionCount(row->sectionClass), 0);
    // The cast drops the fraction: 11.9 becomes 11 and 0.8 becomes 0. The test below sees these
    // truncated values, so 0.8 fails it where 1.0 passes.
    for (std::size_t i = 0; i < row->dimensions.size() && i < section.dimensions.size(); ++i)
      section.dimensions[i] = static_cast<int>(row->dimensions[i]);
    bool measurable = true;
    // Tested positions count from 1, hence the - 1.
    for (int position : row->tested) measurable = measurable && section.dimensions[position - 1] >= 1;
    if (!measurable) row.reset();
  }
  if (!row) {
    MakeEquivalentSection(section, properties);
  } else {
    section.shapeSlot = row->slot;
    section.sectionClass = row->sectionClass;
    section.shapeCode = row->code;
    section.extraRotation = row->rotation;
    // A row without a name is named by its code and truncated dimensions: a 500 high, 300 wide
    // rectangle gives SB500X300, and a beam's word below makes it SB500X300梁.
    section.name = row->name.empty() ? row->code + SectionDimensionText(section.dimensions) : row->name;
  }
  section.name += MemberWordText(word);
}

void ConvertSection(MidasSection& section, CPSect& member, MidasMemberWord word) {
  // The initialisation is by position, so these calls have to follow the field order of
  // SectionProperties: area, ic, ic2, jc.
  const SectionProperties properties{GetMemberSectAc(member), GetMemberSectIc(member), GetMemberSectIc2(member),
                                     GetMemberSectJc(member)};
  if (const geSect* shape = GetMemberSect(member)) {
    ConvertSection(section, *shape, properties, word);
  } else {
    ConvertSection(section, geSect(), properties, word);
  }
}

}  // namespace kvq::midas
