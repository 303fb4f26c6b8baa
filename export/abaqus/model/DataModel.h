#pragma once
// The ABAQUS export model: everything an export to ABAQUS or to the elasto-plastic solver needs, in
// a shape close to the input deck. The converter fills it from the analysis model, the deck writer
// reads it and adds the sets it derives, and the elasto-plastic hand-over takes it whole.
//
// Materials and sections are kept by name, nodes and elements by number, sets by name; walks go in
// ascending key order, so the order of cards and sets follows the keys. Lengths are mm and forces N.
// Node and element numbers handed out per floor are floor × 1000000 + a running number; composite
// names join their parts with "+".
//
// The members keep their documented order (the hand-over reads them in that order); the spare
// members stay empty. Every member copies itself, so a copy shares nothing with its source.
#include "export/abaqus/model/ElementRecords.h"
#include "export/abaqus/model/EntryPool.h"
#include "export/abaqus/model/MaterialRecords.h"
#include "export/abaqus/model/NodeRecords.h"
#include "export/abaqus/model/StructureRecords.h"
#include "mfc/CString.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace kvq::abaqus {

// Per-floor tables run over floors 0 to 299.
inline constexpr int kExportFloorSlots = 300;

class DataModel {
 public:
  using IntPair = std::pair<int, int>;
  template <class T>
  using TextMap = std::map<CString, T>;
  template <class T>
  using IntMap = std::map<int, T>;
  template <class T>
  using PairMap = std::map<IntPair, T>;
  using IntList = std::vector<int>;
  // The tables by node or element id that the writers walk whole: their entries come from a pool
  // of their own, so that a table filled or rebuilt in key order lies in memory in the order of its
  // walks (EntryPool.h).
  template <class T>
  using NodeTable = std::map<int, T, std::less<int>, PooledAllocator<std::pair<const int, T>>>;

  DataModel();
  DataModel(const DataModel& other);
  DataModel& operator=(const DataModel& other);
  ~DataModel();
  // The same content in every member, containers in the same order.
  bool operator==(const DataModel& other) const;

  // The bar element of that number; none when the model holds no such element.
  const DmBarElem* FindBar(int number) const {
    const auto found = m_mapBarElem.find(number);
    return found == m_mapBarElem.end() ? nullptr : &found->second;
  }
  // Calls visit(element) for each number of the list that the model holds a bar element of, in the
  // list's order. A list's numbers mostly follow one another in the table, so each is first looked
  // for right after the one before, and searched for only when it is not there.
  template <class Visit>
  void ForEachBar(const IntList& numbers, Visit&& visit) const {
    auto next = m_mapBarElem.end();
    for (const int number : numbers) {
      const auto found = next != m_mapBarElem.end() && next->first == number ? next : m_mapBarElem.find(number);
      next = found == m_mapBarElem.end() ? found : std::next(found);
      if (found != m_mapBarElem.end()) visit(found->second);
    }
  }

  // The export model for sibling modules, filled without writing any file: Instance replaces the
  // held model by a new one that InitInstance fills (options from the parameter file "EPP.DAT",
  // then a transfer generation and the conversion); FreeInstance frees it.
  static DataModel* Instance();
  static void InitInstance();
  static void FreeInstance();
  // Switches that sibling modules set before asking, for the export model's transfer run alone (a
  // normal generation never takes them): every slab elastic, and solid-element definitions ignored
  // (which that run does in any case).
  static void SetAllESlab(int on);
  static void SetIgnoreSolidElePara(int on);
  static DataModel* s_pInstance;
  // The hand-over's section representation: not 0 (the default) its own fibre sections, 0 (set for
  // the direct-integration time-history and pushover pages) sections as ABAQUS gets them; each
  // conversion takes it at its start.
  static int bBoxRebarOrFiber;

  // Model content.
  TextMap<DmMaterial> m_mapMaterial;       // by material name
  TextMap<DmSection> m_mapSection;         // bar sections by section key
  TextMap<DmSection> m_mapTrussSection;    // truss sections, written as solid sections
  IntMap<DmFloor> m_mapFloor;              // natural floor (from 1)
  NodeTable<DmNode> m_mapNode;             // by node id
  IntMap<int> m_mapFixedNode;              // restrained nodes -> 1
  IntList m_vecSpringNode;                 // nodes with support springs, in the analysis order
  IntMap<IntList> m_mapRigidFloor;         // master node -> slave nodes
  // The numbers of the bar elements by tower, floor, element kind (0 beam, 1 column, 2 brace) and
  // member key; the elements themselves are in m_mapBarElem.
  IntMap<IntMap<IntMap<IntMap<IntList>>>> m_mapBarIndex;
  NodeTable<DmBarElem> m_mapBarElem;       // by element id (filled in rising numbers)
  IntMap<DmBarElem> m_mapRebarTrussElem;   // edge-member rebar trusses
  // Named bar sets by element kind (beams, columns, braces): the numbers of their elements in
  // m_mapBarElem, in the order they went in; a set of the first table whose name holds "VBeam" is
  // written with B31 elements.
  TextMap<IntList> m_mapBarSetA;
  TextMap<IntList> m_mapBarSetB;
  TextMap<IntList> m_mapBarSetC;
  TextMap<TextMap<std::uint8_t>> m_mapSectionSetGroup;  // section set -> the member sets using it
  IntMap<DmShellElem> m_mapWallShellElem;  // wall shells and steel-plate layers by element id

