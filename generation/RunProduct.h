#pragma once
// One generation run as its consumers see it: the options it was started with and the product it
// hands back — the analysis store it filled and the tables the data-file writers, the design data
// and the exporters read beside it. The product is read-only to them: nothing below the frame looks
// for "the current model" anywhere else.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

class CPDataSS;
class CPVornMesh;

namespace kvq::gen {

// How a transfer run divides members for the export interfaces, per kind: a positive value is a
// target segment length in mm, a negative value minus the number of segments, 0 no division.
struct MemberDivisionSettings {
  int beams = 0;
  int columns = 0;
  int braces = 0;
};

// What kind of run the generation makes. The command handlers and the export interfaces fill it;
// the stages and writers read it from the run, never from a global.
struct RunOptions {
  // The calculation data go into the project's work folder "$QT3D".
  bool qt3d = false;
  // The variant in which every slab is elastic; its archive and data file are named with "_esb".
  bool elasticSlabs = false;
  // The run writes the data files, saves the archive and sums the check report up; a transfer run
  // only leaves the model for the export interfaces.
  bool writeFiles = true;
  // A transfer run that rebuilds an export model: the wall mesher refines no wall beams.
  bool exportTransfer = false;
  MemberDivisionSettings division;
  // Every host slab of the model elastic, as in the elastic-slab variant, without its files: the
  // export model for sibling modules asks for it in its transfer run.
  bool allElasticSlabs = false;
  // The solid-element definitions ignored: no member becomes solid, and a solid beam no longer keeps
  // a short grid line under it from collapsing, nor from becoming a rigid link, nor a shell beam's
  // nodes from being tied under a solid column (the export model's transfer run).
  bool ignoreSolidElements = false;

  // The options of a gendata mode: the units digit sends the data into "$QT3D", the tens digit
  // makes the run the all-elastic-slab variant; higher digits are ignored.
  static RunOptions FromMode(int mode);
  // The transfer run that the export interfaces start: nothing written, the model left in memory.
  static RunOptions Transfer(bool exportModel = false, MemberDivisionSettings division = {});
};

// What the pipeline's steps hand to the writers and exporters beside the store.
struct RunHandoff {
  // A member's id (a beam's is its grid line's) → the nodes at which it is divided, from node i.
  std::map<int, std::vector<int>> memberDivisionNodes;
  // Node id → the node that took its place, for every applied merge (a key keeps its first target).
  std::map<int, int> mergedNodes;
  // Nodes written in the node group "G1".
  std::set<int> groupG1Nodes;
  // The in-house wall mesher after the meshing step: only its seam records of the meshed walls are
  // left, its node and edge registries having gone with the step (none when no wall was meshed).
  std::shared_ptr<const CPVornMesh> meshResult;
  // The meshing step could not mesh the walls (no usable mesh size): the model holds walls without
  // elements, and no data file is written from it.
  bool wallsNotMeshed = false;
};

// The numbering of a written data file: what one section numbers, later sections and the design
// data refer to. A data file starts from an empty numbering but for the interface lines, whose
// writer renews its own table.
struct FeaNumbering {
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

  // Forgets the numbers that a new data file numbers afresh: the part blocks, links and slab
  // elements (the other tables are renewed by the sections that fill them).
  void ClearHandOverTables();
};

// The product of one run. It owns its store unless it was lent one (a side model written in the
// middle of a run); either way its consumers get the store and the tables read-only.
class RunResult {
 public:
  RunResult(std::shared_ptr<CPDataSS> store, const RunOptions& options, std::shared_ptr<const RunHandoff> handoff);

  // A product over a store, tables and options that someone else owns, for as long as they live
  // (a side model written in the middle of a run, a test).
  static RunResult Lent(CPDataSS& store, const RunHandoff& handoff, const RunOptions& options);

  const CPDataSS& Store() const { return *store_; }
  const RunOptions& Options() const { return *options_; }
  const RunHandoff& Handoff() const { return *handoff_; }
  // The numbering of the data file the run wrote (empty before the file is written).
  const FeaNumbering& Numbering() const { return numbering_; }
  void SetNumbering(FeaNumbering numbering) { numbering_ = std::move(numbering); }

  // The store as the frame keeps it for the host's commands after the run.
  const std::shared_ptr<CPDataSS>& SharedStore() const { return store_; }
  // The store for the writers that still read the model through non-const look-ups (node and grid
  // line searches cache nothing, but are declared on the mutable store); they change nothing.
  CPDataSS& StoreForWriters() const { return *store_; }

 private:
  std::shared_ptr<CPDataSS> store_;
  std::shared_ptr<const RunOptions> options_;
  std::shared_ptr<const RunHandoff> handoff_;
  FeaNumbering numbering_;
};

// The output stage of a run, which the output layer installs when the module is loaded: it writes
// the data file (and, except in the elastic-slab variant, the stiffness file), the design data and
// the stage files from the product, starting from the numbering given, and gives back the numbering
// of the file it wrote. The stiffness file alone when stiffnessOnly is set.
using OutputStage = std::function<FeaNumbering(const RunResult& run, FeaNumbering start)>;
struct OutputStages {
  OutputStage dataFile;       // fea.dat with the design data and the stage file
  OutputStage stiffnessFile;  // the storey-stiffness file
  OutputStage solidDebugFile; // the debug data file of the members meshed into solids
};
void InstallOutputStages(OutputStages stages);
const OutputStages& InstalledOutputStages();

}  // namespace kvq::gen
