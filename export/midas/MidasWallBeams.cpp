// Wall beams (the parts of walls above openings) as MIDAS beam elements with solid rectangular
// sections set below the wall top by an offset, scaled by the wall's stiffness factor, loaded with
// the wall's top loads, and split into stacked beams where the wall has beam layers.
#include "export/common/ExportText.h"
#include "export/midas/MidasMembers.h"
#include "export/midas/MidasSectionShapes.h"
#include "export/midas/MidasWalls.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <cmath>

namespace kvq::midas {

namespace {

using kvq::exporter::FormatExportLine;

constexpr float kSameSize = 1e-5f;
constexpr float kSameScaledSize = 0.001f;
constexpr float kSameFactor = 0.001f;

// Only the first wall of a list counts, and 0 stands for an empty list.
int FirstId(const kvq::model::WallIdList& walls) { return walls.count > 0 ? walls.ids[0] : 0; }

const CPWA* FirstWall(const CPDataSS& store, const WallBeamRecord& record) {
  const int id = FirstId(record.firstWalls);
  return id != 0 ? store.walls.Find(id) : nullptr;
}
const CPWA* SecondWall(const CPDataSS& store, const WallBeamRecord& record) {
  const int id = FirstId(record.secondWalls);
  return id != 0 ? store.walls.Find(id) : nullptr;
}

int Sill(const CPWA* wall) { return wall != nullptr ? wall->openingSill : 0; }

bool StraightAndUpright(const CPWA& wall) { return wall.ArcCentreNode() == 0 && !wall.IsTopInclined(); }

// One wall is enough, but each wall that is found has to be straight with a level top; a missing
// one doesn't disqualify the record.
bool Qualifies(const CPDataSS& store, const WallBeamRecord& record) {
  const CPWA* first = FirstWall(store, record);
  const CPWA* second = SecondWall(store, record);
  if (first == nullptr && second == nullptr) return false;
  return (first == nullptr || StraightAndUpright(*first)) && (second == nullptr || StraightAndUpright(*second));
}

// "SB", the dimensions, the offset in brackets, then "(WB)" or the factor and "(WB)".
void NameWallBeamSection(MidasSection& section, bool scaled) {
  // A depth of 600, width 200, sill 0 and offset 300 give SB600X200(300)(WB), or
  // SB600X200(300)1.50(WB) when scaled by 1.5. A non-zero sill shows up as a third dimension.
  section.name = L"SB" + SectionDimensionText(section.dimensions) +
                 FormatExportLine({}, L"(%d)", static_cast<int>(section.offset));
  section.name += scaled ? FormatExportLine({}, L"%.2f(WB)", static_cast<double>(section.stiffnessScale)) : L"(WB)";
}

// Padding to ten digits makes the text order of the keys agree with the order of the numbers: 12
// becomes 0000000012. SectionOf looks sections up by the same text.
std::wstring ScaledKey(int number) { return FormatExportLine({}, L"%010d", number); }

MidasSection NewSection(MidasBuildContext& context, int depth, int width, int third, float offset, float factor,
                        bool scaled) {
  MidasSection section;
  section.number = context.sectionCounter++;
  section.shapeSlot = 0;
  // FindOrAddSection only reuses sections with this host type.
  section.hostShapeType = 1;
  section.memberKind = 0;
  section.sectionClass = MidasSectionClass::kDatabaseUser;
  section.shapeCode = L"SB";
  section.dimensions.assign(10, 0);
  section.dimensions[0] = depth;
  section.dimensions[1] = width;
  section.dimensions[2] = third;
  section.offset = offset;
  section.stiffnessScale = factor;
  NameWallBeamSection(section, scaled);
  return section;
}

bool Near(int dimension, float value, float tolerance) {
  return std::fabs(static_cast<float>(dimension) - value) < tolerance;
}

// Returns the number of a section that fits the record, adding one if there is none. The third
// dimension is the first wall's sill. The offset isn't compared, because here it follows from
// depth and sill. That holds only until CopySection adds sections with other offsets to the same
// maps, so every primary beam must have its section before the layers are split.
int FindOrAddSection(MidasBuildContext& context, const CPDataSS& store, MidasModel& model,
                     const WallBeamRecord& record, float factor, bool scaled) {
  const CPWA* first = FirstWall(store, record);
  const int third = Sill(first);
  const float sizeTolerance = scaled ? kSameScaledSize : kSameSize;
  const auto same = [&](const MidasSection& s) {
    return s.hostShapeType == 1 && s.dimensions.size() >= 3 && Near(s.dimensions[0], record.height, sizeTolerance) &&
           Near(s.dimensions[1], record.value, kSameSize) &&
           Near(s.dimensions[2], static_cast<float>(third), sizeTolerance) &&
           (!scaled || std::fabs(s.stiffnessScale - factor) < kSameFactor);
  };
  if (scaled) {
    for (const auto& [key, section] : model.wallBeamScaledSections)
      if (same(section)) return section.number;
  } else {
    for (const auto& [key, section] : model.wallBeamSections)
      if (same(section)) return section.number;
  }
  const int depth = static_cast<int>(record.height);
  // Half the depth reaches the beam's mid-height, and the sill is taken off it. The division is
  // between integers: a depth of 625 with a sill of 100 gives 312 - 100 = 212.
  const auto offset = static_cast<float>(depth / 2 - Sill(first));
  MidasSection section =
      NewSection(context, depth, static_cast<int>(record.value), third, offset, scaled ? factor : 1.0f, scaled);
  const int number = section.number;
  if (scaled)
    model.wallBeamScaledSections.emplace(ScaledKey(number), std::move(section));
  else
    model.wallBeamSections.emplace(number, std::move(section));
  return number;
}

// The section of a wall beam by its number, in the scaled map first, and whether it is scaled.
MidasSection* SectionOf(MidasModel& model, int number, bool& scaled) {
  scaled = true;
  if (auto found = model.wallBeamScaledSections.find(ScaledKey(number)); found != model.wallBeamScaledSections.end())
    return &found->second;
  scaled = false;
  if (auto found = model.wallBeamSections.find(number); found != model.wallBeamSections.end()) return &found->second;
  return nullptr;
}

// A copy of the section under the next number with the given depth and offset, in its own map.
int CopySection(MidasBuildContext& context, MidasModel& model, const MidasSection& from, bool scaled, int depth,
                int offset) {
  MidasSection copy = from;
  copy.number = context.sectionCounter++;
  copy.dimensions[0] = depth;
  copy.offset = static_cast<float>(offset);
  NameWallBeamSection(copy, scaled);
  const int number = copy.number;
  if (scaled)
    model.wallBeamScaledSections.emplace(ScaledKey(number), std::move(copy));
  else
    model.wallBeamSections.emplace(number, std::move(copy));
  return number;
}

// The beam element of a primary wall-beam record; null when it made none.
MidasLine* PrimaryBeam(MidasModel& model, int key) {
  const auto element = model.wallBeamElements.find(key);
  if (element == model.wallBeamElements.end()) return nullptr;
  const auto found = model.wallBeams.find(element->second);
  return found == model.wallBeams.end() ? nullptr : &found->second;
}

void AddWallBeamElement(MidasBuildContext& context, const CPDataSS& store, MidasModel& model,
                        const WallBeamRecord& record, int key) {
  if (record.nodes.empty()) return;
  const CPWA* second = SecondWall(store, record);
  // The second wall decides material, stage and stiffness factor, and the first stands in only
  // when there is no second. The sill still comes from the first wall, in FindOrAddSection.
  const CPWA* wall = second != nullptr ? second : FirstWall(store, record);
  if (wall == nullptr) return;
  MidasLine beam;
  beam.number = context.elementCounter++;
  beam.nodeI = record.nodes.front();
  beam.nodeJ = record.nodes.back();
  beam.materialKey = wall->material != nullptr ? wall->material->id : 0;
  beam.stage = MidasMemberStage(*wall);
  // Marks the beam's stage as one the model uses.
  model.stages[beam.stage] = 1;
  const float factor = wall->wallBeamFactor;
  beam.stiffnessScale = factor;
  // A factor within 1e-5 of 1 counts as unscaled, and the section then stores exactly 1.0.
  const bool scaled = !(std::fabs(factor - 1.0f) < kSameSize);
  beam.sectionKey = FindOrAddSection(context, store, model, record, factor, scaled);
  // Top loads are looked up under the second wall alone. Each load case becomes a uniform load,
  // with the same value w at both ends.
  if (const auto loads = model.wallTopLineLoads.find(FirstId(record.secondWalls)); loads != model.wallTopLineLoads.end()) {
    for (const auto& [loadCase, w] : loads->second) {
      MidasBeamLoad load;
      load.elementNumber = beam.number;
      load.loadCase = loadCase;
      load.loadType = L"UNILOAD";
      load.direction = L"GZ";
      load.points[0] = {0.0f, w};
      load.points[1] = {1.0f, w};
      model.beamLoads.push_back(load);
    }
  }
  model.wallBeams[beam.number] = beam;
  model.wallBeamElements.try_emplace(key, beam.number);
}

void SplitWallBeamLayers(MidasBuildContext& context, const CPDataSS& store, MidasModel& model,
                         const WallBeamRecord& layer) {
  const int primary = layer.sourceKey;
  // Several layer records can name the same primary beam; the first one that splits it enters it
  // here, and the others stop.
  if (model.wallBeamLayers.contains(primary)) return;
  const MidasLine* element = PrimaryBeam(model, primary);
  if (element == nullptr) return;
  // Taken by value, because the loop below adds elements to the map this one lives in.
  const MidasLine beam = *element;
  int sill = 0;
  // The sill comes from the first layer record of this primary beam that has a first wall, which
  // need not be the record passed in; without one it stays 0.
  for (const auto& [key, record] : store.wallBeams) {
    if (record.sourceKey != primary || FirstId(record.firstWalls) == 0) continue;
    sill = Sill(FirstWall(store, record));
    break;
  }
  const CPWA* second = SecondWall(store, layer);
  const int layers = second != nullptr ? second->beamLayers : 1;
  bool scaled = false;
  const MidasSection* section = SectionOf(model, beam.sectionKey, scaled);
  if (section == nullptr) return;
  const MidasSection original = *section;
  if (layers > 0) {
    // The primary beam counts as one more layer, hence layers + 1. A depth of 900 with 2 layers
    // gives 300 each, and the new beams are centred at 450 and 750, less the sill. The slot at 150
    // is left for AdjustLayeredBeams. Integer division drops a remainder: 1000 in three parts
    // gives 333.
    const int depth = original.dimensions[0] / (layers + 1);
    int position = depth + depth / 2;
    for (int n = 0; n < layers; ++n) {
      // The copy keeps nodes, material and stage. The wall's top loads name the primary element's
      // number, so they aren't repeated on the layers.
      MidasLine copy = beam;
      copy.number = context.elementCounter++;
      copy.sectionKey = CopySection(context, model, original, scaled, depth, position - sill);
      model.wallBeams[copy.number] = copy;
      position += depth;
    }
    // The count serves AdjustLayeredBeams, which has to divide the full depth by the same layers +
    // 1.
    model.wallBeamLayers[primary] = layers;
  }
}

// The primary beam of a layered wall beam takes the lowest layer's depth and offset.
void AdjustLayeredBeams(MidasBuildContext& context, const CPDataSS& store, MidasModel& model) {
  for (const auto& [key, layers] : model.wallBeamLayers) {
    MidasLine* primary = PrimaryBeam(model, key);
    if (primary == nullptr) continue;
    MidasLine& beam = *primary;
    bool scaled = false;
    const MidasSection* section = SectionOf(model, beam.sectionKey, scaled);
    if (section == nullptr) continue;
    const MidasSection original = *section;
    const int depth = original.dimensions[0] / (layers + 1);
    const auto record = store.wallBeams.find(key);
    const int sill = record != store.wallBeams.end() ? Sill(FirstWall(store, record->second)) : 0;
    // With a depth of 900 and 2 layers, the primary beam gets 300 at offset 150, less the sill. It
    // is pointed to a new section instead of changing the old one, which other wall beams may
    // share.
    beam.sectionKey = CopySection(context, model, original, scaled, depth, depth / 2 - sill);
  }
}

}  // namespace

// True when AddWallBeams makes an element from a primary record whose first wall is this one. The
// conditions mirror those of AddWallBeams and AddWallBeamElement, so a change there has to be made
// here as well.
bool SillInWallBeam(const CPDataSS& store, const CPWA& wall) {
  for (const auto& [key, record] : store.wallBeams)
    if (record.sourceKey == 0 && !record.nodes.empty() && FirstId(record.firstWalls) == wall.id &&
        Qualifies(store, record))
      return true;
  return false;
}

// The order of the three passes matters. Layers are split from primary beams that must already
// exist, whatever the order of the records, and the split reads the primary's full depth. Only
// afterwards may AdjustLayeredBeams reduce that beam to its own layer; done earlier, the layers
// would be cut from the reduced depth.
void AddWallBeams(MidasBuildContext& context, const CPDataSS& store, MidasModel& model) {
  for (const auto& [key, record] : store.wallBeams)
    if (record.sourceKey == 0 && Qualifies(store, record)) AddWallBeamElement(context, store, model, record, key);
  for (const auto& [key, record] : store.wallBeams)
    if (record.sourceKey != 0 && Qualifies(store, record)) SplitWallBeamLayers(context, store, model, record);
  AdjustLayeredBeams(context, store, model);
}

}  // namespace kvq::midas
