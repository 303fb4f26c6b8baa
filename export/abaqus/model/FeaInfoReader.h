#pragma once
// The model converter of the ABAQUS export: turns the analysis data store into the export model
// step by step, and keeps what its steps share (the reinforcement failures of the bars, the rebar
// insets, the slab self-weights, the naming of element sets). The operations here are those several
// steps share: export nodes, nodal loads, floors and towers, bar bookkeeping, steel and rebar
// materials, node lists, wall shell sets and the links between tower floors.
//
// Reads of the analysis model never add to it: a node the store does not hold is skipped.
#include "export/abaqus/model/DataModel.h"
#include "export/abaqus/model/EquivalentSteel.h"
#include "export/abaqus/model/MemberSectionKeys.h"
#include "export/abaqus/model/VectorGeometry.h"
#include "model/Bar.h"
#include "win/Modules.h"

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CPBar;
class CPBeamEle;
class CPDataSS;
class CPJD;
class CPMat;
class CPPlate;
class CPWA;

namespace kvq {
class TextStream;
}

namespace kvq::abaqus {

// Fx, Fy, Fz, Mx, My, Mz of one nodal load, in the callers' units (N, N·mm).
using NodeLoadVector = std::array<float, 6>;
// Grid line id -> the ids of the nodes that lie inside it, as the generation run leaves them.
using SplitGridLineTable = std::map<int, std::vector<int>>;

// Nodal-load tables by type: 1 dead, 2 live; groups: 0 every origin but self-weight, 1 wall
// self-weight, 2 bar self-weight.
inline constexpr int kDeadLoad = 1;
inline constexpr int kLiveLoad = 2;
// The rebar inset (mm) of beams and of columns and braces unless bars are taken as steel.
inline constexpr int kDefaultRebarLimit = 30;

class FeaInfoReader {
 public:
  using FloorMember = std::pair<int, int>;  // (floor, member number)

  // The design library (loaded from the host executable's folder on first need, never freed).
  // 1 when it is loaded; a failed load is tried again at the next call.
  int LoadRcDesignLib();
  HMODULE RcDesignLibrary() const { return m_hRcDesignLib; }
  // The column-reinforcement readiness the library reports; 0 without the library or its entry.
  int InitColumnData();
  // The library's go-ahead for the bars (their design data); 0 without the library or its entry.
  int InitBeamData();

  // Floors and towers: records a (floor, tower) pair once; floors and towers below 1 are not.
  void AddFloorTower(DataModel& model, int floor, int tower) const;
  // For each tower floor, the first tower floor below it from the tower data, or (0, 0).
  void LinkTowerFloors(DataModel& model) const;

  // Export nodes from analysis nodes. AddExportNode keeps an existing record and returns the id.
  int AddExportNode(DataModel& model, const CPDataSS& store, const CPJD& node) const;
  // 1 when the node is in the export model or was added from the store; 0 when the store lacks it.
  int EnsureExportNode(DataModel& model, const CPDataSS& store, int id) const;
  // A node the analysis model does not have, numbered on its floor: the new id, or 0 (reported,
  // nothing added) for a floor outside 0 … 299.
  int NewExportNode(DataModel& model, double x, double y, double z, int floor, int tower) const;
  // Adds every listed node the store has and the export model lacks; the list is emptied.
  void AddExportNodes(DataModel& model, const CPDataSS& store, std::vector<int>& ids) const;
  // Adds the nodes the node-flag lists mark (when both lists are of one length).
  void EnsureFlaggedNodes(DataModel& model, const CPDataSS& store) const;

