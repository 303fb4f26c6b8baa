// The loads of the calculation data file, one block per load case: the member loads and
// temperatures of beams, shell-represented beams, columns and braces, the gravity loads of walls
// and of the wall beams over their openings, the nodal loads and temperatures, and the forced
// displacements of the dead-load case, and the surface loads of the slabs written as planar elements.
#include "building/LoadLibraries.h"
#include "output/feadat/BlockList.h"
#include "output/feadat/FeaWriter.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPLoad.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "output/feadat/FeaRecords.h"
#include "output/feadat/LoadCaseTable.h"
#include "output/feadat/PlanarSlabLoads.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"
#include "output/feadat/RecordFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using kvq::output::RecordWriter;
using kvq::specdef::FloatParameter;
using kvq::specdef::IntParameter;
using LineLoads = std::vector<kvq::model::CaseLoad<CPLoadLn>>;

namespace {

bool IsTemperatureCase(int c) { return c == 8 || c == 9 || c == 40; }
bool IsGradientCase(int c) { return c >= 20 && c <= 29; }
bool IsWindCase(int c) { return (c >= 100 && c <= 399) || (c >= 600 && c <= 799); }

// The slabs that carry their own loads: solid slabs, and shell-meshed flat slabs of kinds 2 and 3
// whose special value is set (or all of them with parameter 118 at 11802). Loads transferred from
// them onto members and nodes are not written again.
std::set<int> DirectlyLoadedSlabs(const CPDataSS& store) {
  std::set<int> slabs;
  const bool allShellSlabs = IntParameter(118) == 11802;
  for (const auto& [id, slab] : store.slabs) {
    const bool shell = slab.mesh && slab.globalPoints == 0 && (slab.slabKind == 2 || slab.slabKind == 3) &&
                       (allShellSlabs || slab.IsSpecSlabValueSet());
    if (slab.solid || shell) slabs.insert(id);
  }
  return slabs;
}

// The section's height (first) or width (second) in m, for a gradient face position left at 0.
double SectionFace(CPSect* section, bool height) {
  const geSect* shape = section ? GetMemberSect(*section) : nullptr;
  if (!shape) return 0.0;
  return (height ? shape->H() : shape->B()) * 0.001;
}

// The sum over consecutive points of the trapezoid areas of the values, with positions as x gives.
template <class Position>
double TrapezoidSum(const CPLoadLn& load, Position x) {
  double sum = 0.0;
  for (int k = 0; k + 1 < load.UsedPoints(); ++k)
    sum += std::fabs(x(load.points[k + 1][CPLoadLn::kPosition]) - x(load.points[k][CPLoadLn::kPosition])) *
           (load.points[k][CPLoadLn::kValue] + load.points[k + 1][CPLoadLn::kValue]) / 2.0;
  return sum;
}

// A beam element that carries line loads: its beam's id (0 without a beam) and section, and its
// spatial and plan lengths, found while the walk of the store has the element at hand.
struct LoadedBeamElement {
  int id;
  int beamId;
  CPSect* section;
  std::pair<float, float> lengths;
};

// The line loads of a list of members, each with the member's place in the list, in list order and
// then in the order of each member's loads, split by load case. A case's records are written from
// its own list: the walk does not visit the members of the other cases again, and the load
// records it reads lie one after the other in the list, so their memory can be asked for ahead.
// The lists grow in blocks, none of them copied as they grow.
class CaseLineLoads {
 public:
  struct Item {
    std::size_t member;
    const CPLoadLn* load;
  };

  void Add(std::size_t member, const LineLoads& loads) {
    for (const auto& [loadCase, load] : loads) {
      if (!load) continue;
      // Loads of one case mostly follow each other: the list of the case met last is at hand.
      if (lastList_ == nullptr || loadCase != lastCase_) {
        lastList_ = &byCase_[loadCase];
        lastCase_ = loadCase;
      }
      lastList_->Push({member, load});
    }
  }

