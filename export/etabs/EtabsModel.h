#pragma once
// The ETABS export model of one conversion: the engineer's options, the stories, the nodes and
// ETABS points with their correspondence, materials, frame sections, line and area objects, pier
// and spandrel names, load cases, links and springs. The reading steps fill it from the analysis
// data store (EtabsReading.h); the .e2k writers print it (E2kFile.h). One model lives on the stack
// of one conversion run and is discarded at its end. Maps are walked in ascending key order,
// vectors in the order they were filled: those are the orders of the file.
#include "export/etabs/EtabsNodeGrid.h"
#include "export/etabs/EtabsRecords.h"

#include <array>
#include <compare>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kvq::etabs {

// The dialog's option block, in its order.
struct EtabsOptions {
  int massSource = 0;          // 0 masses of the analysis model ("同KVQ"), 1 ETABS computes them
  int floorLoadMode = 0;       // 0 onto the surrounding beams and walls, 1 area loads of the slabs
  int windMode = 0;            // 0 nodal loads, 1 ETABS wind over the diaphragms
  int modelCode = 0;           // 1 basic + 10 coupling-beam reduction + 100 forced rigid floor
  int caseCode = 0;            // 1 seismic + 10 static
  int wallBeamMeshSize = 0;    // mm; 0 not divided
  int wallColumnMeshSize = 0;  // mm; 0 not divided
  int slabMeshSize = 0;        // mm; 0 not divided
  int wallLoadMode = 0;        // 0 on virtual beams, 1 equivalent nodal loads
  int slabMode = 0;            // 0 one area a slab, 1 split into 3- and 4-node areas, 2 the slab mesh
  int arcSegmentLength = 0;    // mm
  int wallMode = 0;            // 0 one wall element a piece, 1 the wall mesh
  int version = 0;             // 0 ETABS 9.2, 1 ETABS 2013
  friend bool operator==(const EtabsOptions&, const EtabsOptions&) = default;
};
static_assert(sizeof(EtabsOptions) == 13 * sizeof(int), "the option block is 13 ints");

// Whether the case code asks for the seismic cases (units digit) and the static loads (tens digit).
inline bool HasSeismicCases(int caseCode) { return caseCode % 10 != 0; }
inline bool HasStaticLoads(int caseCode) { return caseCode / 10 % 10 != 0; }

// The floors of the analysis model that a per-floor counter table holds (0 to 299).
constexpr int kFloorTableSize = 300;

// The name a line is registered under: the prefix of its kind ("B" a beam element, "C" a column,
// "BR" a brace, "D" a rigid link; string literals) and the store's number, the two parts of "B%d".
struct LineKey {
  std::wstring_view prefix;
  int number = 0;
  friend auto operator<=>(const LineKey&, const LineKey&) = default;
};

class EtabsModel {
 public:
  // Copies the dialog's option block.
  void SetOptions(const EtabsOptions& block) { options = block; }
  // The first reading step: empties what a reading fills, keeping the options and what the reading
  // steps add to across runs (see the members below).
  void Reset();
  int MassSource() const { return options.massSource; }
  // The ETABS link type word of a link definition's type code: 1 "LINEAR", 2 "DAMPER",
  // 3 "ISOLATOR1" (ETABS 9.2) or "RUBBER ISOLATOR" (ETABS 2013); any other code "".
  std::wstring LinkTypeName(int typeCode) const;
  // Adds to the area's top loads the case loads stored under its segment index; a case the area
  // already has keeps its points.
  static void MergeSegmentLoads(const std::map<int, CaseLoadPoints>& bySegment, EtabsArea& area);
  // Adds the case loads to the area's top loads the same way.
  static void MergeLoads(const CaseLoadPoints& loads, EtabsArea& area);
  // The story a host floor lies in; 0 for a floor the stories do not hold.
  int StoryOfFloor(int hostFloor) const {
    const auto story = floorStory.find(hostFloor);
    return story == floorStory.end() ? 0 : story->second;
  }
  // The level of a story's top, mm to the nearest tenth; 0 for a story the model does not hold.
  float StoryElevation(int story) const {
    const auto found = floors.find(story);
    return found == floors.end() ? 0.0f : static_cast<float>(found->second.elevation);
  }
  // Number of stories (the base included).
  int StoryCount() const { return static_cast<int>(floors.size()); }

  int constructionOrder = 0;
  EtabsOptions options;

  std::map<int, EtabsStory> floors;  // story index → story; 0 is the base
  int towerCount = 0;
  int basementFloors = 0;
  int pointCount = 0;
  int lineCount = 0;
  int arcSegmentCount = 0;
  int linkPropCount = 0;
  // Per floor, the largest running node number used so far (floor × 1,000,000 + number). A map,
  // so that no floor number falls outside it.
  std::map<int, int> floorTable;

  std::map<std::wstring, EtabsMaterial> materialByName;  // slab materials with their actual masses
  std::map<LineKey, int> lineNumberByName;  // the 1-based place of a registered line in lines
  std::map<int, int> diaphragmByNode;  // master node → diaphragm number
  std::map<std::wstring, std::wstring> sectionNames;
  std::map<int, NodeRec> allNodes;
  std::map<int, NodeRec> usedNodes;
  // The nodes the wall and slab reading add, in the order made, each list with its index.
  std::vector<NodeRec> wallAddedNodes;
  NodeGrid wallAddedGrid;
  std::vector<NodeRec> addedNodes;
  NodeGrid addedGrid;
  std::map<EtabsPointKey, int> points;
  std::map<int, int> nodePoint;
  std::vector<EtabsMaterial> materials;
  std::vector<EtabsLine> lines;
  std::vector<EtabsFrameSection> frameSections;
  std::vector<std::wstring> pierNames;
  EtabsAreaList areas;
  std::vector<std::wstring> spandrelNames;
  std::map<int, int> floorStory;  // host floor → story index
  std::map<int, int> memberStage;
  std::map<int, UserLoadCase> userLoadCases;
  // The ETABS name of each load case the member loads name, made once for all their loads.
  std::map<int, SharedName> memberLoadCaseNames;
  std::vector<std::array<double, 7>> couplingProps;  // number, KE along U1 … R3
  std::vector<std::array<double, 6>> pointSprings;
  std::vector<std::array<int, 7>> couplingLinks;  // number, i, j, floor span, floor of j, property, tower
  std::map<int, LinkPropRec> linkProps;
  std::wstring wallRebar, wallShearRebar;
  std::map<int, float> beamCoverByFloor;
  // The names the .e2k section writers gave, in file order, so that a later section names only what
  // the file holds: the load patterns (each writer of a pattern adds its name), the functions and the
  // load cases. WriteE2k empties them before the first section.
  std::vector<std::wstring> writtenPatterns;
  std::vector<std::wstring> writtenFunctions;
  std::vector<std::wstring> writtenLoadCases;
};

// Whether the list of written names holds the name.
bool HoldsName(const std::vector<std::wstring>& names, const std::wstring& name);

}  // namespace kvq::etabs