  // Nodal loads, accumulated; other types and groups add nothing.
  void AddNodeLoad(DataModel& model, int type, int node, const NodeLoadVector& load) const;
  void AddNodeLoadGroup(DataModel& model, int type, int node, const NodeLoadVector& load, int group) const;
  // With minor members left out: the loads of every dropped node go in equal shares to its targets.
  void ShareLoadsOfDroppedNodes(DataModel& model) const;
  // Takes an amount off the vertical dead load (group 0) of a node, as far as that load goes: the
  // part of the amount left over (all of it for a node without such a load).
  float OffsetNodeLoad(DataModel& model, int node, float amount) const;
  // The same over nodes in proportion to their loads, or cancelling them all when the amount is
  // not less than their total: the part left over.
  float OffsetNodeLoads(DataModel& model, const std::vector<int>& nodes, float amount) const;
  // Appends a value to the named list "name+suffix" of the wall sets.
  void AppendToNamedSet(DataModel& model, const CString& name, int suffix, int value) const;
  // A short beam segment as a rigid connector, its member's vertical line loads halved onto its ends.
  void ShortBeamToConnector(DataModel& model, const CPBeamEle& segment) const;

  // Wall grid-line loads (other than concentrated and distributed moments) as nodal loads at the
  // wall's end nodes; with `takes`, only the loads it picks.
  void WallLoadsToNodes(DataModel& model, const CPDataSS& store, const CPWA& wall,
                        bool (*takes)(const CPLoadLn&) = nullptr) const;
  // The analysis nodes' own loads of cases 1 and 2, kN to N. The first step that takes stored
  // loads: it notes the slabs that load their own shells for the steps after it.
  void NodeLoadsToExport(DataModel& model, const CPDataSS& store) const;
  // Whether a stored load came from a slab that keeps its area loads on its own elements: the slab
  // step puts those on the slab's shell nodes, so what the floor-load transfer handed on from it
  // stays out (as the calculation data leave it out).
  bool HandedOnFromSlabOnItsShells(int sourceSlab) const { return m_slabsOnTheirShells.contains(sourceSlab); }
  // The highest node and element numbers used per floor 0 … 299; floors above are reported.
  void InitFloorNumbering(const CPDataSS& store, DataModel& model) const;
  // The next element number of a floor: floor × 1000000 + its next running number; 0 (reported) for
  // a floor outside 0 … 299.
  int NextFloorElementNumber(DataModel& model, int floor) const;

  // The converter steps, in the order the driver runs them (after the materials).
  // Floors and storey heights (a height below 1 mm is taken as 3300 mm, with a warning).
  void ReadFloors(DataModel& model, const CPDataSS& store) const;
  // The members the design library calls minor, left out in two passes.
  void RemoveMinorMembers(DataModel& model, const CPDataSS& store);
  void RemoveMinorMembersPass2(DataModel& model, const CPDataSS& store);
  // The slabs that lose a boundary node with the minor members: into m_setSlabId (replaced).
  void MarkSlabsOfRemovedMembers(DataModel& model, const CPDataSS& store) const;
  // The nodes of the bars, support springs and their connectors, node links and couplings.
  void ReadNodes(DataModel& model, const CPDataSS& store) const;
  // The node-pair table: nodes lying on the edge between two others, for the wall step.
  void ReadNodeFlags(DataModel& model, const CPDataSS& store) const;
  void ReadWalls(DataModel& model, const CPDataSS& store);
  void ReadWallBeams(DataModel& model, const CPDataSS& store);
  void ReadWallColumns(DataModel& model, const CPDataSS& store);
  void ReadBeamsAsShells(DataModel& model, const CPDataSS& store);
  // Bars and their sections; the bar log goes into log.txt of the job folder.
  void ReadBars(DataModel& model, const CPDataSS& store, const CString& jobFolder);
  void ReadSlabs(DataModel& model, const CPDataSS& store);

  // The section of a bar of a single-material host section (kinds 1, 2, 3, 4, 5, 7, 8, 11, 28, 29):
  // materials (a rigid member's "C100"), steel flag, area and constants, shape and dimensions, key,
  // element set and thickness suffix. fibreSections: the hand-over's fibre sections (its L shapes
  // keep the host's layout). The caller stores the section.
  void StandardSection(DataModel& model, const CPBar& member, DmSection& section, bool shortElement, bool rigidMember,
                       bool fibreSections);

