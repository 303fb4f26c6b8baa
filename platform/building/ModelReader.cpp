#include "building/ModelReader.h"

#include "building/JsonStream.h"
#include "building/LoadLibraryRecords.h"
#include "building/ProjectFiles.h"
#include "building/RecordConverters.h"
#include "building/RecordReader.h"

#include "win/CodePage.h"

#include <nlohmann/json.hpp>

#include <tuple>
#include <vector>

namespace kvqhost {
namespace {

using nlohmann::json;

constexpr const char* kFloorList = "standardFloors";
constexpr const char* kNaturalFloorList = "naturalFloors";

void ReadHeader(RecordReader& r) {
  std::string format;
  if (const JsonValue* value = r.Child("format"); value && value->IsString()) format = value->Text();
  if (format != kModelFormat)
    throw ModelError(r.place().Key("format"),
                     std::string("not a building model (\"format\" must be \"") + kModelFormat + "\")");
  std::int32_t version = r.Int("version");
  if (version != kModelVersion)
    throw ModelError(r.place().Key("version"), "unknown format version " + std::to_string(version) +
                                                   " (this program reads version " + std::to_string(kModelVersion) +
                                                   ")");
}

// The header as far as it was read before the first record: a document of another version is
// refused for its version, not for a record this version does not know.
void CheckEarlyHeader(const JsonValue& partial) {
  if (!partial.IsObject() || !partial.Find("version")) return;
  RecordReader r(partial, Place());
  ReadHeader(r);
}

// The vectors of a standard floor's record lists (its column extras aside, kept in a class of their own).
constexpr auto kFloorRecordVectors = std::tuple(
    &StandardFloor::layerPara, &StandardFloor::joints, &StandardFloor::jointInfo, &StandardFloor::kindN3,
    &StandardFloor::grids, &StandardFloor::axes, &StandardFloor::columns, &StandardFloor::beams,
    &StandardFloor::wallBeamRelations, &StandardFloor::braces, &StandardFloor::walls, &StandardFloor::openings,
    &StandardFloor::secondaryBeams, &StandardFloor::infillWalls, &StandardFloor::rooms, &StandardFloor::midSlabs,
    &StandardFloor::stairs, &StandardFloor::rafts, &StandardFloor::foundationBeams, &StandardFloor::skins,
    &StandardFloor::petroDevices, &StandardFloor::cranes, &StandardFloor::movingLoads, &StandardFloor::wallWindLoads,
    &StandardFloor::slabPointLoads, &StandardFloor::slabLineLoads);

// Calls visit(member) for each member pointer of kFloorRecordVectors.
template <class Visit>
void EachFloorRecordVector(Visit visit) {
  std::apply([&visit](auto... list) { (visit(list), ...); }, kFloorRecordVectors);
}

// Takes every streamed record into the model as it arrives.
class ModelBuilder : public RecordSink {
 public:
  explicit ModelBuilder(BuildingModel& model) : model_(model) {}

  void Begin(const JsonValue& partialDocument) override { CheckEarlyHeader(partialDocument); }

  bool IsRecordList(const std::string& name, bool inFloor) const override {
    return inFloor ? IsFloorList(name) : IsModelList(name);
  }

  void Record(const std::string& list, int floor, std::size_t index, const JsonValue& record) override {
    Place root;
    if (floor < 0) {
      Place listPlace = root.Key(list.c_str());
      Place place = listPlace.Index(index);
      if (list == kNaturalFloorList && index >= kMaxNaturalFloors)
        throw ModelError(place, "the building has more than " + std::to_string(kMaxNaturalFloors) +
                                    " storeys, the most a model may have");
      if (!AddModelRecord(model_, list, record, place)) throw ModelError(listPlace, "unknown field \"" + list + "\"");
      return;
    }
    if (model_.standardFloors.size() <= static_cast<std::size_t>(floor)) AddFloors(static_cast<std::size_t>(floor) + 1);
    Place floors = root.Key(kFloorList);
    Place floorPlace = floors.Index(static_cast<std::size_t>(floor));
    Place listPlace = floorPlace.Key(list.c_str());
    Place place = listPlace.Index(index);
    if (!AddFloorRecord(model_.standardFloors[floor], list, record, place))
      throw ModelError(listPlace, "unknown field \"" + list + "\"");
  }

 private:
  // Adds standard floors up to count, each with room in its lists for as many records as the floor
  // before it holds: a building's floors mostly repeat, and their lists then take their records
  // without growing by doubling and being cut to size after.
  void AddFloors(std::size_t count) {
    std::vector<StandardFloor>& floors = model_.standardFloors;
    while (floors.size() < count) {
      floors.emplace_back();
      if (floors.size() < 2) continue;
      StandardFloor& added = floors.back();
      const StandardFloor& before = floors[floors.size() - 2];
      EachFloorRecordVector([&added, &before](auto list) { (added.*list).reserve((before.*list).size()); });
    }
  }

