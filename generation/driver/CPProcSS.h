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

class CPCL;
class CPDataSS;
class CPGJ;
class CPSB;
class CPVornMesh;

namespace SpecialDefine {
struct SColumn;
}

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
  // The same for a column whose definition the caller has read already: the column loading reads
  // it for the column's top node, and a definition is read once per member where it can be.
  void ApplySpecialDefs(CPCL& column, const SpecialDefine::SColumn& definition);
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

  // What the steps hand to the writers and exporters beside the store (the product takes it over
  // at the end of the run), under the names the steps use.
  kvq::gen::RunHandoff handoff;
  // A member's id (a beam's is its grid line's) → the nodes at which it is divided, from node i.
  std::map<int, std::vector<int>>& memberDivisionNodes = handoff.memberDivisionNodes;
  // Node id → the node that took its place, for every applied merge (a key keeps its first target).
  std::map<int, int>& mergedNodes = handoff.mergedNodes;
  // Nodes written in the node group "G1".
  std::set<int>& groupG1Nodes = handoff.groupG1Nodes;
  CPDataSS* data = nullptr;
  // Loads of the host's load libraries for the floor being loaded: transferred from upper
  // structures, of the structural-load library, and equivalent beam loads.
  TransferredLoadCache transLoadCache;
  StructLoadCache structLoadCache;
  EquivBeamLoadCache equivBeamLoadCache;
  // Members with a solid-element definition that the short-wall collapse removed: four elevations
  // (mm), host member number, kind code (12 beam, 1 wall), floor.
  std::set<std::array<std::int32_t, 7>> removedSolidMembers;
  // Per standard floor, the chains of walls that continue one another: chain id → (wall number,
  // end code: 0 the whole wall, 1 its part before a large opening, 2 its part after it).
  std::vector<std::map<int, std::vector<std::pair<int, int>>>> wallChainsByStdFloor;
  // (natural floor, host joint) → analysis node.
  std::map<std::pair<int, int>, int> nodeByFloorJoint;
  // The in-house wall mesher of the meshing step, kept for the wall-beam and wall-column steps that
  // read its records; the seam step releases it.
  std::shared_ptr<CPVornMesh> meshResult;
  // Set when the meshing step could not mesh the walls (no usable mesh size).
  bool& wallsNotMeshed = handoff.wallsNotMeshed;

  // The numbering of the data file the pipeline last wrote: the product takes it over, and a side
  // model's file starts from it.
  kvq::gen::FeaNumbering numbering;
};
