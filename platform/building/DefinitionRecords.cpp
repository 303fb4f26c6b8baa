// Records of the document's own lists: floors, sections, definitions, loads, properties, and the
// parameter and relation objects.
#include "building/ParameterChecks.h"
#include "building/RecordConverters.h"
#include "building/RecordReader.h"

#include "win/CodePage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace kvqhost {
namespace {

// Turns JSON records into entries of a BuildingModel. AddModelRecord finds a list's handler in
// kModelLists, wraps the record in a RecordReader, lets the handler read and append, then calls
// Finish. Most handlers push onto a vector, so document order becomes the numbering that other
// records use; properties and parameter value names go into keyed stores that refuse a repeat.
// ReadParameters and ReadRelations take whole objects and bypass the table. Checks here concern
// one record or a repeated key, not references to other lists, and a refusal is a ModelError
// carrying the Place of the value.
void AddNaturalFloor(BuildingModel& model, RecordReader& r) {
  NaturalFloor floor;
  floor.standardFloor = r.Int("std");
  floor.height = r.Int("height");
  floor.base = r.Bounded("base", kElevationBound);
  std::int32_t number = static_cast<std::int32_t>(model.naturalFloors.size()) + 1;
  floor.floorId = r.Int("floorId", number);
  floor.floorKey = r.Int("floorKey", number);
  floor.tableNo = r.Int("tableNo", number);
  floor.slabSteelRatio = r.Number("slabSteelRatio", -1);
  model.naturalFloors.push_back(floor);
}

// Reads what column, beam and brace sections share. The shape name goes into a list of its own
// while the section is returned for the caller to append, so shapes[k] belongs to section k. Each
// call must therefore be followed by exactly one push onto the matching section list, or later
// names shift against their sections.
HostSection ReadSection(RecordReader& r, std::vector<std::wstring>& shapes) {
  shapes.push_back(r.DeckName("shape", "a section's shape name"));
  HostSection section;
  section.id = r.Int("id", 0);
  section.type = r.Int("type");
  section.material = r.Int("material", 0);
  section.b = r.BoundedInt("b", 0, kSectionSizeBound);
  section.h = r.BoundedInt("h", 0, kSectionSizeBound);
  section.paramList = r.Int("paramList", 0);
  // The length comes from the array itself, so changing the size of dims needs no change here.
  r.IntBlock("dims", section.dims, std::size(section.dims));
  return section;
}

void AddColumnSection(BuildingModel& model, RecordReader& r) {
  model.columnSections.push_back(ReadSection(r, model.columnSectionShapes));
}
void AddBeamSection(BuildingModel& model, RecordReader& r) {
  model.beamSections.push_back(ReadSection(r, model.beamSectionShapes));
}
void AddBraceSection(BuildingModel& model, RecordReader& r) {
  model.braceSections.push_back(ReadSection(r, model.braceSectionShapes));
}

// Thickness has no fallback, unlike the b and h of ReadSection, which fall back to 0. A thickness
// of 0 or less and an unknown material are refused later by CheckBuildingSoundness, once the whole
// model is read: a custom material may stand after the section that names it.
void AddWallSection(BuildingModel& model, RecordReader& r) {
  HostWallSect section;
  section.id = r.Int("id", 0);
  section.type = r.Int("type", 1);
  section.thickness = r.BoundedInt("thickness", kSectionSizeBound);
  section.value = r.Int("value", 0);
  section.material = r.Int("material", 0);
  section.code = r.Int("code", 0);
  section.paramList = r.Int("paramList", 0);
  model.wallSections.push_back(section);
}

void AddOpeningSection(BuildingModel& model, RecordReader& r) {
  model.openingSections.push_back({r.BoundedInt("width", kSectionSizeBound), r.BoundedInt("height", kSectionSizeBound)});
}

void AddParamList(BuildingModel& model, RecordReader& r) {
  // Braced initialisers are evaluated left to right and fill the members in declaration order, so
  // reordering the struct would silently swap id and kind.
  model.paramLists.push_back({r.Int("id"), r.Int("kind", 0), r.Numbers("values")});
}

void AddCustomMaterial(BuildingModel& model, RecordReader& r) {
  CustomMaterial material;
  material.id = r.Int("id");
  material.name = r.DeckName("name", "a material's name");
  material.type = r.Int("type", 0);
  material.values = r.Numbers("values");
  model.customMaterials.push_back(std::move(material));
}

// Shapes is an optional array of number arrays whose inner lengths may differ. The Place gains a
// key and then two indexes on the way down, so a bad number is reported at its own position, such
// as the third value of the second shape.
void AddStrengthening(BuildingModel& model, RecordReader& r) {
  Strengthening s;
  s.memberId = r.Int("member");
  s.words = r.Ints("words");
  if (const JsonValue* shapes = r.Child("shapes")) {
    Place place = r.place().Key("shapes");
    // Called only for its type check: the loop below indexes the value as an array.
    AsArray(*shapes, place);
    for (std::size_t k = 0; k < shapes->Size(); ++k) {
      Place item = place.Index(k);
      const JsonValue& shape = AsArray((*shapes)[k], item);
      std::vector<double> values;
      for (std::size_t i = 0; i < shape.Size(); ++i) values.push_back(AsNumber(shape[i], item.Index(i)));
      s.shapes.push_back(std::move(values));
    }
  }
  model.strengthening.push_back(std::move(s));
}

void AddHollowSlabDef(BuildingModel& model, RecordReader& r) {
  HollowSlabDef def;
  def.form = r.Int("form");
  r.IntBlock("values", def.values, std::size(def.values));
  r.IntBlock("record", def.record, std::size(def.record));
  model.hollowSlabDefs.push_back(def);
}

void AddStairDef(BuildingModel& model, RecordReader& r) {
  StairDef def;
  def.type = r.Int("type");
  def.offset = r.Int("offset", 0);
  def.edgeBeam = r.Int("edgeBeam", 0);
  def.landings = r.Numbers("landings");
  def.flights = r.Numbers("flights");
  def.heights = r.Ints("heights");
  model.stairDefs.push_back(std::move(def));
}

void AddPetroDeviceDef(BuildingModel& model, RecordReader& r) {
  PetroDeviceDef def;
  def.id = r.Int("id");
  def.kind = r.Int("kind", 0);
  def.name = r.Text("name", L"");
  def.values = r.Numbers("values");
  model.petroDeviceDefs.push_back(std::move(def));
}

void AddFoundationBeamDef(BuildingModel& model, RecordReader& r) {
  FoundationBeamDef def;
  r.IntBlock("values", def.values, std::size(def.values));
  model.foundationBeamDefs.push_back(def);
}

// Kind, id and value must be given; wind and direction fall back to 0.
void AddSkinLoadDef(BuildingModel& model, RecordReader& r) {
  model.skinLoadDefs.push_back(
      {r.Int("kind"), r.Int("id"), r.Int("wind", 0), r.Number("value"), r.Int("direction", 0)});
}

void AddLoadCase(BuildingModel& model, RecordReader& r) {
  // The name goes into the analysis programs' files as a quoted string on one line.
  LoadCaseDef loadCase{r.Int("code"), r.DeckName("name", "a load case's name"), r.Number("coefficient", 1),
                       r.Int("kind", 0)};
  const std::vector<double> reduction = r.Numbers("reduction");
  // Either no values or exactly two. The check must precede the copy, which has no limit of its
  // own and would write past the end of the array. With no values the copy does nothing and the
  // case keeps its initial reduction.
  if (!reduction.empty() && reduction.size() != 2)
    throw ModelError(r.place().Key("reduction"), "2 values are expected: f1, f2");
  std::copy(reduction.begin(), reduction.end(), loadCase.reduction);
  model.loadCases.push_back(std::move(loadCase));
}

void AddLoadDef(BuildingModel& model, RecordReader& r) {
  HostLoadDef def;
  def.type = r.Bounded("type", kLoadDefinitionBound);
  auto values = r.Numbers("r");
  const Place valuesPlace = r.place().Key("r");
  // The count is capped before the copy into the fixed array def.r. Fewer values are allowed:
  // three fill r[0] to r[2] and leave the rest as initialised.
  if (values.size() > 6) throw ModelError(valuesPlace, "at most 6 values are expected");
  for (std::size_t k = 0; k < values.size(); ++k) CheckBound(values[k], kLoadDefinitionBound, valuesPlace.Index(k));
  std::copy(values.begin(), values.end(), def.r);
  model.loadDefs.push_back(def);
}

void AddMemberLoad(BuildingModel& model, RecordReader& r) {
  MemberLoad load;
  load.kind = r.Int("kind");
  // Only the kind is checked here; floor, member, load case and definition numbers are stored as
  // read.
  if (load.kind != 1 && load.kind != 11 && load.kind != 12 && load.kind != 65 && load.kind != -1)
    throw ModelError(r.place().Key("kind"),
                     "the member kind " + std::to_string(load.kind) + " carries no loads (1, 11, 12, 65 or -1)");
  load.standardFloor = r.Int("std");
  load.number = r.Int("no");
  load.loadCase = r.Int("case");
  load.def = r.Int("def");
  load.id = r.Int("id", 0);
  model.memberLoads.push_back(load);
}

// The type decides what must be present: a text property needs "text" and no values, an int or
// double exactly one value, an array any number, including none. The single-value check has to
// come before the integer check, which reads values[0]. That one refuses 2.5, since its floor is
// 2, and 2147483648, which is one too large.
void AddProperty(BuildingModel& model, RecordReader& r) {
  std::int32_t entity = r.Int("entity");
  std::wstring name = r.Text("name", L"");
  if (name.empty()) throw ModelError(r.place().Key("name"), "a property name is expected");
  PropertyValue value;
  value.type = r.Int("type");
  value.values = r.Numbers("values");
  Place place = r.place().Key("values");
  if (value.type != kPropertyInt && value.type != kPropertyDouble && value.type != kPropertyArray &&
      value.type != kPropertyText)
    throw ModelError(r.place().Key("type"), "unknown property type " + std::to_string(value.type) + " (3, 5, 8 or 27)");
  if (value.type == kPropertyText) {
    if (!r.Has("text")) throw ModelError(r.place().Key("text"), "a text is expected");
    if (!value.values.empty()) throw ModelError(place, "a text property has no values");
  } else if (value.type != kPropertyArray && value.values.size() != 1) {
    throw ModelError(place, "one value is expected");
  }
  // The range is checked before anything converts the value to an int.
  if (value.type == kPropertyInt &&
      !(std::floor(value.values[0]) == value.values[0] && value.values[0] >= std::numeric_limits<std::int32_t>::min() &&
        value.values[0] <= std::numeric_limits<std::int32_t>::max()))
    throw ModelError(place.Index(0), "an integer from -2147483648 to 2147483647 is expected, found " +
                                         nlohmann::json(value.values[0]).dump());
  // Only the chosen branch runs, so value is moved from only when it is stored as numbers. The
  // name is passed without a move because the error below still needs it.
  const bool added = value.type == kPropertyText ? model.properties.AddText(entity, name, r.Text("text", L""))
                                                 : model.properties.Add(entity, name, std::move(value));
  if (!added)
    throw ModelError(r.place(),
                     "entity " + std::to_string(entity) + " has the property \"" + kvq::WideToUtf8(name) + "\" twice");
}

void AddParameterCheck(BuildingModel& model, RecordReader& r) {
  std::wstring message = r.Text("message", L"");
  if (message.empty()) throw ModelError(r.place().Key("message"), "a message is expected");
  model.parameterChecks.push_back(std::move(message));
}

void AddParameterValueName(BuildingModel& model, RecordReader& r) {
  const std::int32_t value = r.Int("value");
  std::wstring name = r.DeckName("name", "a parameter value's name");
  if (name.empty()) throw ModelError(r.place().Key("name"), "a name is expected");
  // The emplace leaves an existing entry alone and reports false, so the first name stays. The
  // error cites the number, not the name, which may already have been moved from.
  if (!model.parameterValueNames.emplace(value, std::move(name)).second)
    throw ModelError(r.place().Key("value"), "the value " + std::to_string(value) + " is named twice");
}

// Names as string views (of literals: each ends in a NUL), so that a list is told by its length first.
struct ModelList {
  std::string_view name;
  void (*add)(BuildingModel&, RecordReader&);
};

// The one place that ties a list's name to its handler; IsModelList and AddModelRecord both search
// it, so they agree on which lists exist. A new list needs a handler and a row here.
constexpr ModelList kModelLists[] = {
    {"naturalFloors", AddNaturalFloor},
    {"columnSections", AddColumnSection},
    {"beamSections", AddBeamSection},
    {"braceSections", AddBraceSection},
    {"wallSections", AddWallSection},
    {"openingSections", AddOpeningSection},
    {"paramLists", AddParamList},
    {"customMaterials", AddCustomMaterial},
    {"strengthening", AddStrengthening},
    {"hollowSlabDefs", AddHollowSlabDef},
    {"stairDefs", AddStairDef},
    {"petroDeviceDefs", AddPetroDeviceDef},
    {"foundationBeamDefs", AddFoundationBeamDef},
    {"skinLoadDefs", AddSkinLoadDef},
    {"loadCases", AddLoadCase},
    {"loadDefs", AddLoadDef},
    {"memberLoads", AddMemberLoad},
    {"properties", AddProperty},
    {"parameterChecks", AddParameterCheck},
    {"parameterValueNames", AddParameterValueName},
};

// A number written as an object's key ("101": parameter 101, "3": natural floor 3).
std::int32_t NumberKey(const std::string& key, const Place& place, const char* what) {
  char* end = nullptr;
  long number = std::strtol(key.c_str(), &end, 10);
  // The whole key must be digits to its end: "12a" stops at the a and is refused. An empty key
  // also ends at the NUL, hence its own test. A number too long for a long comes back as the
  // type's limit, which the range refuses, and the upper bound of 99999999 keeps the cast to 32
  // bits exact.
  if (key.empty() || *end != '\0' || number <= 0 || number > 99999999)
    throw ModelError(place, std::string("a ") + what + " is expected as the key");
  return static_cast<std::int32_t>(number);
}

// The member's name selects the kind, and only the field of that kind is filled. Since the object
// has exactly one member, the order of the tests does not matter.
ParameterValue ReadParameterValue(const JsonValue& object, const Place& place) {
  RecordReader r(object, place);
  ParameterValue value;
  if (object.Size() != 1)
    throw ModelError(place, "exactly one of \"int\", \"float\", \"ints\" or \"floats\" is expected");
  if (r.Has("int")) {
    value.kind = ParameterKind::kInt;
    value.intValue = r.Int("int");
  } else if (r.Has("float")) {
    value.kind = ParameterKind::kFloat;
    value.floatValue = r.Float("float");
  } else if (r.Has("ints")) {
    value.kind = ParameterKind::kIntTable;
    value.intTable = r.Ints("ints");
  } else if (r.Has("floats")) {
    value.kind = ParameterKind::kFloatTable;
    value.floatTable = r.Floats("floats");
  }
  r.Finish();
  return value;
}

}  // namespace

