#pragma once
// The writer of the calculation data file and the files beside it: its sections, each a member,
// read the product of one generation run and number what they write into the file's numbering.
// The writer changes nothing of the run; the numbering is its output.
#include "generation/RunProduct.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CPDataSS;
class CSSStdioFile;

namespace kvq::output {

class NodeNumberTable;

class FeaWriter {
 public:
  // Sections written by the members go to file (none: the member opens the file it writes);
  // writingStiffFile marks the stiffness file's run of the shared section writers.
  FeaWriter(const kvq::gen::RunResult& run, kvq::gen::FeaNumbering& numbering, CSSStdioFile* file = nullptr,
            bool writingStiffFile = false);
  FeaWriter(const FeaWriter&) = delete;
  FeaWriter& operator=(const FeaWriter&) = delete;
  ~FeaWriter();

  // The whole data file with the design data and the composite-beam stage file after it.
  void WriteFea();
  // The data file alone, put in place; false when it was not written (that is reported).
  bool WriteFeaFile();
  // The design data of the data file just written, from its numbering.
  void WriteDesignDataFile();
  // The storey-stiffness file.
  void WriteFeaStiff();
  // The debug data file of the members meshed into solids.
  void WriteFeaDebug();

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

  const kvq::gen::RunResult& run;
  const kvq::gen::RunOptions& options;
  // The run's store and what its steps handed over beside it.
  CPDataSS* const data;
  const std::map<int, std::vector<int>>& memberDivisionNodes;
  const std::map<int, int>& mergedNodes;
  const std::set<int>& groupG1Nodes;
  kvq::gen::FeaNumbering& numbering;
  // The file being written (not owned); set only while a file is written.
  CSSStdioFile* outFile = nullptr;
  // 1 while the stiffness file's writer runs the shared section writers.
  int writingStiffFile = 0;

  // numbering.NodeNumberMap as a table for the sections' node look-ups (WrittenNodeNumbers): made
  // from the map at the first look-up, then kept. The node section fills the map and so has the
  // table made again; no other section changes the map.
  const NodeNumberTable& NodeNumbers();
  void ForgetNodeNumbers();
  // Keeps the table the node section made along with the map (the same numbers), so that it is not
  // made again from the map.
  void KeepNodeNumbers(NodeNumberTable table);

 private:
  std::unique_ptr<NodeNumberTable> nodeNumbers_;
};

}  // namespace kvq::output