  // Walls.
  IntMap<DmWallBeamRecord> m_mapWallBeamRecord;  // supporting wall's floor × 1000000 + beam wall number
  IntMap<std::vector<IntList>> m_mapWallNodeRows;  // wall column -> its two node rows
  TextMap<IntList> m_mapWallBeamSet;               // "%s+%d" (set name, wall id) -> element ids
  TextMap<IntList> m_mapWallColumnSet;             // "WC%d+%d" -> the four nodes of the quad
  IntMap<IntList> m_mapWallBottomNodes;            // wall key -> bottom-edge nodes
  IntMap<IntList> m_mapWallTopNodes;               // wall key -> top-edge nodes
  IntMap<CString> m_mapNodeWallColumn;             // node -> first "WC%d+%d" quad using it
  TextMap<std::vector<CString>> m_mapNameParts;    // "WC%d+%s+%d" -> group names
  TextMap<CString> m_mapSpareA;
  TextMap<int> m_mapWallSetIndex;                  // "WC%d+%d" -> wall key
  TextMap<CString> m_mapWallToColumnSlot;          // "%d+%d" -> "%d+%d"
  TextMap<CString> m_mapColumnSlotToWall;          // the inverse
  IntMap<int> m_mapWallColumnWallCount;            // wall column -> number of its walls
  IntMap<IntList> m_mapWallColumnsOfWall;          // wall id -> wall columns listing it
  IntMap<IntList> m_mapWallBeamsOfWall;            // wall id -> wall beams listing it
  IntMap<IntList> m_mapSlabShellIds;               // slab id -> its shell elements
  IntMap<IntList> m_mapSlabBoundaryNodes;          // slab id -> its boundary nodes
  IntMap<std::vector<CString>> m_mapFloorWallColumnNames;  // floor -> "WC%d+%d" names
  IntMap<std::vector<CString>> m_mapFloorWallBeamNames;    // floor -> "WB%d+%d" names
  IntMap<IntList> m_mapFloorWallBeams;             // floor of the wall-beam wall -> wall beams
  IntMap<IntList> m_mapWallBeamRebarElem;          // wall key -> four ints of the wall-beam rebar
  IntMap<IntList> m_mapWallBeamNodes;              // wall beam -> four corners, first and last node
  IntMap<DmSlab> m_mapSlab;                        // slab shells by element id
  IntMap<std::pair<IntList, IntList>> m_mapSpareB;

  // Minor members.
  PairMap<DmMinorMember> m_mapMinorMember;  // (floor, member number) -> removed member
  PairMap<int> m_mapFloorNodeId;            // (floor, node number on the floor) -> node id
  IntMap<IntList> m_mapNodeMerged;          // node of a removed member -> nodes taking its loads
  IntList m_vecNodeFlagA;                   // triples of the analysis node-pair table
  IntList m_vecNodeFlagB;                   // one marker per int of m_vecNodeFlagA
  TextMap<IntList> m_mapSplitShellElems;    // "%d+%d" (wall, mesh element from 1) -> split shells
  std::set<int> m_setBeamAttachNode;        // nodes attached to beams other than their ends
  PairMap<DmShortElement> m_mapShortBeam;   // (floor, member number) -> short element
  PairMap<DmShortElement> m_mapShortColumn;
  PairMap<DmShortElement> m_mapShortBrace;
  IntList m_vecMassScalingElem;             // the element set "MassScaling"

  // Loads.
  IntMap<float> m_mapFloorSlabWeight;       // floor -> slab self-weight not yet taken off
  NodeTable<DmNodeLoad> m_mapNodeLoadDead;
  NodeTable<DmNodeLoad> m_mapNodeLoadLive;
  NodeTable<DmNodeLoad> m_mapNodeLoad3;     // dead, group 0 (every origin but self-weight)
  NodeTable<DmNodeLoad> m_mapNodeLoad4;     // live, group 0
  NodeTable<DmNodeLoad> m_mapNodeLoad5;     // dead, group 1 (wall self-weight)
  NodeTable<DmNodeLoad> m_mapNodeLoad6;     // live, group 1
  NodeTable<DmNodeLoad> m_mapNodeLoad7;     // dead, group 2 (bar self-weight)
  NodeTable<DmNodeLoad> m_mapNodeLoad8;     // live, group 2

