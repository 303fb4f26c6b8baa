// The line elements of a MIDAS model: one per beam element, column element and brace of the store,
// with its material, its section (registered once per section key, or per key and stiffness factor
// for a scaled beam), offsets, releases, stage and loads.
#include "export/common/ExportText.h"
#include "export/midas/MidasMembers.h"
#include "export/midas/MidasSectionShapes.h"
#include "export/midas/MidasWalls.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace kvq::midas {

namespace {

// Element ends closer than this (squared, mm²) make no element.
constexpr float kShortestSquared = 10.0f;
// An end offset larger than this (mm) puts the element into the offset list.
constexpr float kLargestIgnoredOffset = 1.0f;
// The role code of a rigid member.
constexpr int32_t kRigidMember = 1;
// The end codes of a released end.
constexpr int32_t kMomentRelease = 1;
constexpr int32_t kAxialRelease = 2;

// End codes other than a moment or an axial release leave the end connected.
MidasRelease ReleaseOf(int32_t code) {
  if (code == kMomentRelease) return MidasRelease::kMoments;
  if (code == kAxialRelease) return MidasRelease::kAxial;
  return MidasRelease::kNone;
}

// A node id the model lacks stands at the origin.
bool EndsApart(const MidasModel& model, int nodeI, int nodeJ) {
  const auto position = [&model](int id) {
    const auto found = model.nodes.find(id);
    return found == model.nodes.end() ? std::array<float, 3>{} : std::array{found->second.x, found->second.y, found->second.z};
  };
  const std::array<float, 3> a = position(nodeI), b = position(nodeJ);
  const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return dx * dx + dy * dy + dz * dz >= kShortestSquared;
}

// What an element of any kind takes from its member and its own record.
struct LineSource {
  const CPBar& member;
  int key;  // the element's (or the brace's) store key
  MidasMemberWord word;
  int nodeI, nodeJ;
  int32_t endCodeI, endCodeJ;
  std::array<float, 3> offsetI, offsetJ;
  float length;  // mm
  const kvq::model::LineLoadList& loads;
  float scale = 1.0f;  // a beam's stiffness factor
};

int SectionKey(const CPBar& member) { return member.section != nullptr ? member.section->id : 0; }

// The member's section as MIDAS shows it, not yet registered and before its material is applied.
// Each store section is converted once for each kind of member.
const MidasSection& ConvertedSection(MidasBuildContext& context, const CPBar& member, MidasMemberWord word) {
  const auto [converted, added] =
      context.convertedSections.try_emplace({member.section, static_cast<int>(word)}, MidasSection{});
  if (added) {
    converted->second.steelConcrete[4] = 1.0f;
    CPSect unresolved;
    ConvertSection(converted->second, member.section != nullptr ? *member.section : unresolved, word);
  }
  return converted->second;
}

// The section a member registers: the converted one, with a steel-concrete section's ratios of the
// member's own material.
MidasSection MemberSection(const CPBar& member, const MidasSection& converted) {
  MidasSection section = converted;
  if (section.sectionClass == MidasSectionClass::kSteelConcrete && member.material != nullptr) {
    MidasMaterial steelConcrete;
    steelConcrete.first.modulus = member.material->ElasticModulus();
    SetSteelConcreteRatios(section, steelConcrete);
  }
  return section;
}

// Registers the member's section under its key (or its key and factor) unless one is there: only a
// section met for the first time is copied.
void RegisterSection(MidasBuildContext& context, MidasModel& model, const CPBar& member,
                     const MidasSection& converted, float scale) {
  if (converted.sectionClass == MidasSectionClass::kGeneral && member.material != nullptr)
    AddGeneralMaterial(context, *member.material, model);
  const int key = SectionKey(member);
  if (!MidasSectionScaled(scale)) {
    if (model.sections.contains(key)) return;
    MidasSection section = MemberSection(member, converted);
    section.number = context.sectionCounter++;
    model.sections.emplace(key, std::move(section));
    return;
  }
  const std::wstring scaledKey = MidasScaledSectionKey(key, scale);
  if (model.scaledSections.contains(scaledKey)) return;
  MidasSection section = MemberSection(member, converted);
  section.number = context.sectionCounter++;
  section.name += kvq::exporter::FormatExportLine({}, L"%.2f", static_cast<double>(scale));
  section.stiffnessScale = scale;
  model.scaledSections.emplace(scaledKey, std::move(section));
}

// The line's kind, keys and end nodes; false when its ends lie too close together to make an
// element. A member the model generated (no host number) takes its own material as any other: its
// self weight is left to MIDAS, which computes it from the material.
bool StartLine(const MidasModel& model, const LineSource& source, MidasLine& line) {
  line.kind = static_cast<int>(source.word);
  line.materialKey = source.member.material != nullptr ? source.member.material->id : 0;
  line.sectionKey = SectionKey(source.member);
  line.nodeI = source.nodeI;
  line.nodeJ = source.nodeJ;
  return EndsApart(model, line.nodeI, line.nodeJ);
}

// Releases, rotation, scale, the rigid-bar material of a rigid member, number and stage. A rigid
// member that keeps its own material (a composite section in wall-element mode) takes it from
// the frame materials like any other.
void NumberLine(MidasBuildContext& context, MidasModel& model, const LineSource& source, bool keepOwnMaterial,
                MidasLine& line) {
  line.releaseI = ReleaseOf(source.endCodeI);
  line.releaseJ = ReleaseOf(source.endCodeJ);
  line.angle = source.word == MidasMemberWord::kBeam ? 0.0f : -source.member.angle;
  line.stiffnessScale = source.scale;
  if (source.member.extraFlag == kRigidMember && !keepOwnMaterial) {
    if (model.rigidBarMaterial == 0) model.rigidBarMaterial = context.materialCounter++;
    line.materialKey = model.rigidBarMaterial;
    line.materialIsNumber = true;
  }
  line.number = context.elementCounter++;
  line.stage = MidasMemberStage(source.member);
}

void RegisterLine(MidasBuildContext& context, MidasModel& model, const LineSource& source, MidasLine& line) {
  std::copy(source.offsetI.begin(), source.offsetI.end(), line.offsets.begin());
  std::copy(source.offsetJ.begin(), source.offsetJ.end(), line.offsets.begin() + 3);
  if (std::ranges::any_of(line.offsets, [](float d) { return std::fabs(d) > kLargestIgnoredOffset; }))
    model.offsetElements.push_back(line);
  if (line.releaseI != MidasRelease::kNone || line.releaseJ != MidasRelease::kNone)
    model.releasedElements.push_back(line);
  // Numbers only grow, and the store's tables are walked in key order: both entries usually go last.
  model.elementNumberToKey.insert_or_assign(model.elementNumberToKey.end(), line.number, source.key);
  model.lineElements.insert_or_assign(model.lineElements.end(), source.key, line);
  model.stages[line.stage] = 1;
  AddMemberLoads(context, line, source.length, source.loads, model);
}

// Composite and cross sections keep their own material on a rigid beam when walls are wall elements.
bool KeepsOwnMaterialWhenRigid(const MidasSection& section) {
  switch (section.hostShapeType) {
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
    case 101:
    case 102:
    case 103:
    case 104: return true;
    default: return false;
  }
}

// A beam modelled as a shell becomes the plates of its wall in plate mode, once for all its elements.
void AddBeamElement(MidasBuildContext& context, MidasModel& model, const CPDataSS& store, const CPBeamEle& element,
                    std::set<int>& shellBeams) {
  if (element.member == nullptr) return;
  const CPBE& beam = *element.member;
  if (model.options.wallsAsWallElements == 0 && beam.shellWall) {
    if (!shellBeams.insert(beam.id).second) return;
    if (beam.shellWall->material != nullptr)
      AddWallBeamMaterial(context, *beam.shellWall->material, beam.stiffAmplify, model);
    CPWA wall = *beam.shellWall;
    wall.constructionStage = beam.constructionStage;
    ConvertWallToPlates(context, store, model, wall);
    return;
  }
  const LineSource source{beam,
                          element.id,
                          MidasMemberWord::kBeam,
                          element.nodeI,
                          element.nodeJ,
                          element.endCodeI,
                          element.endCodeJ,
                          element.offsetI,
                          element.offsetJ,
                          element.Length(0),
                          element.lineLoads,
                          beam.stiffAmplify};
  MidasLine line;
  if (!StartLine(model, source, line)) return;
  const MidasSection& section = ConvertedSection(context, beam, MidasMemberWord::kBeam);
  const bool keepOwn = model.options.wallsAsWallElements == 1 && KeepsOwnMaterialWhenRigid(section);
  NumberLine(context, model, source, keepOwn, line);
  RegisterSection(context, model, beam, section, source.scale);
  RegisterLine(context, model, source, line);
}

// Columns and braces register their section before the end check, so that a member too short to
// make an element still names its section.
void AddBarLine(MidasBuildContext& context, MidasModel& model, const LineSource& source) {
  RegisterSection(context, model, source.member, ConvertedSection(context, source.member, source.word), 1.0f);
  MidasLine line;
  if (!StartLine(model, source, line)) return;
  NumberLine(context, model, source, false, line);
  RegisterLine(context, model, source, line);
}

}  // namespace

int MidasMemberStage(const CPGJ& member) {
  return member.constructionStage != 0 ? member.constructionStage : member.floor;
}

void AddLineMembers(MidasBuildContext& context, MidasModel& model, const CPDataSS& store) {
  std::set<int> shellBeams;
  for (const auto& [key, element] : store.beamElements) AddBeamElement(context, model, store, element, shellBeams);
  for (const auto& [key, element] : store.columnElements) {
    if (element.member == nullptr) continue;
    AddBarLine(context, model,
               {*element.member, element.id, MidasMemberWord::kColumn, element.nodeI, element.nodeJ, element.endCodeI,
                element.endCodeJ, element.offsetI, element.offsetJ, element.SpatialLength(), element.lineLoads});
  }
  for (const auto& [key, stored] : store.braces) {
    const CPBR brace = stored;
    if (AddBraceLink(context, brace, store, model)) continue;
    AddBarLine(context, model,
               {brace, brace.id, MidasMemberWord::kBrace, brace.NodeI(), brace.NodeJ(), brace.endCodeI,
                brace.endCodeJ, brace.endOffsetI, brace.endOffsetJ, brace.Length(0), brace.lineLoads});
  }
}

}  // namespace kvq::midas