  // The items of a case, with the memory of the load a few items ahead asked for before each.
  template <class Visit>
  void ForEach(int loadCase, Visit visit) const {
    const auto found = byCase_.find(loadCase);
    if (found == byCase_.end()) return;
    const kvq::output::BlockList<Item>& items = found->second;
    constexpr std::size_t kAhead = 8;
    for (std::size_t k = 0; k < items.Size(); ++k) {
      if (k + kAhead < items.Size()) __builtin_prefetch(items[k + kAhead].load);
      visit(items[k].member, *items[k].load);
    }
  }

 private:
  std::map<int, kvq::output::BlockList<Item>> byCase_;
  int lastCase_ = 0;
  kvq::output::BlockList<Item>* lastList_ = nullptr;
};

// A grid line of a wall with the wall's loads on it, and its lengths once a load needed them: the
// loads of every case read the same few lengths.
struct LoadedLine {
  const CPWG* line;  // null for an id the store does not know
  const LineLoads* loads;
  std::optional<float> planLength, spatialLength;

  float PlanLength() {
    if (!planLength) planLength = line->Length(1);
    return *planLength;
  }
  float SpatialLength() {
    if (!spatialLength) spatialLength = line->Length(0);
    return *spatialLength;
  }
};

// A wall or shell that carries line loads: its loaded lines (places in LoadedMembers::lines, from
// firstLine up to endLine), and its plan length once a load needed it, which the wall's plate and
// its wall beams share.
struct LoadedWall {
  LoadedWall(const CPWA* loadedWall, std::optional<double>& planLengthOfWall)
      : wall(loadedWall), planLength(&planLengthOfWall) {}

  const CPWA* wall;
  std::size_t firstLine = 0, endLine = 0;
  std::optional<double>* planLength;

  double PlanLength() {
    if (!*planLength) *planLength = wall->PlanLength();
    return **planLength;
  }
};

// The members and nodes that carry loads, in the store's order, found once for all load cases: each
// case walks these alone, and an element's lengths are found once. A wall's loads are written on
// its part (partNumbers: wall id → number of its part block).
struct LoadedMembers {
  LoadedMembers(const CPDataSS& store, const std::map<int, int>& partNumbers) {
    for (const auto& [id, element] : store.beamElements) {
      const CPBE* beam = element.member;
      if (element.lineLoads.empty() || (beam && (beam->shellWall || beam->solid))) continue;
      beamElementLoads.Add(beamElements.Size(), element.lineLoads);
      beamElements.Push({id, beam ? beam->id : 0, beam ? beam->section : nullptr, element.SpatialAndPlanLengths()});
    }
    // The shells of beams converted to walls follow the walls among the plates; one walk of the
    // beams finds both kinds of shell.
    std::vector<const CPWA*> convertedShells;
    for (const auto& [id, beam] : store.beams) {
      if (!beam.shellWall) continue;
      if (beam.shellConversion == 0 && !beam.lineLoads.empty()) shellBeams.emplace_back(id, &beam);
      if (beam.shellConversion != 0 && !beam.shellWall->lineLoads.empty()) convertedShells.push_back(beam.shellWall.get());
    }
    const auto addBar = [this](int id, const LineLoads& loads, CPSect* section) {
      barLoads.Add(bars.Size(), loads);
      bars.Push({id, section});
    };
    for (const auto& [id, element] : store.columnElements)
      if (!element.lineLoads.empty() && !(element.member && element.member->solid))
        addBar(id, element.lineLoads, element.member ? element.member->section : nullptr);
    for (const auto& [id, brace] : store.braces)
      if (!brace.lineLoads.empty() && !((brace.hostEntityId != 0 && IsLinkMember(brace.hostEntityId)) || brace.solid))
        addBar(id, brace.lineLoads, brace.section);
    const auto addPlate = [&](const CPWA& plate) {
      // A plate written without a part block (solid, or not meshed) has no element to carry its loads.
      const auto part = partNumbers.find(plate.id);
      if (plate.lineLoads.empty() || plate.solid || part == partNumbers.end()) return;
      LoadedWall& loaded = plates.emplace_back(&plate, part->second, planLengths.emplace_back()).loaded;
      loaded.firstLine = lines.size();
      for (int32_t lineId : plate.boundary) {
        const auto loads = plate.lineLoads.find(lineId);
        if (loads == plate.lineLoads.end()) continue;
        if (const CPWG* line = store.FindGridLine(lineId)) lines.push_back({line, &loads->second, {}, {}});
      }
      loaded.endLine = lines.size();
    };
    for (const auto& [id, wall] : store.walls) addPlate(wall);
    const std::size_t wallPlates = plates.size();
    for (const CPWA* shell : convertedShells) addPlate(*shell);
    for (const auto& [id, record] : store.wallBeams) {
      if (record.secondWalls.count < 1 || record.sourceKey >= 1) continue;
      const CPWA* wall = store.walls.Find(record.secondWalls.ids[0]);
      if (!wall || wall->solid || wall->lineLoads.empty()) continue;
      LoadedWall& loaded = wallBeams.emplace_back(id, LoadedWall{wall, PlanLengthOf(*wall, wallPlates)}).second;
      loaded.firstLine = lines.size();
      for (const auto& [lineId, loads] : wall->lineLoads) lines.push_back({store.FindGridLine(lineId), &loads, {}, {}});
      loaded.endLine = lines.size();
    }
    for (const auto& [id, node] : store.nodes)
      if (!node.loads.empty()) nodes.emplace_back(id, &node);
  }