  // The sections and elements of a bar of a composite, variable or special host section: one
  // element per part on the segment's nodes, numbered from the running number, the loads on the
  // first; concrete parts with reinforcement get their equivalent steel. Sections are shared by key.
  void BuildSection(DataModel& model, const EquivalentSteelRequest& rebar, int gradeCode, const CPBar& member,
                    DmBarElem element, bool shortElement, bool fibreSections);

  // The equivalent steel of a concrete bar's reinforcement (the rebar grade code's steel): a second
  // element on the bar's nodes with the steel section inside the bar's concrete section, numbered
  // from the running number; the bar's own element is left as it is. Nothing for a section without
  // concrete, for fibre sections of the hand-over, or for a section with no room (logged). True when
  // the element was made.
  bool BuildEquivalentSteelSection(DataModel& model, const EquivalentSteelRequest& request, int gradeCode,
                                   const MemberKeyFacts& facts, DmSection section, DmBarElem element, bool shortElement,
                                   bool fibreSections);
  // A bar element numbered from the running number: stored, grouped by its section and indexed
  // (index false: stored without the tower/floor index). A number a wall shell holds is refused
  // (reported, false): wall shells are numbered per floor and the two may meet. The element passed
  // by reference gets its number; one passed as a temporary is moved into the table by id.
  bool StoreRunningBarElement(DataModel& model, DmBarElem& element, bool index, bool shortElement) const;
  bool StoreRunningBarElement(DataModel& model, DmBarElem&& element, bool index, bool shortElement) const;
  // The next running number; 0 (reported) when an element or connector holds it already.
  int TakeRunningNumber(DataModel& model) const;

  // The bar converters of the ABAQUS kinds (every segment one element, a connector, a link or a
  // logged omission) and of the hand-over (members and their segments), and the steps ReadBars runs
  // after them.
  void ConvertBeamSegments(DataModel& model, const CPDataSS& store);
  void ConvertColumnSegments(DataModel& model, const CPDataSS& store);
  void ConvertBraceSegments(DataModel& model, const CPDataSS& store);
  void ConvertBeamMembersEP(DataModel& model, const CPDataSS& store);
  void ConvertColumnMembersEP(DataModel& model, const CPDataSS& store);
  void ConvertBraceMembersEP(DataModel& model, const CPDataSS& store);
  void ReadLinkedNodes(DataModel& model, const CPDataSS& store);
  void ReadNodeConstraintLinks(DataModel& model, const CPDataSS& store);
  void LumpBarLoadsToNodes(DataModel& model);
  void ComputeSlabLoadShares(DataModel& model, const CPDataSS& store);
  void SumElementLineLoads(DataModel& model);
  // The designed reinforcement of a bar (0 beam, 1 column, 2 brace) from the design library: its
  // total area (mm²), its rebar grade code and its four side values; 0 without data.
  double ReadBarSideRebar(int barKind, DataModel* model, DmBarElem& element, int& gradeCode,
                          std::vector<double>& sides);

  // Sets the item's grade text from the rebar grade code and appends it to the layer.
  static void AppendRebarItem(int gradeCode, DmRebarItem item, DmRebarLayer& layer);

  // The last step of the bars: the plan extents of the nodes (the origin included), a third node
  // per bar element fixing its section's orientation (shared by elements whose points coincide in
  // "%f+%f+%f"), and the element sets of one section and one pair of uniform line loads.
  void AssignOrientationNodes(DataModel& model) const;
  // The engineer's part of the run log from the bars: minor members left out, short elements,
  // reinforcement failures. The short-element tables are emptied.
  void WriteBarLog(DataModel& model, TextStream& out) const;

  // The rebar insets for the bars step: analysis parameters 709 (beams) and 710 (columns and
  // braces) plus 10 mm when bars are taken as equivalent steel, else 30 and 30.
  void SetRebarLimits(const DataModel& model);