  // Connectors, links and couplings.
  IntMap<DmConnector> m_mapRigidLink;       // rigid end links, hinges, node links, short beams, ground springs
  IntMap<DmConnector> m_mapLinkConnector;   // between a spring node and its linked node
  IntMap<int> m_mapRigidNodeLink;           // slave -> master of a rigid coupling
  std::vector<DmNodeLink> m_vecNodeLink;
  std::vector<DmNodeCoupling> m_vecNodeCoupling;
  std::vector<DmNodeCoupling> m_vecHingeCoupling;
  IntMap<CString> m_mapSpareC;
  TextMap<int> m_mapOrientation;            // orientation text -> index in the order of first use
  NodeTable<float> m_mapNodeMass;           // node -> lumped mass
  IntMap<IntList> m_mapWallOpeningCorners;  // wall key -> four opening-corner nodes
  IntMap<IntList> m_mapWallBeamCorner;      // wall key of a wall beam's wall -> its six nodes
  IntMap<IntList> m_mapWallCorners;         // wall key -> four corner nodes
  PairMap<std::vector<DmWallPanel>> m_mapWallPanels;  // (tower, floor) -> wall panels
  std::vector<DmSlab> m_vecSlab;            // one record per slab
  IntMap<int> m_mapWallBeamSetNo;           // wall key of a wall-beam wall -> wall beam
  IntMap<int> m_mapSetNoWallBeam;           // wall beam -> wall key
  TextMap<int> m_mapHostWallBeam;           // "%d+%d" (floor, host member) -> wall beam
  IntMap<IntList> m_mapSpareD;
  IntMap<int> m_mapShellMeshIndex;          // shell element -> its mesh element in the wall (from 0)
  IntMap<int> m_mapSpareE;
  TextMap<int> m_mapMeshShellElem;          // "%d+%d" (wall, mesh element from 1) -> shell element
  IntMap<IntList> m_mapWallBeamSetShell;    // wall beam -> its shell elements
  IntMap<IntList> m_mapWallColumnElem;      // wall column -> its shell elements
  IntMap<int> m_mapShellPlateElem;          // shell element -> its steel-plate layer element
  IntMap<int> m_mapSpareF;
  IntMap<int> m_mapWallColumnStage;         // wall column -> stage of its first element
  TextMap<std::vector<DmShellElem>> m_mapWallShellGroup;       // concrete wall shell sets
  TextMap<std::vector<DmShellElem>> m_mapSpareG;
  TextMap<std::vector<DmShellElem>> m_mapWallSteelShellGroup;  // steel-plate layer sets
  TextMap<int> m_mapWallBeamSetNoRebar;     // wall-beam shell sets still without rebar layers -> 1
  TextMap<int> m_mapWallColumnSetNoRebar;   // the same for wall-column shell sets
  std::vector<std::vector<DmWallColumnInfo>> m_vecWallColumnByFloor;  // index floor - 1
  std::vector<std::vector<DmBeamShell>> m_vecWallBeamByFloor;         // index floor - 1
  TextMap<DmWallColumnInfo> m_mapWallColumnByName;  // "WC%d"
  TextMap<DmBeamShell> m_mapWallBeamByName;         // "WB%d"
  TextMap<DmWallSet> m_mapWallSetInfo;              // "%s+%d" (set name, wall id)
  TextMap<std::pair<CString, int>> m_mapLayeredPlate;  // set -> (plate material, plate thickness)
  IntMap<IntList> m_mapWallBeamGroup;       // floor × 1000000 + host opening -> wall beams
  IntMap<int> m_mapWallBeamSetGroup;        // wall beam -> its opening-group key

  // Floors, towers and numbering.
  PairMap<IntPair> m_mapFloorTower;         // (floor, tower) -> first tower below, (0, 0) when none
  PairMap<int> m_mapFloorTowerPair;         // (floor, tower) present -> 1
  IntMap<IntList> m_mapFloorTowers;         // floor -> its towers
  IntMap<IntList> m_mapTowerFloors;         // tower -> its floors
  CString m_strResultFile;                  // the job's result file
  std::set<int> m_setSlabId;                // slabs left out
  int m_nSpareA = 0;
  std::vector<std::pair<int, IntList>> m_vecSpareA;
  std::array<int, kExportFloorSlots> m_arrFloorMaxNode{};  // last node number used per floor
  std::array<int, kExportFloorSlots> m_arrFloorMaxElem{};  // last element number used per floor
  std::array<double, 4> m_dExtent{};        // min x, min y, max x, max y of the export nodes
  // Section -> the numbers of its bar elements in m_mapBarElem, in the order they went in.
  TextMap<IntList> m_mapSectionBars;
  IntMap<int> m_mapKind4Node;               // nodes of analysis node kind 4 -> 1
  IntMap<IntList> m_mapSpareH;
  int m_nNextElemId = 1;                    // the next element id to give
  IntMap<int> m_mapElemMember;              // element -> analysis segment key of its member