  BuildingModel& model_;
};

void ReadDocument(BuildingModel& model, const JsonValue& document) {
  Place root;
  RecordReader r(document, root);
  ReadHeader(r);
  model.distanceTolerance = r.Number("distanceTolerance", 10);
  if (model.distanceTolerance < 0)
    throw ModelError(root.Key("distanceTolerance"),
                     "the distance tolerance must not be negative, found " + json(model.distanceTolerance).dump());
  model.codeFamily = r.Int("codeFamily", 0);
  model.slabSelfWeight = r.Int("slabSelfWeight", 1);
  if (const JsonValue* parameters = r.Child("parameters")) ReadParameters(model, *parameters, root.Key("parameters"));
  if (const JsonValue* relations = r.Child("relations")) ReadRelations(model, *relations, root.Key("relations"));
  if (const JsonValue* libraries = r.Child("libraries")) ReadLoadLibraries(model, *libraries, root.Key("libraries"));
  if (const JsonValue* floors = r.Child(kFloorList)) {
    Place place = root.Key(kFloorList);
    AsArray(*floors, place);
    // A floor whose lists were all empty was never streamed into the model.
    if (model.standardFloors.size() < floors->Size()) model.standardFloors.resize(floors->Size());
    for (std::size_t k = 0; k < floors->Size(); ++k)
      ReadFloorFields(model.standardFloors[k], (*floors)[k], place.Index(k));
  }
  // The record lists were streamed; what is left of them are empty arrays.
  for (const JsonValue& member : document) {
    const std::string name(member.Key());
    if (!IsModelList(name)) continue;
    Place place = root.Key(name.c_str());
    AsArray(*r.Child(name.c_str()), place);
  }
  r.Finish();
}

template <class... Lists>
void FitEach(Lists&... lists) {
  (lists.shrink_to_fit(), ...);
}

// The streamed record lists grew by doubling, up to twice the room their records take (a floor's
// from the room its floor before took): each is cut to its size, as the open model keeps them for
// the whole run.
void FitRecordLists(BuildingModel& model) {
  for (StandardFloor& f : model.standardFloors) {
    EachFloorRecordVector([&f](auto list) { (f.*list).shrink_to_fit(); });
    f.columnExtras.shrink_to_fit();
  }
  FitEach(model.naturalFloors, model.standardFloors, model.columnSections, model.beamSections, model.braceSections,
          model.columnSectionShapes, model.beamSectionShapes, model.braceSectionShapes, model.wallSections,
          model.openingSections, model.paramLists, model.customMaterials, model.strengthening, model.hollowSlabDefs,
          model.stairDefs, model.petroDeviceDefs, model.foundationBeamDefs, model.skinLoadDefs, model.loadCases,
          model.loadDefs, model.memberLoads);
}

// A model from what parse(sink) streams into the sink and returns as the rest of the document.
template <class Parse>
BuildingModel ReadModel(Parse parse) {
  BuildingModel model;
  ModelBuilder builder(model);
  JsonTree document;
  parse(builder, document);
  ReadDocument(model, document.Root());
  FitRecordLists(model);
  ValidateBuildingModel(model);
  return model;
}

// The project name is the model file's name before its suffix, and every file of the project is
// named after it: it must be one plain path component, on this system and on Windows alike.
[[noreturn]] void RefuseProjectName(const std::string& why) {
  throw ModelError("the project name (the file's name before \"" + std::string(kModelSuffix) + "\") " + why);
}

void CheckProjectName(const std::string& stem) {
  if (stem == "." || stem == "..") RefuseProjectName("must not be \"" + stem + "\"");
  for (const char ch : stem) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '\\' || ch == '/' || ch == ':') RefuseProjectName("must be one plain name, without \"" + std::string(1, ch) + "\"");
    if (byte < 0x20 || byte == 0x7F)
      RefuseProjectName("must not hold a control character (byte " + std::to_string(byte) + ")");
  }
}

}  // namespace

BuildingModel ReadBuildingModelText(std::string_view text) {
  return ReadModel([text](RecordSink& sink, JsonTree& document) { ParseStreaming(text, sink, document); });
}

BuildingModel ReadBuildingModelFile(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  try {
    const std::string stem = name.size() > std::string(kModelSuffix).size()
                                 ? name.substr(0, name.size() - std::string(kModelSuffix).size())
                                 : name;
    CheckProjectName(stem);
    BuildingModel model =
        ReadModel([&file](RecordSink& sink, JsonTree& document) { ParseStreamingFile(file, sink, document); });
    model.projectName = kvq::Utf8ToWide(stem);
    return model;
  } catch (const ModelError& error) {
    throw ModelError(name + ": " + error.what());
  }
}

}  // namespace kvqhost
