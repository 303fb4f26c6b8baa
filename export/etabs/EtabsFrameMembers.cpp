// The members of the store as line objects: the fixed sections first, then every beam element (a
// wall beam as a wall area), column and brace with its sections, ends, releases, offsets, stiffness
// modifiers, construction step, temperatures and loads.
#include "export/etabs/EtabsLineObjects.h"
#include "export/etabs/EtabsMemberLoads.h"
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsReading.h"
#include "export/etabs/EtabsSections.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace kvq::etabs {

namespace {

constexpr int kBeam = 1;
constexpr int kColumn = 2;
constexpr int kBrace = 3;
constexpr int kRigidRole = 1;
constexpr int kMomentRelease = 1;
constexpr int kAxialRelease = 2;
// An end offset must exceed this (mm) in size to be written.
constexpr float kSmallestOffset = 5.0f;
constexpr std::array<wchar_t, 3> kAxes{L'X', L'Y', L'Z'};

using Offsets = std::array<float, 3>;

// The moment releases of a line from the end codes of its ends I and J.
std::wstring MomentReleases(int codeI, int codeJ) {
  if (codeI == kMomentRelease && codeJ == kMomentRelease) return L" M2I M2J M3I M3J";
  if (codeI == kMomentRelease) return L" M2I M3I";
  if (codeJ == kMomentRelease) return L" M2J M3J";
  return L"";
}

std::wstring OffsetName(std::size_t axis, wchar_t end) { return kvq::FormatWide(L"OFFSET%c%c", kAxes[axis], end); }

// Each end's offset along each axis by itself, where it exceeds the smallest offset in size.
void AddEndOffsets(const Offsets& atI, const Offsets& atJ, EndOffsets& offsets) {
  for (std::size_t axis = 0; axis < 3; ++axis) {
    if (std::fabs(atI[axis]) > kSmallestOffset) offsets[OffsetName(axis, L'I')] = atI[axis];
    if (std::fabs(atJ[axis]) > kSmallestOffset) offsets[OffsetName(axis, L'J')] = atJ[axis];
  }
}

// The section name a line takes from its member's sections: the nonprismatic name of a varying
// section, else the first section's name.
std::wstring LineSection(const std::vector<EtabsFrameSection>& sections) {
  if (sections.empty()) return L"";
  const EtabsFrameSection& first = sections.front();
  return first.sdKind == 2 ? first.nonprismaticName : first.name;
}

// Whether every section is a plain one.
bool AllPlain(const std::vector<EtabsFrameSection>& sections) {
  return std::all_of(sections.begin(), sections.end(), [](const EtabsFrameSection& s) { return s.sdKind == 0; });
}

// The frame sections of each section a member kind and role takes on a floor in a material, read
// once: the members of a floor share a few sections, and reading one is costly.
class SectionCache {
 public:
  // The member's sections appended to the model's; the line's section name. Plain sections that
  // the member before has just appended are not appended again: each writer of the list takes a
  // plain section the first time it meets it (and a floor's grades the same way twice), so a copy
  // right after them changes no byte of the file. Members of one floor and section follow each other.
  SharedName AddSections(EtabsModel& model, int kind, const CPBar& member) {
    const Entry& entry = Of(model, kind, member);
    const std::vector<EtabsFrameSection>& sections = entry.sections;
    if (&sections != appended_ || !AllPlain(sections))
      model.frameSections.insert(model.frameSections.end(), sections.begin(), sections.end());
    appended_ = &sections;
    return entry.lineSection;
  }

 private:
  using Key = std::tuple<const CPSect*, int, int, int, const CPMat*>;
  // The sections read for a key and the name its lines take, one text for all of them.
  struct Entry {
    std::vector<EtabsFrameSection> sections;
    SharedName lineSection;
  };

  const Entry& Of(const EtabsModel& model, int kind, const CPBar& member) {
    const Key key{member.section, kind, member.extraFlag, member.floor, member.material};
    auto found = sections_.find(key);
    if (found == sections_.end()) {
      std::vector<EtabsFrameSection> sections = MemberSections(model, kind, member);
      SharedName name = LineSection(sections);
      found = sections_.emplace(key, Entry{std::move(sections), std::move(name)}).first;
    }
    return found->second;
  }