  // Export parameters.
  int m_nWallElemKind = 0;     // 1 the program's own wall element, 2 wall panels
  int m_nRigidFloorMode = 0;   // 1 kinematic coupling, 2 shell slabs, 3 forced rigid floor
  int m_nBeamElemType = 0;     // 1 B31, 2 B32, 3 B33
  int m_nAnalysisKind = 0;     // 0 linear, 1 pushover, 2 implicit, 3 implicit then explicit, 4 explicit, 5 hand-over
  int m_nStrengthKind = 0;     // 0 design, 1 characteristic, 2 mean values
  double m_dLengthUnit = 0;    // 1 for mm, 0.001 for m
  double m_dForceUnit = 0;     // 1 for N, 0.001 for kN
  double m_dMassUnit = 0;
  int m_bRigidAsStiffBar = 0;
  int m_bLayeredShell = 0;
  int m_bHingeTwoNode = 0;
  IntMap<int> m_mapConstructStage;  // construction stages present -> 1
  int m_bConstructSeq = 0;
  double m_dConstructRatio = 0;
  std::vector<double> m_vecSlabRebarRatio;  // percent per natural floor, floor 1 first
  int m_bSlabElastic = 0;
  int m_nFloorCount = 0;
  int m_bShortBarB31 = 0;
  double m_dB31LengthLimit = 0;  // mm
  int m_nBasementFloors = 0;
  int m_bBasementFixed = 0;
  int m_bBarRebarAsSteel = 0;
  int m_nSpareB = 0;
  std::array<int, 3> m_bWaveDir{};  // X, Y, Z: 1 when an accelerogram was written
  int m_bIgnoreEndHinge = 0;
  int m_bIgnoreMinor = 0;
  int m_bGeomNonlinear = 0;
  int m_bShortBeamConnector = 0;
  int m_nMinorKind = 0;  // 0 geometric model, 1 construction-drawing data
  IntList m_vecMinorFloor;
  CString m_strOutputFolder;   // ends in a backslash
  CString m_strProjectFolder;  // without a trailing backslash
  double m_dPeakAccel = 0;     // cm/s²
  std::array<double, 3> m_dDirPeakAccel{};
  std::array<CString, 3> m_strWavePath;
  int m_nPeriodAnalysis = 0;
  int m_bWallSelfWeight = 1;
  int m_bBarSelfWeight = 1;
  int m_bUseMassDamping = 0;
  double m_dMassDamping = 0;   // Rayleigh alpha
  double m_dStiffDamping = 0;  // Rayleigh beta
  int m_nDynamicSolver = 0;    // 0 modal superposition, 1 direct integration
  float m_fBulkViscosity = 0;
  int m_nSpareC = 0;
  CString m_strSpareA;
  int m_nWallMesh = 0;  // 0 subdivided shells, 1 large wall panels
  float m_fDeadFactor = 0;
  float m_fLiveFactor = 0;
  int m_bRebarAsSteelWall = 0;
  int m_bInitStepElastic = 0;
  int m_nBeamLoadMode = 0;       // 0 end loads with sets per section, 1 uniform loads with named sets
  int m_nHiddenColumnRebar = 0;  // 0 beam elements, otherwise trusses
  int m_nAbaqusVersion = 0;      // 0 before 6.12, 1 6.12
  int m_bCouplingBeamRefine = 0;
  int m_bOutputNodeVelocity = 0;
  int m_bOutputNodeAccel = 0;
  int m_bOutputSlabInnerNode = 0;
  std::uint8_t m_bDirectIncrement = 0;
  double m_dExplicitIncrement = 0.00001;  // s
  int m_bBeamAsShell = 0;

  // Beams as shells.
  IntMap<std::vector<DmBeamShell>> m_mapBeamShell;   // floor -> beams turned into shells
  PairMap<std::vector<float>> m_mapBeamShellPoint;   // (point id, floor) -> floor, x, y, z
  std::set<int> m_setHingeJoinNode;                  // nodes at which a hinged end is joined directly
};

}  // namespace kvq::abaqus
