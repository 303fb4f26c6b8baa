// The tooltip of a member in the definition view: its kind, section shape and size, and its
// definitions.
#include "specdef/view/InfoTextSupport.h"
#include "specdef/view/ViewSupport.h"

#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/WepModel.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecViewStringIds.h"

#include <cstring>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

// Composes a member's tooltip from the host id in its entity's "QOTAR" set. MemberInfoText
// resolves the id to a kind and a number, then hands walls to WallText and bars to ReadBar, which
// look the number up on the floor given by ViewFloor. ReadBar collects prefix, section and
// definitions in a BarMember, and SectionSizeText turns the section into a name with its
// dimensions. Kinds other than wall, beam, column and brace leave the text empty.
constexpr int kSteelPlateWallTypes[] = {11, 12};

// Adds a small tolerance and truncates, so 299.9995 gives 300 but 299.6 gives 299.
int Rounded(double size) { return static_cast<int>(size + 0.001); }

// The host's section list of a member kind.
const kvqhost::HostSection* HostSectionOf(int kind, int sect) {
  int count = 0;
  const kvqhost::HostSection* sections = nullptr;
  if (kind == kColumnKind) kvqGetCol(&count, &sections);
  if (kind == kBeamKind) kvqGetBem(&count, &sections);
  if (kind == kBraceKind) kvqGetC3d(&count, &sections);
  // Section numbers start at 1: number 3 is the element at index 2. A kind without a list leaves
  // the pointer null and gives null, as does a number outside 1 to count.
  return sections && sect >= 1 && sect <= count ? &sections[sect - 1] : nullptr;
}

// The definitions of a bar member and its section number, by its number on the current floor.
struct BarMember {
  unsigned int prefix = 0;
  int sect = 0;
  // Points at the project's section object and is not owned here; MemberInfoText tests it for null
  // before use.
  const geSect* section = nullptr;
  CString definitions;
};

// A bar member of the current floor: its record's information text and its section object.
template <class Record, class Host>
bool ReadBarOf(const std::vector<Host>& members, int number, void (*get)(std::int32_t, Record&), unsigned int prefix,
               geSect* (wepProjectInfo::*sectionAt)(int) const, BarMember& bar) {
  // Looked up before anything is written, so a failed call leaves bar unchanged.
  const Host* host = RecordOf(members, number);
  if (!host) return false;
  Record record;
  get(host->id, record);
  record.InfoText(bar.definitions);
  bar.prefix = prefix;
  bar.sect = host->sect;
  // The member pointer lets one template serve the three section lists. These are indexed from 0
  // while the host's section number starts at 1, hence the subtraction.
  bar.section = (wepProjectInfo::Instance().*sectionAt)(host->sect - 1);
  return true;
}

bool ReadBar(int kind, int number, BarMember& bar) {
  const ModelRelationData& floor = ViewFloor();
  switch (kind) {
    case kBeamKind: {
      // The early return also guards the direct indexing below, which relies on the beam having
      // been found.
      if (!ReadBarOf(floor.beams, number, &GetSBeam, kStrTipBeam, &wepProjectInfo::BeamSectAt, bar)) return false;
      SCombBeam composite;
      GetSCombBeam(floor.beams[static_cast<size_t>(number) - 1].id, composite);
      // Both values must be nonzero for the composite beam text to be added.
      if (composite.be != 0 && composite.hc1 != 0) bar.definitions += LoadResString(kStrTipCompositeBeam);
      return true;
    }
    case kColumnKind:
      return ReadBarOf(floor.columns, number, &GetSColumn, kStrTipColumn, &wepProjectInfo::ColSectAt, bar);
    case kBraceKind:
      return ReadBarOf(floor.braces, number, &GetSBrace, kStrTipBrace, &wepProjectInfo::BraceSectAt, bar);
    default: return false;
  }
}

void WallText(int number, CString& text) {
  const ModelRelationData& floor = ViewFloor();
  const kvqhost::HostWall* wall = RecordOf(floor.walls, number);
  if (!wall) return;
  const kvqhost::HostWallSect* section = floor.WallSectObject(wall->sect);
  text = LoadResString(kStrTipWall);
  // The section may be null; the wall then gets no steel plate text and a thickness of 0.
  if (section && (section->type == kSteelPlateWallTypes[0] || section->type == kSteelPlateWallTypes[1]))
    text += LoadResString(kStrTipSteelPlateWall);
  text += L"\n";
  AppendText(text, kStrTipWallThickness, section ? section->thickness : 0);
  SWall record;
  GetSWall(wall->id, record);
  CString definitions;
  record.InfoText(definitions);
  text += definitions + LoadResString(kStrTipDoubleClick);
}

}  // namespace