  std::map<Key, Entry> sections_;
  const std::vector<EtabsFrameSection>* appended_ = nullptr;  // what the member before appended
};

// The member's stiffness modifiers as its stiffness-modifier operation fills them; the export
// leaves the store as it is.
kvq::model::StiffnessFactors FilledModifiers(const CPBE& beam) { return beam.FilledStiffFactors(); }
template <class Member>
kvq::model::StiffnessFactors FilledModifiers(const Member& member) {
  std::shared_ptr<kvq::model::CompositeRatios> ratios = member.compositeRatios;
  return member.FilledStiffFactors(ratios);
}

// The stories of a member's end nodes I and J.
struct EndStories {
  int i = 0, j = 0;
};
EndStories MemberEndStories(EtabsModel& model, const CPBar& member) {
  return {NodeStory(model, member.NodeI()), NodeStory(model, member.NodeJ())};
}

// The member loads of a line; the member's length (a search for its end nodes) is taken only when
// it has loads.
template <class Member>
void AddMemberLoads(EtabsModel& model, int kind, const Member& member, std::vector<EtabsLineLoad>& target) {
  if (!member.lineLoads.empty()) ConvertMemberLoads(model, kind, member.lineLoads, member.Length(0), target);
}

// What beams, columns and braces fill alike from their member; its story is the higher of its ends'.
EtabsLine MemberLine(EtabsModel& model, SectionCache& sections, int kind, int number, const CPBar& member,
                     EndStories ends) {
  EtabsLine line = NewLine();
  line.number = number;
  line.kind = kind;
  line.story = std::max(ends.i, ends.j);
  line.tower = member.tower;
  line.role = member.extraFlag;
  line.section = sections.AddSections(model, kind, member);
  SetConstructionStep(model, line, member.constructionStage, member.floor);
  return line;
}

class BeamReader {
 public:
  BeamReader(EtabsModel& model, SectionCache& sections, const CPDataSS& store)
      : model_(model), sections_(sections), store_(store) {}

  void Read(const CPBeamEle& element) {
    const CPBE& beam = *element.member;
    if (beam.shellWall) {
      ReadWallBeam(model_, store_, element, beam);
      return;
    }
    EtabsLine line = MemberLine(model_, sections_, kBeam, element.id, beam, MemberEndStories(model_, beam));
    line.readingPrefix = L"B";
    line.modifiers = Modifiers(beam);
    // The line runs up from its lower end; a swapped element takes its end codes and offsets along.
    const int spanI = SpanStory(NodeStory(model_, element.nodeI)), spanJ = SpanStory(NodeStory(model_, element.nodeJ));
    const bool swap = spanJ < spanI;
    const int codeI = swap ? element.endCodeJ : element.endCodeI;
    const int codeJ = swap ? element.endCodeI : element.endCodeJ;
    line.nodeI = swap ? element.nodeJ : element.nodeI;
    line.nodeJ = swap ? element.nodeI : element.nodeJ;
    line.storySpan = std::abs(spanI - spanJ);
    line.releases = MomentReleases(codeI, codeJ);
    if (codeI == kAxialRelease) line.releases += L" PI";
    else if (codeJ == kAxialRelease) line.releases += L" PJ";
    AddEndOffsets(swap ? element.offsetJ : element.offsetI, swap ? element.offsetI : element.offsetJ, line.offsets);
    SetLineTemperatures(model_, {element.nodeI, element.nodeJ}, line.tempUp, line.tempDown);
    line.rigidEndI = element.auxA;
    line.rigidEndJ = element.auxB;
    AddMemberLoads(model_, kBeam, element, line.memberLoads);
    AppendLine(model_, std::move(line), {L"B", element.id});
  }

 private:
  // The beam's modifiers, bending ones amplified when the beam's amplification is on; once a beam.
  std::array<float, 6> Modifiers(const CPBE& beam) {
    const auto known = modifiers_.find(beam.id);
    if (known != modifiers_.end()) return known->second;
    kvq::model::StiffnessFactors m = FilledModifiers(beam);
    if (beam.couplingBeam != 0) {
      m[kvq::model::kBending2Factor] *= beam.stiffAmplify;
      m[kvq::model::kBending3Factor] *= beam.stiffAmplify;
    }
    return modifiers_.emplace(beam.id, m).first->second;
  }

