#pragma once
// The pipeline over an analysis data store: the workspace that every stage shares for one
// generation run. It points to the store the stages fill (not owned) and holds the tables through
// which one stage hands results to a later one. One object per run: nothing carries over.
#include "generation/driver/CPProc.h"
#include "generation/loads/LoadCaches.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

class CPDataSS;
class CPGJ;
class CPSB;
class CSSStdioFile;
class CPVornMesh;

class CPProcSS : public CPProc {
 public:
  explicit CPProcSS(CPDataSS* store);
  ~CPProcSS() override;
  CPProcSS(const CPProcSS&) = delete;
  CPProcSS& operator=(const CPProcSS&) = delete;

  // The stages, in the order Run calls them.
  void LoadModel() override;
  void ModelAdjust() override;
  void GenCalcInfo() override;
  void ModelCheck() override;
  void WriteFea() override;
  void WriteFeaStiff() override;
  void WriteFeaDebug() override;

  // Input stage: ReadStructure, then the analysis of what was read.
  // The input sources brought up to date, the host sections registered and the floors loaded.
  void ReadStructure();
  void RegisterHostSections();
  void LoadStructureModel();
  void AnalyseModel();
  void AssignColumnCalcLength();
  // The self-weight of columns, vertical braces and beams as dead loads (the model analysis adds
  // them once the whole structure is read).
  void AddMemberSelfWeights();

  // Steps of the floor loading that other stages share.
  // Copies the engineer's special definitions of a member (wall, column, beam, brace, slab) into
  // its end codes, releases and kind fields.
  void ApplySpecialDefs(CPGJ& element);
  // The floor-level flag of a slab and of the beams on its boundary.
  void MarkFloorLevelSlab(CPSB& slab);
  // The uniform temperatures of a host joint as nodal loads of the node, when it lies on floor.
  void AddNodeTemperatureLoads(int floor, int jointId, int node);

  // Adjustment stage.
  void AdjustFrameJointCoord();
  void CollapseMovedGridLines();
  void CollapseShortWalls();
  void MergeWallEdgeNodes();
  void TrimWallOpeningMargins();
  void AdjustJointLoads();

  // Calculation-information stage.
  void MatchWallEdges();
  void AdjustVerticalMembers();
  void ProcessTransferBeams();
  void ApplyInfillWallStiffness();
  void MeshWalls();
  void GenColumnCapitals();
  void GenBasementSoil();
  void GenBeamHaunch();
  // Intermediate nodes that divide members into equal segments, entered in memberDivisionNodes;
  // the beam-haunch step calls it first.
  void AddMemberDivisionNodes();
  void RestrainFoundationNodes();
  void DistributeSegmentOffsetsAndLoads();
  void SetShellBeamLinksAndBeamDrops();
  void LocateMovingLoadPoints();
  void SetMassNodes();
  void MarkFloorLevelNodes();
  void AssignNodeTowers();
  void ShortBeamToRigidLink();
  void SetRigidEndZones();
  void GenWallBeamColumnEle();
  void FillConstructionSteps();
  void CountNodeMembers();
  void GenTowerSubModels();
  void GenGroupSubModels();
  void GenSolidElements();
  void SetRigidFloors();
  void CalcMultiStoreyWallHeight();
  void SetBasementLateralRestraint();
  void WriteReducedWallModel();

  // Check stage.
  void ProtectLoadRange();
  void CheckEndFixity();
  void CheckCoincidentMembers();

  // Sections of the calculation data file, in the order the file holds them. Each writes to
  // outFile; the stiffness file runs some of them again with writingStiffFile set. Mode 1 of the
  // header marks a plane (simple) structure.
  void WriteFeaHeader(int mode);
  void WriteFeaSections();
  void WriteFeaMaterials();
  void WriteFeaStories();
  void WriteFeaNodes();
  void WriteFeaConstraints();
  void WriteFeaRigidLinks();
  void WriteFeaWallLinks();
  void WriteFeaSprings();
  void WriteFeaLinks();
  void WriteFeaLoadCases();
  void WriteFeaBeamLiveCtrl();
  void WriteFeaFrames();
  void WriteFeaFrameReleases();
  void WriteFeaSolids();
  void WriteFeaParts();
  void WriteFeaPlanar();
  void WriteFeaPenalty();
  void WriteFeaInfillSprings();
  void WriteFeaBeamWallLinks();
  void WriteFeaLoads();
  void WriteFeaCraneLoads();
  void WriteFeaMovingLoads();
  void WriteFeaAirDefenceCtrl();
  void WriteFeaPDeltaCtrl();
  void WriteFeaStages();
  void WriteFeaSpectrum();
  void WriteFeaHistory();
  void WriteFeaStoryStiff();
  void WriteBaseHandover();
  void WriteSlabHandover();
  // The composite-beam construction-stage file, written after the design data.
  void WriteCompositeStageModel();