  struct Bar {
    int id;
    CPSect* section;
  };
  // A wall, or the shell of a beam converted to a wall, with the number of its part.
  struct Plate {
    Plate(const CPWA* wall, int part, std::optional<double>& planLength) : loaded{wall, planLength}, part(part) {}

    LoadedWall loaded;
    int part;
  };

  // Where the plan length of a wall with wall beams is kept: with its plate, among the first
  // wallPlates plates (the walls', in ascending id order), or else on its own.
  std::optional<double>& PlanLengthOf(const CPWA& wall, std::size_t wallPlates) {
    const auto end = plates.begin() + static_cast<std::ptrdiff_t>(wallPlates);
    const auto plate = std::lower_bound(plates.begin(), end, wall.id,
                                        [](const Plate& entry, int id) { return entry.loaded.wall->id < id; });
    return plate != end && plate->loaded.wall == &wall ? *plate->loaded.planLength : planLengths.emplace_back();
  }

  kvq::output::BlockList<LoadedBeamElement> beamElements;
  CaseLineLoads beamElementLoads;  // by place in beamElements
  std::vector<std::pair<int, const CPBE*>> shellBeams;  // shells of their own kind
  kvq::output::BlockList<Bar> bars;  // column elements, then braces that are neither links nor solids
  CaseLineLoads barLoads;  // by place in bars
  std::vector<Plate> plates;                          // walls, then the shells of beams converted to walls
  std::vector<std::pair<int, LoadedWall>> wallBeams;  // wall beams over openings, with their wall
  std::vector<LoadedLine> lines;                      // the loaded lines of plates and wall beams
  std::deque<std::optional<double>> planLengths;      // of the loaded walls, each once
  std::vector<std::pair<int, const CPJD*>> nodes;
};

// The records of one load case.
class CaseLoadWriter {
 public:
  CaseLoadWriter(kvq::output::FeaWriter& pipeline, RecordWriter& out, const std::set<int>& directSlabs,
                 const kvq::output::PlanarSlabLoads& planarSlabs, LoadedMembers& loaded, int loadCase)
      : pipeline_(pipeline),
        store_(*pipeline.data),
        out_(out),
        directSlabs_(directSlabs),
        planarSlabs_(planarSlabs),
        loaded_(loaded),
        case_(loadCase),
        groupFloors_(IntParameter(403)) {}