const std::map<int, CString>& SectionKindNames() {
  // Built on the first call and kept for the rest of the process, so the names stay as the string
  // table gave them then.
  static const std::map<int, CString> names = [] {
    constexpr std::pair<int, unsigned int> kKinds[] = {
        {1, kStrSectionKind1},     {2, kStrSectionKind2},     {3, kStrSectionKind3},     {4, kStrSectionKind4},
        {5, kStrSectionKind5},     {6, kStrSectionKind6},     {7, kStrSectionKind7},     {8, kStrSectionKind8},
        {9, kStrSectionKind9},     {10, kStrSectionKind10},   {11, kStrSectionKind11},   {12, kStrSectionKind12},
        {13, kStrSectionKind13},   {14, kStrSectionKind14},   {15, kStrSectionKind15},   {21, kStrSectionKind21},
        {22, kStrSectionKind22},   {23, kStrSectionKind23},   {26, kStrSectionKind26},   {28, kStrSectionKind28},
        {29, kStrSectionKind29},   {99, kStrSectionKind99},   {101, kStrSectionKind101}, {102, kStrSectionKind102},
        {103, kStrSectionKind103}, {104, kStrSectionKind104}, {105, kStrSectionKind105}, {301, kStrSectionKind301},
        {302, kStrSectionKind302}, {303, kStrSectionKind303}, {304, kStrSectionKind304}, {305, kStrSectionKind305},
    };
    std::map<int, CString> built;
    for (const auto& [kind, id] : kKinds) built.emplace(kind, LoadResString(id));
    return built;
  }();
  return names;
}

CString SectionSizeText(int memberKind, int sectionNumber, const geSect& section,
                        const std::map<int, CString>& kindNames) {
  // A shape without a listed name still shows its size, with nothing before the colon.
  const auto names = kindNames.find(section.ShapeType());
  const CString name = names == kindNames.end() ? CString() : names->second;
  CString size;
  int v[geSect::kValueCount] = {};
  switch (section.ShapeType()) {
    case 1: size.Format(L"%s:%dx%d", name.GetString(), Rounded(section.B()), Rounded(section.H())); break;
    case 3: size.Format(L"%s:%d", name.GetString(), Rounded(section.B())); break;
    case 101:
      section.GetKVQParas(v);
      size.Format(L"%s:%d*%d*%d*%d*%d*%d*%d*%d*%d*%d", name.GetString(), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                  v[8], v[9]);
      break;
    case 105:
      section.GetKVQParas(v);
      // The fixed 0 in second place keeps the ten fields of shape 101, though only nine values,
      // v[0] to v[8], are printed.
      size.Format(L"%s:%d*0*%d*%d*%d*%d*%d*%d*%d*%d", name.GetString(), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                  v[8]);
      break;
    case 26: size = section.Name(); break;
    default:
      // Other shapes print the raw host record. If none is found the size stays empty, without
      // even the kind name.
      if (const kvqhost::HostSection* record = HostSectionOf(memberKind, sectionNumber)) {
        // The record is copied into integers to reach its fields by position. Word 0 is passed
        // over and words 1 to 6 are printed, so a change in the layout of HostSection changes this
        // text.
        std::int32_t words[sizeof(kvqhost::HostSection) / sizeof(std::int32_t)];
        std::memcpy(words, record, sizeof(words));
        size.Format(L"%s:%d*%d*%d*%d*%d*%d", name.GetString(), words[1], words[2], words[3], words[4], words[5],
                    words[6]);
      }
      break;
  }
  return size;
}

void MemberInfoText(const hoxXDataDict& data, CString& text) {
  text.Empty();
  const hoxXDataArray* qotar = data.GetXDataset(kQotarSet);
  if (!qotar) return;
  int floor = 0, kind = 0, number = 0;
  kvqGetGJById(qotar->at(1).I32(), &floor, &kind, &number);
  if (kind == kWallKind) {
    WallText(number, text);
    return;
  }
  BarMember bar;
  if (!ReadBar(kind, number, bar)) return;
  text = LoadResString(bar.prefix);
  // Without a section object the tooltip ends after the member kind, and the definitions already
  // read are left out too.
  if (!bar.section) return;
  text += SectionSizeText(kind, bar.sect, *bar.section, SectionKindNames()) + L"\n" + bar.definitions +
          LoadResString(kStrTipDoubleClick);
}
