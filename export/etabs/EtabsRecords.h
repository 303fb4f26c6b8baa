#pragma once
// The element records of the ETABS export model: nodes, link properties, line objects with their
// loads, area objects and frame sections, and the small records of stories, points and materials.
// The reading steps fill them; the .e2k writers print them. Lengths are millimetres.
#include "export/etabs/EtabsSharedName.h"
#include "export/etabs/EtabsSortedPairs.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kvq::etabs {

// A rigid-floor or support value the analysis model leaves unset.
constexpr int kUnset = -9999;

// Load-case name → component ("FX" … "MZ", or "T" for the temperature cases) → value.
using ComponentLoads = SortedPairs<std::wstring, float>;
using CaseLoads = SortedPairs<std::wstring, ComponentLoads>;
// Points along a line or wall segment: relative position 0..1 → value, in ascending position, each
// position once. One point is a concentrated load, two a uniform load, four a polyline of
// trapezoids; a position already present is not added again.
using LoadPoints = SortedPairs<float, float>;
// Load-case name → the points of its load.
using CaseLoadPoints = SortedPairs<std::wstring, LoadPoints>;
// Load-case name → a wall's face load.
using CaseValues = SortedPairs<std::wstring, float>;
// An end offset's name ("OFFSETXI" … "OFFSETZJ") → its size, mm.
using EndOffsets = SortedPairs<std::wstring, float>;

struct NodeRec {
  int id = 0;
  float x = 0, y = 0, z = 0;
  int floor = 0;  // the story (key of the model's floors) the node is attached to
  int tower = 0;
  int kind = 0;
  int forcedRigidFloor = 0;
  float storyOffset = 0;  // level of the attached story minus the node's level
  float mass = 0;         // tonnes
  int diaphragm = 0;      // negative other than kUnset: master node of a rigid floor; 0 none
  int planMoved = 0;      // 1 once an arc-wall reading has moved the node onto a chord
  int springIndex = -1;   // into the model's point springs; -1 none
  int hasDisplacement = 0;
  std::vector<double> displacements;  // UX, UY, UZ (mm), RX, RY, RZ (degrees); kUnset where unset
  CaseLoads loads;
  unsigned char hasLinkProp = 0;
  int linkPropId = 0;
};

// A link property: its ETABS type word and five groups of six values in the order U1, U2, U3, R1,
// R2, R3.
struct LinkPropRec {
  std::wstring typeName;
  std::array<float, 6> ke{};
  std::array<float, 6> ce{};
  std::array<float, 6> k{};
  std::array<float, 6> cOrYield{};
  std::array<float, 6> expOrRatio{};
};

// The distribution, type and direction words are string literals (so each view ends in a NUL):
// a load holds no text of its own but its case name.
struct EtabsLineLoad {
  SharedName caseName;
  std::wstring_view distribution;  // "POINT", "UNIF" or "TRAP"
  std::wstring_view type;          // "CONLOAD", "CONMENT", "UNILOAD", "UNIMENT" or ""
  std::wstring_view direction;     // "1", "2", "3", "GRAV" or ""
  LoadPoints points;  // a position already present is not inserted again
};

struct EtabsLine {
  int number = 0;
  // The reading names a line by a prefix ("B", "C", "RD", "VB", a string literal) and its number;
  // a building has one line for every member, so the name is not kept as text of its own.
  std::wstring_view readingPrefix;
  std::wstring ReadingName() const { return std::wstring(readingPrefix) + std::to_wstring(number); }
  SharedName label;          // the ETABS label
  int kind = 0;              // 1 beam, 2 column, 3 brace
  int story = 0;
  int tower = 0;
  int nodeI = 0, nodeJ = 0;
  int storySpan = 0;
  SharedName section;
  float angle = 0;           // degrees
  std::wstring releases;     // codes, each preceded by a blank
  EndOffsets offsets;
  std::array<float, 6> modifiers{-1, -1, -1, -1, -1, -1};  // negative: not defined
  int role = 0;              // 0 ordinary, 1 rigid, 2 virtual beam
  CaseLoadPoints caseLoads;
  std::vector<EtabsLineLoad> columnLoads;
  std::vector<EtabsLineLoad> memberLoads;
  float rigidEndI = 0, rigidEndJ = 0;  // metres
  float tempUp = 0, tempDown = 0;
  int constructionStep = 0;
  bool isLink = false;
  int linkProp = 0;
};

struct EtabsArea {
  int roomIndex = 0;
  int hostId = 0;
  int hostFloor = 0;  // the natural floor whose room a floor area is (its custom loads are asked there)
  float floorDead = 0, floorLive = 0;  // a floor area's floor loads, kN/m², by the slabs' one rule
  int number = 0;
  std::wstring readingName;
  SharedName outputName;  // the ETABS label
  int story = 0;
  int tower = 0;
  int areaKind = 0;  // 1 wall, 2 floor
  int slabKind = 0;  // 1 rigid, 2..4 the elastic kinds; 0 none
  std::vector<int> floorNodes;
  int thickness = 0;
  std::array<int, 4> nodes{};
  int wallPart = 0;  // 1 pier, 2 spandrel, 3 plain piece
  std::wstring property;
  std::wstring material;
  int steelPlate = 0;
  std::wstring steelMaterial;
  int steelThickness = 0;
  std::wstring pierSpandrel;
  float couplingFactor = 1.0f;
  int isRamp = 0;
  float bendingFactor = 1.0f;
  float membraneFactor = 1.0f;
  int arcSegment = 0, sourceWall = 0, segmentIndex = 0;
  CaseLoadPoints topLoads;
  float tempUp = 0, tempDown = 0;
  int constructionStep = 0;
  CaseValues faceLoads;
  float faceDead = 0, faceLive = 0;
};

// The areas of a model: a frame building has one for every slab of every floor, so they are kept
// in blocks rather than one array, which would leave room unused and copy itself as it grows.
using EtabsAreaList = std::deque<EtabsArea>;

struct PlanPoint {
  float x = 0, y = 0;
};

struct EtabsFrameSection {
  std::wstring name;
  std::wstring shape;
  std::wstring material;
  float d = 0, b = 0, tf = 0, tw = 0;
  float bBottom = 0, tfBottom = 0;
  std::vector<PlanPoint> points;
  int sdKind = 0;  // 0 plain, 1 section-designer part, 2 nonprismatic end, 3 polygon
  std::wstring nonprismaticName;
  int partCount = 1;
  float xc = 0, yc = 0;
  float rot = 0;
};

struct EtabsStory {
  int number = 0;
  double height = 0;     // mm, to the nearest tenth
  double elevation = 0;  // mm, to the nearest tenth: the story's top
  std::vector<int> towers;
};

// An ETABS point: tenths of a millimetre, ordered by x, then y, then dz.
struct EtabsPointKey {
  int x = 0, y = 0, dz = 0;
  friend auto operator<=>(const EtabsPointKey&, const EtabsPointKey&) = default;
};

struct EtabsMaterial {
  std::wstring name;
  float strength = 0;  // concrete grade or steel yield stress, N/mm²
  double density = 0;  // t/m³
  float unitWeight = 0;  // kN/m³
  float e = 0;
  float nu = 0;
  float fy = 0, fu = 0;
  friend bool operator==(const EtabsMaterial&, const EtabsMaterial&) = default;
};

// A user load case: its ETABS type word and name.
struct UserLoadCase {
  std::wstring type;
  std::wstring name;
};

}  // namespace kvq::etabs