  // Bar bookkeeping: the element by id (first wins) and in the tower/floor/kind/member index; and
  // in the list of its section.
  void AddBarElement(DataModel& model, DmBarElem element) const;
  void GroupBarBySection(DataModel& model, const DmBarElem& element) const;

  // Materials. The rebar of grade code g (none for 0); a steel of a thickness group ("_CONSTL" of a
  // steel-concrete material when constant is set); a wall's steel plate; the thickness-group suffix
  // of a section's steel name.
  void AddRebarMaterial(DataModel& model, int gradeCode) const;
  void MakeSteelMaterial(DataModel& model, const CPMat& steel, int group, bool constant) const;
  CString MakeWallSteelMaterial(DataModel& model, const CPMat& steel, float plateThickness) const;
  void ApplySteelGradeSuffix(DataModel& model, const CPMat& steel, DmSection& section, bool constant) const;
  // Element-kind materials of an analysis material: for bars and slabs (one-dimensional or plate
  // names), and for walls with the plate thickness's group.
  void MakeMaterialName(DataModel& model, const CPMat& material, bool oneDimensional, bool plate) const;
  void MakeMaterialName(DataModel& model, const CPMat& material, float thickness, bool oneDimensional,
                        bool plate) const;
  // The materials of the model: plain names per material record, or element-kind names per member.
  void ReadMaterials(DataModel& model, const CPDataSS& store) const;
  void ReadMaterialsEP(DataModel& model, const CPDataSS& store) const;

  // The element-set name of a bar section: mode 0 one set per section key ("B-JX-1", …), mode 1
  // the named set of its shape and key (the key becomes the name). Equal keys share one set.
  CString ElementSetName(DmSection& section, int hostSectionKind, int mode);

  // Node lists.
  static bool HasBadNodeList(const std::vector<int>& ids);
  static bool HasMissingNode(const DataModel& model, const CPDataSS& store, const std::vector<int>& ids);
  static void SortNodesByDistance(const CPDataSS& store, int start, std::vector<int>& ids);
  // The boundary nodes of a plate along its grid lines, with the nodes inside each line.
  static void PlateBoundaryNodes(const CPDataSS& store, const CPPlate& plate, const SplitGridLineTable& splitLines,
                                 std::vector<int>& nodes, const std::set<int>& excludedLines);

  // Wall shells: into the named set "%s+%d" (plate 1: as a steel-plate layer), and registered under
  // the wall's mesh element (split 1: as one of the shells a mesh element was split into).
  void AddWallShellToSet(DataModel& model, const CString& setName, int number, const DmShellElem& shell,
                         int plate) const;
  void RegisterWallShell(DataModel& model, const DmShellElem& shell, int index, std::vector<DmShellElem>& list,
                         const CPWA& wall, int split) const;

  // State shared by the steps.
  std::map<FloorMember, int> m_mapBeamRebarFail;
  std::map<FloorMember, int> m_mapColumnRebarFail;
  std::map<FloorMember, int> m_mapBraceRebarFail;
  int m_nBeamRebarLimit = kDefaultRebarLimit;    // mm
  int m_nColumnRebarLimit = kDefaultRebarLimit;  // mm
  std::map<int, double> m_mapSlabSelfWeight;     // slab id -> kN
  // The slabs that keep their area loads on their own elements (SlabKeepsItsAreaLoads), noted at the
  // start of a conversion: every load step leaves out what the floor-load transfer handed on from them.
  std::set<int> m_slabsOnTheirShells;
  // The dead and live area loads (kN) of the slabs that keep them on their own elements, which no
  // export node took (the slab step's answer).
  std::array<double, 2> m_slabLoadsLeftOut{};
  // The hand-over's sections are fibre sections (its equivalent steel is its own business).
  bool m_bFibreSections = true;
  // A bar's load entries are let go once the bars step has turned them into nodal loads (a model
  // that only goes into a deck: its writers never read them).
  bool m_bReleaseLumpedLoads = false;