  // A member's id (a beam's is its grid line's) → the nodes at which it is divided, from node i.
  std::map<int, std::vector<int>> memberDivisionNodes;
  CPDataSS* data = nullptr;
  // Loads of the host's load libraries for the floor being loaded: transferred from upper
  // structures, of the structural-load library, and equivalent beam loads.
  TransferredLoadCache transLoadCache;
  StructLoadCache structLoadCache;
  EquivBeamLoadCache equivBeamLoadCache;
  // The data file being written (not owned); set only while a writer stage writes one.
  CSSStdioFile* outFile = nullptr;
  // Node id → the node that took its place, for every applied merge (a key keeps its first target).
  std::map<int, int> mergedNodes;
  // Members with a solid-element definition that the short-wall collapse removed: four elevations
  // (mm), host member number, kind code (12 beam, 1 wall), floor.
  std::set<std::array<std::int32_t, 7>> removedSolidMembers;
  // Nodes written in the node group "G1".
  std::set<int> groupG1Nodes;
  // Per standard floor, the chains of walls that continue one another: chain id → (wall number,
  // end code: 0 the whole wall, 1 its part before a large opening, 2 its part after it).
  std::vector<std::map<int, std::vector<std::pair<int, int>>>> wallChainsByStdFloor;
  // (natural floor, host joint) → analysis node.
  std::map<std::pair<int, int>, int> nodeByFloorJoint;
  // The in-house wall mesher of the meshing step, kept for the wall-beam and wall-column steps that
  // read its records; the seam step releases it.
  std::shared_ptr<CPVornMesh> meshResult;
  // Set when the meshing step could not mesh the walls (no usable mesh size): the model holds walls
  // without elements, and the run writes no data file.
  bool wallsNotMeshed = false;

  // Numbering tables of the data-file writers: what one section numbers, later sections and the
  // design data refer to. The first seven are handed to the design data after the file is written;
  // the data-file stage clears them before its first section, except the interface-line numbering,
  // which its own writer renews.
  std::map<int, int> PartNumberMap;                           // wall or transfer-shell id → number of its part block
  std::map<int, int> SlabPartNumberMap;                       // slab id → number of its part block
  std::map<int, int> LinkMemberMap;                           // link number → brace id
  std::map<int, int> NodeLinkMap;                             // link number → node id
  std::map<int, int> ElasticLinkMap;                          // coupling-link number → node id
  std::map<int, std::vector<int>> SlabElementMap;             // slab id → its planar element numbers
  std::map<std::pair<int, int>, int> InterfaceLineNumberMap;  // (member id, line index) → number
  // (member kind code, member id, element index from 1) → the solid element's number in "*SOLID";
  // renewed by the solid section, read by the member records after it.
  std::map<std::tuple<int, int, int>, int> SolidElementNumberMap;
  // Node id → the number it is written under (the id itself), filled by the node section.
  std::map<int, int> NodeNumberMap;
  // Element or brace id → the same id, for every one written.
  std::map<int, int> BeamElementNumberMap;
  std::map<int, int> ColumnElementNumberMap;
  std::map<int, int> BraceNumberMap;
  std::map<int, int> HaunchSectionMap;  // beam-element id → variable section of its haunch
  // (floor, tower) → storey number, rebuilt by the storey section.
  std::map<std::pair<int, int>, int> StoreyNumberMap;
  // Wall-beam and wall-column record id → the number its member record is written under (the id
  // itself), and the wall-beam records that were cut into pieces; set by the part writer.
  std::map<int, int> WallBeamIdMap;
  std::map<int, int> WallColumnIdMap;
  std::set<int> cutWallBeams;
  // 1 while the stiffness file's writer runs the shared section writers.
  int writingStiffFile = 0;
};