bool IsModelList(const std::string& name) {
  for (const auto& entry : kModelLists)
    if (name == entry.name) return true;
  return false;
}

// Returns false, with the model untouched, when no list has this name. Finish comes after the
// handler, once the fields have been asked for, so the record is already in the model by then.
bool AddModelRecord(BuildingModel& model, const std::string& list, const JsonValue& record, const Place& place) {
  for (const auto& entry : kModelLists) {
    if (list != entry.name) continue;
    RecordReader reader(record, place);
    entry.add(model, reader);
    reader.Finish();
    return true;
  }
  return false;
}

void ReadParameters(BuildingModel& model, const JsonValue& object, const Place& place) {
  if (!object.IsObject()) throw ModelError(place, "an object is expected, found " + TypeName(object));
  for (const JsonValue& member : object) {
    Place item = place.Key(member.Key().data());
    const std::int32_t number = NumberKey(std::string(member.Key()), item, "parameter number");
    ParameterValue value = ReadParameterValue(member, item);
    // The check needs both number and value and runs before the store, so a refused value never
    // enters the model. A number that occurs again replaces the earlier value.
    CheckParameterValue(number, value, item);
    model.parameters[number] = std::move(value);
  }
}

// Both parts are held in one object: floorsBelow maps a natural floor's number, written as the
// key, to a list of floor numbers, and jointMap is a list of records with four required integers.
// Without floorsBelow its map is left as it was.
void ReadRelations(BuildingModel& model, const JsonValue& object, const Place& place) {
  RecordReader r(object, place);
  if (const JsonValue* below = r.Child("floorsBelow")) {
    Place listPlace = place.Key("floorsBelow");
    if (!below->IsObject()) throw ModelError(listPlace, "an object is expected, found " + TypeName(*below));
    for (const JsonValue& member : *below) {
      Place item = listPlace.Key(member.Key().data());
      std::vector<std::int32_t> floors;
      const JsonValue& list = AsArray(member, item);
      for (std::size_t k = 0; k < list.Size(); ++k) floors.push_back(AsInt(list[k], item.Index(k)));
      model.relations.floorsBelow[NumberKey(std::string(member.Key()), item, "natural floor number")] = floors;
    }
  }
  r.Each("jointMap", [&](RecordReader& e) {
    model.relations.jointMap.push_back({e.Int("floor"), e.Int("joint"), e.Int("otherFloor"), e.Int("otherJoint")});
  });
  r.Finish();
}

}  // namespace kvqhost