  void Write() {
    out_.Line<"\n*USE-STLD LCID=%d">(case_);
    WriteBeamElements();
    if (!IsGradientCase(case_)) WriteShellBeams();
    WriteColumnsAndBraces();
    WriteWalls();
    WriteWallBeams();
    WriteNodes();
    if (case_ == 1) WriteForcedDisplacements();
    planarSlabs_.Write(out_, case_, [this] { Keyword("*PLATELOAD"); });
  }

 private:
  // Records of one kind follow each other: the keyword met last is checked before the search,
  // first by where its text lies (the same literal), in place, then by the text.
  void Keyword(std::string_view keyword) {
    if (keyword.data() != lastKeyword_.data() || keyword.size() != lastKeyword_.size()) NewKeyword(keyword);
  }
  void NewKeyword(std::string_view keyword) {
    if (!lastKeyword_.empty() && keyword == lastKeyword_) {
      lastKeyword_ = keyword;
      return;
    }
    auto found = keywords_.find(keyword);
    if (found == keywords_.end()) {
      found = keywords_.emplace(keyword).first;
      out_.Line<"%s">(keyword);
    }
    lastKeyword_ = keyword;
  }
  bool FromDirectSlab(const CPLoad& load) const { return load.sourceRoom != 0 && directSlabs_.count(load.sourceRoom); }

  void MemberLoadRecord(int id, const CPLoad& load, int beamGroup) {
    AppendMemberLoadLine(out_, id, load, beamGroup, groupFloors_);
  }

  // A temperature or gradient record of a bar; false for a load of another case kind.
  bool BarTemperature(int id, const CPLoadLn& load, CPSect* section) {
    if (IsGradientCase(case_)) {
      Keyword("*THERGRAD");
      double faces[2];
      for (int k = 0; k < 2; ++k) {
        faces[k] = load.points[k][CPLoadLn::kPosition];
        if (faces[k] <= 0.001) faces[k] = SectionFace(section, k == 0);
      }
      out_.Line<"%d ET=FRAME F=%g,%g,%g H=0,%g,%g G=0">(id, 0.0, load.points[0][CPLoadLn::kValue],
                                                        load.points[1][CPLoadLn::kValue], faces[0], faces[1]);
      return true;
    }
    if (IsTemperatureCase(case_)) {
      Keyword("*ELEMTEMPR");
      out_.Line<"%d ET=FRAME F=%g G=0">(id, load.points[0][CPLoadLn::kValue]);
      return true;
    }
    return false;
  }

  void WriteBeamElements() {
    loaded_.beamElementLoads.ForEach(case_, [this](std::size_t member, const CPLoadLn& load) {
      const LoadedBeamElement& entry = loaded_.beamElements[member];
      if (BarTemperature(entry.id, load, entry.section)) return;
      Keyword("*FRAMELOAD");
      if (FromDirectSlab(load)) return;
      // Loads are given along the plan; the element takes them along its own inclined length.
      CPLoadLn written = load;
      if (load.origin != kvq::model::kLoadSelfWeight && entry.lengths.first > 0.0f)
        written.ScaleByFactor(entry.lengths.second / entry.lengths.first);
      MemberLoadRecord(entry.id, written, case_ == 2 ? entry.beamId : 0);
    });
  }

  // Beams that became shells of their own kind keep their loads as member loads of the beam.
  void WriteShellBeams() {
    for (const auto& [id, shellBeam] : loaded_.shellBeams) {
      const CPBE& beam = *shellBeam;
      for (const auto& [loadCase, load] : beam.lineLoads) {
        if (loadCase != case_ || !load) continue;
        if (IsTemperatureCase(case_)) {
          const auto part = pipeline_.numbering.PartNumberMap.find(beam.shellWall->id);
          if (part == pipeline_.numbering.PartNumberMap.end()) continue;
          Keyword("*ELEMTEMPR");
          out_.Line<"%d ET=PART F=%g G=0">(part->second, load->points[0][CPLoadLn::kValue]);
          continue;
        }
        Keyword("*FRAMELOAD");
        if (FromDirectSlab(*load)) continue;
        MemberLoadRecord(id, *load, case_ == 2 ? id : 0);
      }
    }
  }