  EtabsModel& model_;
  SectionCache& sections_;
  const CPDataSS& store_;
  std::map<int, std::array<float, 6>> modifiers_;
};

// What columns and braces share: the ends turned (node J first), moment releases from the member's
// end codes, temperatures and the member's loads.
template <class Member>
EtabsLine VerticalLine(EtabsModel& model, SectionCache& sections, int kind, const Member& member,
                       std::vector<EtabsLineLoad> EtabsLine::*loads) {
  const EndStories ends = MemberEndStories(model, member);
  EtabsLine line = MemberLine(model, sections, kind, member.id, member, ends);
  line.readingPrefix = L"C";
  line.modifiers = FilledModifiers(member);
  line.nodeI = member.NodeJ();
  line.nodeJ = member.NodeI();
  line.storySpan = std::abs(SpanStory(ends.j) - SpanStory(ends.i));
  // The line's end I is the member's end J: its release is the line's J text.
  line.releases = MomentReleases(member.endCodeJ, member.endCodeI);
  SetLineTemperatures(model, {member.NodeI(), member.NodeJ()}, line.tempUp, line.tempDown);
  AddMemberLoads(model, kind, member, line.*loads);
  return line;
}

void ReadColumn(EtabsModel& model, SectionCache& sections, const CPCL& column) {
  EtabsLine line = VerticalLine(model, sections, kColumn, column, &EtabsLine::columnLoads);
  line.angle = column.angle;
  // A plan offset at either end writes both ends; a vertical one none.
  for (std::size_t axis = 0; axis < 2; ++axis) {
    if (std::fabs(column.endOffsetI[axis]) <= kSmallestOffset && std::fabs(column.endOffsetJ[axis]) <= kSmallestOffset)
      continue;
    line.offsets[OffsetName(axis, L'I')] = column.endOffsetI[axis];
    line.offsets[OffsetName(axis, L'J')] = column.endOffsetJ[axis];
  }
  AppendLine(model, std::move(line), {L"C", column.id});
}

void ReadBrace(EtabsModel& model, SectionCache& sections, const CPBR& brace) {
  EtabsLine line = VerticalLine(model, sections, kBrace, brace, &EtabsLine::memberLoads);
  line.angle = -brace.angle;
  const Offsets atI{brace.endOffsetI[0], brace.endOffsetI[1], -brace.endOffsetI[2]};
  const Offsets atJ{brace.endOffsetJ[0], brace.endOffsetJ[1], -brace.endOffsetJ[2]};
  AddEndOffsets(atI, atJ, line.offsets);
  if (brace.hostEntityId != 0 && IsLinkMember(brace.hostEntityId)) {
    line.isLink = true;
    SpecialDefine::SNLProp link;
    GetSNLProp(brace.hostEntityId, link);
    line.linkProp = FindOrAddLinkProp(model, LinkPropOf(model, link));
  }
  AppendLine(model, std::move(line), {L"BR", brace.id});
}

}  // namespace

void ReadFrameMembers(EtabsModel& model, int /*modelType*/, const CPDataSS& store) {
  model.frameSections.push_back(FixedSection(model, L"VBEAM"));
  // One section a rigid line; the section writer prints each name once.
  for (const EtabsLine& line : model.lines)
    if (line.role == kRigidRole) model.frameSections.push_back(FixedSection(model, L"RIGID"));
  model.lines.reserve(model.lines.size() + store.beamElements.Size() + store.columns.Size() + store.braces.Size());
  SectionCache sections;
  BeamReader beams(model, sections, store);
  for (const auto& [id, element] : store.beamElements)
    if (element.member != nullptr) beams.Read(element);
  for (const auto& [id, column] : store.columns) ReadColumn(model, sections, column);
  for (const auto& [id, brace] : store.braces) ReadBrace(model, sections, brace);
}

}  // namespace kvq::etabs
