#pragma once
// The MIDAS Gen export model: the image of one .mgt file. It holds the engineer's options, the
// flags the build steps raise, and the numbered nodes, elements, materials, sections,
// thicknesses, supports, links and loads the .mgt writers print. The build steps fill it from the
// analysis data store; the writers only read it. One model is made for every conversion.
//
// Numbers are the MIDAS numbers the build steps give; keys are the analysis model's ids (node ids
// above 0 are nodes of the analysis model, ids of 0 and below nodes the exporter added). Lengths
// are millimetres (the writers print metres), forces kN. Maps are walked in ascending key order,
// vectors in the order the build steps filled them. Looking a key up never adds a record: see
// FindMidasRecord (MidasExportJob.h).
#include <array>
#include <compare>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kvq::midas {

// The six components of a node's springs, displacements or loads, in the order DX, DY, DZ, RX, RY, RZ.
constexpr int kComponents = 6;

struct MidasNode {
  int number = 0;
  int key = 0;  // the analysis node id, or the exporter's negative key
  float x = 0, y = 0, z = 0;
  int floor = 0;
  std::array<float, 3> masses{};      // mX, mY, mZ, written as they stand
  int rigidFloorReference = 0;        // copied from the analysis node
  std::vector<double> springs;        // SDx, SDy, SDz, SRx, SRy, SRz
  std::vector<double> displacements;  // Dx, Dy, Dz, Rx, Ry, Rz
  std::array<double, 3> axis1{};      // local axis V1
  std::array<double, 3> axis2{};      // local axis V2
  int stage = 0;
};

// End release codes of a line element.
enum class MidasRelease { kNone = 0, kMoments = 1, kAxial = 2 };

struct MidasLine {
  int number = 0;
  int kind = 0;  // 1 turns the element by a further 90 degrees
  int materialKey = 0;
  int sectionKey = 0;
  int nodeI = 0, nodeJ = 0;  // node keys
  MidasRelease releaseI = MidasRelease::kNone;
  MidasRelease releaseJ = MidasRelease::kNone;
  float angle = 0;                 // degrees
  std::array<float, 6> offsets{};  // rigid end offsets dxI, dyI, dzI, dxJ, dyJ, dzJ (mm, global axes)
  bool materialIsNumber = false;   // the material key already is a MIDAS number
  bool specialMaterial = false;    // the material comes from specialMaterials
  float stiffnessScale = 1;        // 1: none
  float extraAngle = 0;            // degrees
  int stage = 0;
};

// The classes of a member section.
enum class MidasSectionClass { kDatabaseUser = 1, kSteelConcrete = 2, kCombined = 3, kTapered = 4, kGeneral = 5 };
// The number of shape counters of a run, one per shape slot of a section.
constexpr int kShapeSlots = 30;

struct MidasSection {
  int number = 0;
  int shapeSlot = 0;      // 0 to kShapeSlots - 1: the counter that numbers its name
  int hostShapeType = 0;  // 28 turns the element by -90 degrees, 5 by -180
  int memberKind = 0;     // 0 beam, 1 column, 2 brace
  MidasSectionClass sectionClass = MidasSectionClass::kDatabaseUser;
  std::wstring name;
  std::wstring shapeCode;       // the MIDAS shape name, such as "SB"
  std::vector<int> dimensions;  // mm
  float extraRotation = 0;      // degrees
  std::array<float, 5> steelConcrete{};
  std::array<float, 6> general{};
  float stiffnessScale = 1;
  float offset = 0;  // mm; a scaled wall-beam section's vertical offset
};

// The kinds of a material.
enum class MidasMaterialKind { kConcrete = 1, kSteel = 2, kSteelConcrete = 3 };

// The elastic properties of one material: modulus (N/mm²), Poisson's ratio, thermal coefficient and
// unit weight (kN/m³).
struct MidasElastic {
  float modulus = 0;
  float poisson = 0;
  float thermal = 0;
  float unitWeight = 0;
};

// A reduced-stiffness concrete of walls and wall beams: one per store material and factor, so that
// a second factor never takes the first one's modulus.
struct MidasWallMaterialKey {
  int material = 0;  // the store material's key
  float factor = 1;  // the modulus multiplier
  auto operator<=>(const MidasWallMaterialKey&) const = default;
  std::wstring Text() const { return std::to_wstring(material) + L" x " + std::to_wstring(factor); }
};