  void WriteColumnsAndBraces() {
    loaded_.barLoads.ForEach(case_, [this](std::size_t member, const CPLoadLn& load) {
      const LoadedMembers::Bar& bar = loaded_.bars[member];
      if (BarTemperature(bar.id, load, bar.section)) return;
      Keyword("*FRAMELOAD");
      MemberLoadRecord(bar.id, load, 0);
    });
  }

  void WriteWalls() {
    for (LoadedMembers::Plate& plate : loaded_.plates) WritePlate(plate.loaded, plate.part);
  }

  // The loads on a plate's boundary lines, on its part.
  void WritePlate(LoadedWall& loaded, int part) {
    const CPWA& plate = *loaded.wall;
    for (std::size_t k = loaded.firstLine; k < loaded.endLine; ++k) {
      LoadedLine& loadedLine = loaded_.lines[k];
      const CPWG* line = loadedLine.line;
      for (const auto& [loadCase, load] : *loadedLine.loads) {
        if (loadCase != case_ || !load) continue;
        if (IsTemperatureCase(case_)) {
          Keyword("*ELEMTEMPR");
          out_.Line<"%d ET=PART F=%g G=0">(part, load->points[0][CPLoadLn::kValue]);
          continue;
        }
        if (load->direction != 2 || FromDirectSlab(*load)) continue;
        Keyword("*WALLLOAD");
        const std::string group =
            load->sourceRoom > 0 && plate.floor <= groupFloors_ ? kvq::output::RecordText("R%d", load->sourceRoom) : "0";
        if (load->distribution == kvq::model::kConcentratedForce) {
          double position = load->points[0][CPLoadLn::kPosition];
          if (position < 0) position = -position * loadedLine.SpatialLength() * 0.001;
          const Point3f corner = store_.GetNodeCoord(plate.corners[0]);
          const Point3f start = store_.GetNodeCoord(line->nodeI);
          position += std::hypot(start.x - corner.x, start.y - corner.y) * 0.001;
          out_.Line<"%d DIR=GZ F=%g P=%g G=%s">(part, load->points[0][CPLoadLn::kValue], position, group);
        } else if (load->distribution == kvq::model::kDistributedForce) {
          const double plan = loadedLine.PlanLength();
          const double planLength = loaded.PlanLength();
          const double fu =
              planLength > 0.0
                  ? TrapezoidSum(*load, [plan](double p) { return p < 0 ? -p * plan : p * 1000.0; }) / planLength
                  : 0.0;
          out_.Line<"%d DIR=GZ FU=%g G=%s">(part, fu, group);
        }
      }
    }
  }

  // The band of a wall beam after its seams: the last of the wall's further upper wall-beam ids.
  static int WallBeamTarget(int id, const CPWA& wall) {
    int target = id;
    for (int k = 1; k < 4 && wall.wallBeamKeys1[k] != 0; ++k) target = wall.wallBeamKeys1[k];
    return target;
  }

