// The section tables of the calculation data file: per member section its area, principal second
// moments, torsion constant, shear areas, centroid and principal angle; a second record for the
// steel of a composite section; one variable section per distinct beam haunch; then the stations of
// the variable sections. Areas in m², second moments and torsion constants in m⁴, lengths in m.
#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "output/feadat/EncasedSteel.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/LogManager.h"
#include "services/SSStdioFile.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

using kvq::output::RecordWriter;

namespace {

constexpr double kArea = 1e-6;
constexpr double kMoment = 1e-12;
constexpr double kLength = 0.001;
constexpr double kQuarterTurn = 1.5707963267949;

// A haunch shape: the base section and the growths rounded to whole millimetres, in the order
// height at i, height at j, width at i, width at j.
struct HaunchKey {
  int section = 0;
  std::array<int, 4> growths{};
  auto operator<=>(const HaunchKey&) const = default;
};

int Rounded(float growth) { return static_cast<int>(growth + 0.5f); }

// The haunch of a beam element: its member's section and the rounded growths; none when every
// growth is below 1 mm or the element has no section.
std::optional<HaunchKey> HaunchOf(const CPBeamEle& element) {
  const float heightI = element.haunchI[0], widthI = element.haunchI[1];
  const float heightJ = element.haunchJ[0], widthJ = element.haunchJ[1];
  if (std::max({heightI, widthI, heightJ, widthJ}) < 1.0f) return std::nullopt;
  if (!element.member || !element.member->section) return std::nullopt;
  return HaunchKey{element.member->section->id, {Rounded(heightI), Rounded(heightJ), Rounded(widthI), Rounded(widthJ)}};
}

// The properties of a section record as the table writes them (mm based).
struct Properties {
  double area = 0.0;
  double i1 = 0.0;
  double i2 = 0.0;
  double angle = 0.0;
  double torsion = 0.0;
  double shear1 = 0.0;
  double shear2 = 0.0;
};

Properties PropertiesOf(const geSect& section) {
  Properties p;
  p.area = section.Ac();
  section.IcMain(p.i1, p.i2, p.angle);
  p.torsion = section.Jc();
  p.shear1 = section.AreaShear();
  p.shear2 = section.AreaShear2();
  return p;
}

void WriteProperties(RecordWriter& out, const Properties& p, double centreX, double centreY, double angle) {
  out.Add(" P=%g,%E,%E,%g,%g,%g CM=%g,%g,%g", p.area * kArea, p.i1 * kMoment, p.i2 * kMoment, p.torsion * kMoment,
          p.shear1 * kArea, p.shear2 * kArea, centreX, centreY, angle);
}

// The record of a member section; a principal angle off the section axes takes A / 1.2 as both
// shear areas.
void WriteSectionRecord(RecordWriter& out, int id, const geSect& section) {
  Properties p = PropertiesOf(section);
  if (!(std::fabs(p.angle - kQuarterTurn) < 0.01 || std::fabs(p.angle) < 0.01)) p.shear1 = p.shear2 = p.area / 1.2;
  out.Add("%d", id);
  if (section.IsVariH()) out.Add(" T=VAR");
  WriteProperties(out, p, section.BaryCenterX() * kLength,
                  section.BaryCenterY() * kLength - section.OffsetY_28_29() * kLength, p.angle);
  out.EndLine();
}

void WriteSteelRecord(RecordWriter& out, int id, const geEncasedSteel& steel) {
  out.Line("%d P=%g,%E,%E,%g,%g,%g CM=%g,%g,%g", id, steel.A() * kArea, steel.I() * kMoment, steel.I2() * kMoment,
           steel.J() * kMoment, steel.AreaShear() * kArea, steel.AreaShear2() * kArea, 0.0, 0.0, 0.0);
}

// The record of a haunch's variable section: the base section's properties as they stand.
void WriteHaunchRecord(RecordWriter& out, int id, const geSect& base) {
  const Properties p = PropertiesOf(base);
  out.Add("%d T=VAR", id);
  WriteProperties(out, p, base.BaryCenterX() * kLength, base.BaryCenterY() * kLength, p.angle);
  out.EndLine();
}

void WriteStation(RecordWriter& out, int id, double x, double area, double i1, double i2, double torsion, double shear1,
                  double shear2) {
  out.Line("%d X=%g P=%g,%E,%E,%g,%g,%g VAR=1,3", id, x, area * kArea, i1 * kMoment, i2 * kMoment, torsion * kMoment,
           shear1 * kArea, shear2 * kArea);
}

// Five stations of a variable section: a column or brace section is read from its second end, a
// beam section from its first.
void WriteVariableStations(RecordWriter& out, int id, int kind, const geSect& section) {
  for (int j = 0; j <= 4; ++j) {
    const double x = 0.25 * j;
    const double station = kind == CPSect::kBeam ? x : 1.0 - x;
    double i1 = 0.0, i2 = 0.0, angle = 0.0;
    section.IcMain(station, i1, i2, angle);
    const double area = section.Ac(station);
    WriteStation(out, id, x, area, i1, i2, section.Jc(station), area / 1.2, area / 1.2);
  }
}

// The two ends of a haunch: the base section grown by the haunch at each end.
void WriteHaunchStations(RecordWriter& out, int id, const HaunchKey& key, const geSect& base) {
  for (int end = 0; end <= 1; ++end) {
    geSect grown = base;
    grown.SetH(base.H() + key.growths[end]);
    grown.SetB(base.B() + key.growths[2 + end]);
    double i1 = 0.0, i2 = 0.0, angle = 0.0;
    grown.IcMain(i1, i2, angle);
    out.Line("%d X=%d P=%g,%E,%E,%g,%g,%g VAR=1,3", id, end, grown.Ac() * kArea, i1 * kMoment, i2 * kMoment,
             grown.Jc() * kMoment, grown.AreaShear() * kArea, grown.AreaShear2() * kArea);
  }
}

// The section object of a record as a copy (generated sections come back in a shared scratch); an
// empty section, reported, when the record resolves to none.
geSect SectionOf(CPSect& record, int id) {
  if (const geSect* section = GetMemberSect(record)) return *section;
  LogWarning(LoadResString(kStrFeaSectionWithoutShape), id);
  return geSect();
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaSections() {
  numbering.HaunchSectionMap.clear();
  if (data->sections.empty()) return;
  RecordWriter out(*outFile);
  out.Keyword("*SECTION");
  std::map<int, geSect> sections;
  int largestId = 0;
  for (auto& [id, record] : data->sections) {
    const geSect& section = sections.emplace(id, SectionOf(record, id)).first->second;
    WriteSectionRecord(out, id, section);
    largestId = std::max(largestId, id);
    if (const geEncasedSteel* steel = kvq::output::EncasedSteelOf(record)) {
      const int steelId = kvq::output::EncasedSteelSectionId(*data, id);
      WriteSteelRecord(out, steelId, *steel);
      largestId = std::max(largestId, steelId);
      kvq::output::EncasedSteelMaterial(*data);
    }
  }

  std::map<HaunchKey, int> haunches;
  kvq::output::InOrderNotes haunchSections(numbering.HaunchSectionMap);
  for (const auto& [elementId, element] : data->beamElements) {
    const std::optional<HaunchKey> key = HaunchOf(element);
    const auto base = key ? sections.find(key->section) : sections.end();
    if (base == sections.end()) continue;
    auto [at, isNew] = haunches.try_emplace(*key, 0);
    if (isNew) {
      at->second = ++largestId;
      WriteHaunchRecord(out, at->second, base->second);
    }
    haunchSections(elementId, at->second);
  }

  bool started = false;
  const auto start = [&] {
    if (!started) out.Keyword("*VARSECTION");
    started = true;
  };
  for (const auto& [id, record] : data->sections) {
    const geSect& section = sections.at(id);
    if (!section.IsVariH()) continue;
    start();
    WriteVariableStations(out, id, record.kind, section);
  }
  for (const auto& [key, id] : haunches) {
    if (key.growths == std::array<int, 4>{}) continue;
    start();
    WriteHaunchStations(out, id, key, sections.at(key.section));
  }
}