struct MidasMaterial {
  int number = 0;
  MidasMaterialKind kind = MidasMaterialKind::kConcrete;
  std::wstring name;
  std::wstring secondName;  // steel-concrete materials
  MidasElastic first;
  MidasElastic second;
};

// An element of a wall, or a plate cut from a wall. Load-case codes key its loads.
// How a piece of wall is written: a wall element or a plate.
enum class MidasWallKind { kPlate, kWall };

struct MidasWall {
  int number = 0;
  int wallId = 0;  // from 1; at most 9999 in the file
  int materialKey = 0;
  int thickness = 0;        // mm
  std::vector<int> nodes;   // node keys; keys of 0 and below are added nodes
  int materialVariant = 0;  // not 0: the material is wallMaterials[{materialKey, stiffnessFactor}]
  float stiffnessFactor = 0;  // of a wall-beam mesh element whose concrete is reduced
  int loadedEdge = 0;       // 3, the top edge, when the element carries line loads
  std::map<int, float> edgeLoads;
  int stage = 0;
  std::map<int, std::array<float, 4>> facePressures;  // one value per node
  MidasWallKind kind = MidasWallKind::kPlate;
};

// The kinds of a floor plate, which name its thickness.
enum class MidasPlateKind { kRigid = 1, kTriangle = 2, kQuad = 3, kMesh = 4, kSpecialQuad = 5 };

struct MidasPlate {
  int number = 0;
  int materialKey = 0;
  int thickness = 0;  // mm; 0 writes no element
  MidasPlateKind kind = MidasPlateKind::kQuad;
  std::vector<int> nodes;            // three or four node keys
  float deadLoad = 0, liveLoad = 0;  // kN/m²
  bool ownLoads = false;  // a stair slab's own loads, which no member is handed: written in every mode
  int stage = 0;
};

struct MidasThickness {
  int number = 0;
  int thickness = 0;  // mm; 0 writes no thickness line
};

struct MidasNodalLoad {
  int loadCase = 0;           // 1 dead, 2 live, 8 temperature up, 9 down, 101 to 104 wind
  int nodeNumber = 0;         // MIDAS number
  std::vector<float> values;  // FX, FY, FZ, MX, MY, MZ, or one temperature
};

// A model holds one beam load for each load of each line element, so the record is kept small: its
// type and direction are views of the file's fixed words, never text of their own.
struct MidasBeamLoad {
  int elementNumber = 0;
  int elementKind = 0;  // 0 beam, 1 column, 2 brace
  int loadCase = 0;
  std::wstring_view loadType;                    // "CONLOAD", "CONMOMENT", "UNILOAD", "UNIMOMENT", ...
  std::wstring_view direction;                   // "GZ", "LY", "LZ", ...
  std::array<std::array<float, 2>, 4> points{};  // (distance, value) pairs
};

struct MidasElasticLink {
  int number = 0;
  int nodeI = 0, nodeJ = 0;                     // node keys
  std::array<double, kComponents> stiffness{};  // SDx, SDy, SDz, SRx, SRy, SRz
  int beta = 0;                                 // degrees
};

struct MidasRigidLink {
  int number = 0;
  int master = 0, slave = 0;               // node keys
  std::array<bool, kComponents> linked{};  // DX, DY, DZ, RX, RY, RZ
};

// A general link property: per component (in the record's own order) whether it is active, its
// linear stiffness and damping, four non-linear values and a non-linear flag.
struct MidasLinkProperty {
  std::wstring name;
  std::wstring type;
  int kind = 0;  // 1, 2, 5, 6 and 7 select the non-linear data form
  std::wstring description;
  std::array<int, kComponents> active{};
  std::array<float, kComponents> stiffness{};
  std::array<float, kComponents> damping{};
  std::array<std::array<float, kComponents>, 4> nonLinear{};
  std::array<int, kComponents> nonLinearFlags{};
};

struct MidasLink {
  int number = 0;
  int nodeI = 0, nodeJ = 0;  // node keys
  std::wstring property;
};