  void WriteWallBeams() {
    for (auto& [id, loaded] : loaded_.wallBeams) {
      const CPWA* wall = loaded.wall;
      const int target = WallBeamTarget(id, *wall);
      for (std::size_t k = loaded.firstLine; k < loaded.endLine; ++k) {
        LoadedLine& loadedLine = loaded_.lines[k];
        for (const auto& [loadCase, load] : *loadedLine.loads) {
          if (loadCase != case_ || !load || load->direction != 2 || FromDirectSlab(*load)) continue;
          Keyword("*WBLOAD");
          if (load->distribution != kvq::model::kDistributedForce) continue;
          double fu = 0.0;
          if (load->origin == kvq::model::kLoadSelfWeight) {
            const double above = std::max(0.0, double(WallHeightSpan(*wall)) - wall->openingSill - wall->openingHeight);
            fu = -wall->thickness * above * FloatParameter(801) * 1e-6;
          } else if (const double length = loaded.PlanLength(); length > 0.0) {
            const double spatial = loadedLine.line ? loadedLine.SpatialLength() : 0.0;
            fu =
                TrapezoidSum(*load, [spatial](double p) { return p < 0 ? -p * spatial * 0.001 : p; }) / length * 1000.0;
          }
          out_.Line<"%d DIR=GZ FU=%g G=0">(target, fu);
        }
      }
    }
  }

  void WriteNodes() {
    // With the wind of rigid floors on their masters, the slaves' wind loads were moved there.
    const bool skipSlaves = IsWindCase(case_) && IntParameter(603) == 60302;
    kvq::output::WrittenNodeNumbers numbers(pipeline_, L"*NODELOAD");
    for (const auto& [id, loadedNode] : loaded_.nodes) {
      const CPJD& node = *loadedNode;
      if (skipSlaves && node.rigidFloor > 0) continue;
      for (const auto& [loadCase, load] : node.loads) {
        if (std::abs(loadCase) != case_ || !load) continue;
        if (IsTemperatureCase(case_)) {
          Keyword("*NODETEMPR");
          out_.Line<"%d F=%g G=0">(numbers(id), load->components[0]);
          continue;
        }
        if (FromDirectSlab(*load)) continue;
        Keyword("*NODELOAD");
        MemberLoadRecord(numbers(id), *load, 0);
      }
    }
  }

  // Forced displacements; a component left free (-9999) is written 0 and not restrained.
  void WriteForcedDisplacements() {
    if (store_.nodeDofValues.empty()) return;
    Keyword("*NODEDISP");
    for (const auto& [id, values] : store_.nodeDofValues) {
      double f[6];
      int r[6];
      for (int k = 0; k < 6; ++k) {
        const bool free = static_cast<int>(values[k] - 0.001) == -9999;
        f[k] = free ? 0.0 : values[k];
        r[k] = free ? 0 : 1;
      }
      out_.Line<"%d\tF=%g,%g,%g,%g,%g,%g R=%d,%d,%d,%d,%d,%d G=%d">(id, f[0], f[1], f[2], f[3], f[4], f[5], r[0], r[1],
                                                                    r[2], r[3], r[4], r[5], 0);
    }
  }

  kvq::output::FeaWriter& pipeline_;
  const CPDataSS& store_;
  RecordWriter& out_;
  const std::set<int>& directSlabs_;
  const kvq::output::PlanarSlabLoads& planarSlabs_;
  LoadedMembers& loaded_;
  const int case_;
  const int groupFloors_;  // the floors whose line loads carry their group (analysis parameter 403)
  std::set<std::string, std::less<>> keywords_;
  std::string_view lastKeyword_;  // the keyword met last, as it was given (a literal)
};

}  // namespace

void kvq::output::FeaWriter::WriteFeaLoads() {
  const std::set<int> table = kvq::output::StaticLoadCaseNumbers(data->loads.usedCases, options.qt3d);
  std::set<int> cases;
  for (int code : data->loads.usedCases)
    if (table.count(std::abs(code))) cases.insert(std::abs(code));
  const std::set<int> directSlabs = DirectlyLoadedSlabs(*data);
  StructModelTransLoad::ClearPlaneResultMem();
  const kvq::output::PlanarSlabLoads planarSlabs(*this);
  LoadedMembers loaded(*data, numbering.PartNumberMap);
  RecordWriter out(*outFile);
  for (int loadCase : cases) CaseLoadWriter(*this, out, directSlabs, planarSlabs, loaded, loadCase).Write();
}