 private:
  // The steps of ReadNodes after the bar nodes.
  void ReadSupportSprings(DataModel& model, const CPDataSS& store) const;
  void ReadNodeLinks(DataModel& model, const CPDataSS& store) const;
  void ReadSlaveCouplings(DataModel& model, const CPDataSS& store) const;
  // A connector of a spring node to its partner, numbered from the running element number, into
  // the table.
  void AddSpringConnector(DataModel& model, const CPDataSS& store, DataModel::IntMap<DmConnector>& table,
                          const CPJD& node, int partner, const std::array<double, 6>& k) const;
  // Where a node is: the export node's position, else the analysis node's; the origin for neither.
  static Vec3 ExportPosition(const DataModel& model, const CPDataSS& store, int id);

  // ReadBars's work, between the emptyings of its section table.
  void ConvertBars(DataModel& model, const CPDataSS& store, const CString& jobFolder);
  // One bar segment of the ABAQUS kinds (see BarConversion.cpp).
  struct BarFamily;
  struct BarSegment;
  void ConvertSegment(DataModel& model, const CPDataSS& store, const BarFamily& family, const BarSegment& segment);
  // The standard section of a segment's member, made once per equal inputs during the bars step.
  struct SectionInputs {
    std::uintptr_t section = 0;
    std::uintptr_t material = 0;
    int elementKind = 0;
    int endCodeI = 0;
    int endCodeJ = 0;
    bool shortElement = false;
    bool fibre = false;
    std::array<std::uint32_t, 9> axes{};  // the member's local axes, bit for bit
    auto operator<=>(const SectionInputs&) const = default;
  };
  const DmSection& SectionOfSegment(DataModel& model, const CPBar& member, int elementKind, bool shortElement,
                                    bool fibre);
  bool MakeLinkBrace(DataModel& model, const CPDataSS& store, const BarSegment& segment, bool handOver);
  // A hinge connector at an end node: the new node the element takes in its place.
  // In the hand-over the new node lies a little way towards the other end and is coupled to the end.
  int HingeConnector(DataModel& model, int endNode, int otherNode, const CString& orientation, bool releaseBending,
                     int stage, bool handOver) const;
  // The hand-over's converters: every member's segments in order.
  template <class Members>
  void ConvertMembers(DataModel& model, const CPDataSS& store, const BarFamily& family, const Members& members);
  // Half the vertical line loads of a stretch of bar (kN/m over lengthM) to each of its end nodes.
  void ShareVerticalLoadsToEnds(DataModel& model, const model::LineLoadList& loads, float lengthM, int nodeI,
                                int nodeJ) const;
  // Shows a message once per converter.
  void ShowOnce(unsigned int stringId);

  // The design library's minor beams of one basis (1 construction-drawing data, 0 geometric
  // relations) for the chosen floors: recorded over earlier answers, and every node by floor number.
  void RecordMinorMembers(DataModel& model, const CPDataSS& store, int mode);

  HMODULE m_hRcDesignLib = nullptr;
  FARPROC m_beamSeg2Joints = nullptr;
  std::set<unsigned int> m_setShownMessages;
  // Element-set names by section key, and the running number of each section type (from 1).
  std::map<CString, CString> m_mapSectionSet;
  std::map<int, int> m_mapSetCounter;
  // The standard sections the bars step has made, by their inputs; emptied at its start and end.
  std::map<SectionInputs, DmSection> m_mapStandardSection;
  // What the elements of one section share through the bars step: its key's text, held once, and
  // the arena of their load entries (the step turns them into nodal loads section by section). By
  // section key; emptied with the standard sections.
  struct SectionShare {
    SharedName name;
    ArenaAllocator<DmLoadEntry> loadMemory = ArenaAllocator<DmLoadEntry>::WithNewArena();
  };
  std::map<CString, SectionShare> m_mapSectionShare;
  const SectionShare& SharedSection(const CString& key);
};

}  // namespace kvq::abaqus