// The engineer's choices of one conversion.
struct MidasOptions {
  int version = 0;              // 0 MIDAS Gen 7.3.0 text, 1 8.0.0
  int massFromLoads = 0;        // 0 nodal masses, 1 masses from loads in MIDAS
  int wallsAsWallElements = 0;  // 0 walls as plates, 1 as wall elements
  int buckling = 0;             // 1 buckling analysis
  int floorLoadMode = 0;        // 0 onto the surrounding beams and walls, 1 uniform on the slabs
  int slabMeshMode = 1;         // 0 slab pieces of 3 or 4 nodes, 1 the analysis mesh
  int constructionStages = 0;   // 1 the construction order
  bool operator==(const MidasOptions&) const = default;
};

struct MidasModel {
  MidasOptions options;

  // Raised by the build steps: a wall stayed plates because of out-of-plane loads on its mesh, an
  // arc wall or a sloped wall (also by eccentricity) stayed plates, a wall group number passed 9999.
  bool wallOutOfPlaneAsPlate = false;
  bool arcWallAsPlate = false;
  bool slopedWallAsPlate = false;
  bool wallGroupOverflow = false;

  std::map<int, int> fallbackPlateWalls;  // walls made plates beside an opening
  std::map<int, int> wallElementWalls;    // walls made wall elements
  std::vector<float> storyLevels;         // m; index 0 is the base

  std::map<int, MidasNode> nodes;       // analysis nodes (keys above 0)
  std::map<int, MidasNode> addedNodes;  // the exporter's nodes (keys 0 and below)
  std::vector<MidasNode> localAxisNodes;
  std::vector<MidasNode> massNodes;
  std::set<int> fixedNodes;   // restrained in all six directions
  std::set<int> pinnedNodes;  // restrained in X, Y and about Z
  std::vector<int> springNodes;
  std::vector<int> displacedNodes;

  std::vector<MidasLine> rigidBeams;        // all on rigidBarMaterial and rigidBarSection
  std::map<int, std::set<int>> diaphragms;  // master node key: its slaves
  std::vector<MidasElasticLink> elasticLinks;
  std::vector<MidasRigidLink> rigidLinks;
  std::vector<MidasNodalLoad> pointLoads;

  std::map<int, MidasMaterial> frameMaterials;
  std::map<int, MidasMaterial> slabMaterials;
  std::map<MidasWallMaterialKey, MidasMaterial> wallMaterials;
  std::map<int, MidasMaterial> specialMaterials;
  std::map<int, MidasMaterial> generalMaterials;
  int rigidBarMaterial = 0;  // MIDAS number; 0 when there is none
  int rigidBarSection = 0;

  std::map<int, MidasSection> sections;
  std::map<std::wstring, MidasSection> scaledSections;  // "%d+%.2f" of the section key and factor
  std::map<int, MidasSection> wallBeamSections;  // by section number
  std::map<std::wstring, MidasSection> wallBeamScaledSections;  // "%010d" of the section number
  std::map<int, MidasLine> wallBeams;  // by element number; the section key is the section's number
  std::map<int, int> wallBeamElements;  // wall-beam key: element number
  std::map<int, int> wallBeamLayers;    // wall-beam key: extra beam layers
  std::map<std::wstring, MidasThickness> thicknesses;
  std::map<int, MidasLine> lineElements;
  std::vector<MidasLine> offsetElements;
  std::vector<MidasLine> releasedElements;
  std::map<int, MidasWall> walls;
  std::vector<MidasWall> edgeLoads;
  std::set<int> pressedWalls;
  std::vector<MidasPlate> plates;
  std::vector<MidasNodalLoad> nodalLoads;
  // In blocks, not one array: the largest table of a model grows without a second copy of itself.
  std::deque<MidasBeamLoad> beamLoads;
  std::map<int, int> nodeAnalysisIds;     // MIDAS node number: node key
  std::map<int, int> elementNumberToKey;  // MIDAS line-element number: element key
  std::map<int, int> stages;              // the construction stages in use
  int stageCount = 0;
  std::map<int, std::map<int, float>> wallTopLineLoads;  // wall id: load case: kN/m
  std::vector<MidasLinkProperty> linkProperties;
  std::vector<MidasLink> links;
  int bucklingModes = 0;
  float bucklingDeadFactor = 0;
  float bucklingLiveFactor = 0;
};

}  // namespace kvq::midas
