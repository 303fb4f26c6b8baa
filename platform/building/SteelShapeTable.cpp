#include "building/SteelShapeTable.h"

#include "building/ProjectFiles.h"
#include "building/RecordReader.h"

#include "win/CodePage.h"

namespace kvqhost {
namespace {

using Family = geSteelShape::Family;

struct FamilyName {
  const char* name;
  Family family;
};

constexpr FamilyName kFamilies[] = {
    {"I", Family::kI},         {"H", Family::kH}, {"channel", Family::kChannel},
    {"angle", Family::kAngle}, {"T", Family::kT}, {"pipe", Family::kPipe},
};

Family ReadFamily(RecordReader& r) {
  const std::string text = kvq::WideToUtf8(r.Text("family", L""));
  for (const FamilyName& f : kFamilies)
    if (text == f.name) return f.family;
  throw ModelError(r.place().Key("family"), "unknown family \"" + text + "\" (I, H, channel, angle, T or pipe)");
}

// The dimensions a family has; a dimension it does not have is refused as an unknown field.
void ReadDimensions(RecordReader& r, geSteelShape& shape) {
  switch (shape.family) {
    case Family::kI:
    case Family::kChannel: shape.r1 = r.Number("r1", 0.0); [[fallthrough]];
    case Family::kH:
    case Family::kT:
      shape.h = r.Number("h");
      shape.b = r.Number("b");
      shape.tw = r.Number("tw");
      shape.tf = r.Number("tf");
      shape.r = r.Number("r", 0.0);
      return;
    case Family::kAngle:
      shape.b = r.Number("b");
      shape.tw = r.Number("tw");
      shape.r = r.Number("r", 0.0);
      shape.r1 = r.Number("r1", 0.0);
      return;
    case Family::kPipe:
      shape.h = r.Number("h");
      shape.tw = r.Number("tw");
      return;
  }
}

}  // namespace

std::shared_ptr<const geSteelShapeTable> ReadSteelShapeTable(std::string_view text, const std::string& name) {
  auto table = std::make_shared<geSteelShapeTable>();
  ReadSideText(text, name, kSteelShapeFormat, [&](RecordReader& document) {
    document.Each("shapes", [&](RecordReader& r) {
      geSteelShape shape;
      shape.name = r.DeckName("name", "a shape name");
      if (shape.name.empty()) throw ModelError(r.place().Key("name"), "a shape name is expected");
      shape.family = ReadFamily(r);
      shape.standard = r.Text("standard", L"");
      ReadDimensions(r, shape);
      if (const std::string fault = geSteelShapeFault(shape); !fault.empty())
        throw ModelError(r.place(), "no shape can be made of these dimensions: " + fault);
      if (!table->Add(shape))
        throw ModelError(r.place().Key("name"), "the shape \"" + kvq::WideToUtf8(shape.name) + "\" is listed twice");
    });
  });
  return table;
}

std::shared_ptr<const geSteelShapeTable> DefaultSteelShapes() {
  static const std::shared_ptr<const geSteelShapeTable> table =
      ReadSteelShapeTable(DefaultSteelShapeText(), "the host's steel-shape table");
  return table;
}

}  // namespace kvqhost
