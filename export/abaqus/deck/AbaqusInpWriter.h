#pragma once
// The input-deck writer of the ABAQUS export: each operation writes the cards of one part of a
// part file into an open stream, from the export model. The writer keeps the job name and folder,
// the unit factors, the set lists that the run description passes on to the post-processing
// scripts, and the installed ABAQUS version.
//
// Streams are narrow text in the ANSI code page with CR LF line ends, as the driver opens them.
#include "export/abaqus/model/DataModel.h"
#include "mfc/CString.h"

#include <vector>

namespace kvq {
class TextStream;
}

namespace kvq::abaqus {

// Which optional part files an export writes: the reinforcement file for every analysis kind but
// linear elastic, and for that kind too when bars are taken as steel; the separate connector file
// when beam loads are uniform loads on named sets and there are rigid links.
bool WritesRebarFile(const DataModel& model);
bool WritesConnectorFile(const DataModel& model);

// Sorts the ids ascending (in place) and lists them as "%d," each, a line end after every 15th id
// but the last: 15 to a line, no line end at the end.
void FormatIdList(std::vector<int>& ids, CString& text);

class AbaqusInpWriter {
 public:
  void SetJobName(const CString& jobName) { m_strJobName = jobName; }
  void SetJobFolder(const CString& folder) { m_strJobFolder = folder; }
  // Length, force and mass factors: 1 for mm, N, kg; 0.001 for m, kN, t.
  void SetUnitFactors(double length, double force, double mass);

  // The master deck, which includes the part files (pathOfDeck is printed in its header).
  void WriteMasterInp(TextStream& out, const DataModel& model, const CString& pathOfDeck, const CString& jobName) const;
  // The first five lines of the run description "inputdate.ite".
  void WriteInputDateIte(TextStream& out, const DataModel& model) const;
  // The node block with the live-load node sets, then one node set per floor and the set of them.
  void WriteNodes(TextStream& out, const DataModel& model) const;
  void WriteFloorNodeSets(TextStream& out, const DataModel& model) const;
  // The element sets per tower floor, the node sets at their feet and the set of nodes outside
  // slab interiors; fills the three set lists. A tower floor without a supporting entry gets one
  // of (0, 0).
  void WriteTowerFloorSets(TextStream& out, DataModel& model);

  // The material cards (the file "_Material.inp"); false when they could not all be written (the
  // mass results unreadable, a steel without strengths), which stops the export.
  bool WriteMaterials(TextStream& out, DataModel& model);

  // Writers of later parts of the deck.
  void WriteBeamElements(TextStream& out, DataModel& model);
  void WriteConnectors(TextStream& out, DataModel& model);
  void WriteWallShells(TextStream& out, DataModel& model);
  void WriteSlabShells(TextStream& out, DataModel& model);
  void WriteMassElements(TextStream& out, DataModel& model);
  void WriteRebar(TextStream& out, DataModel& model);
  void WriteWallRebarLayers(TextStream& out, DataModel& model);
  void WriteSlabRebarLayers(TextStream& out, DataModel& model);
  void WriteRebarTrusses(TextStream& out, DataModel& model);
  void WriteSections(TextStream& out, DataModel& model);
  void WriteRigidFloorCouplings(TextStream& out, DataModel& model);
  void WriteSprings(TextStream& out, DataModel& model);
  void WriteInPlaneRigidCouplings(TextStream& out, DataModel& model);
  void WriteNonstructuralMass(TextStream& out, DataModel& model);
  void WriteFrequencyStep(TextStream& out, DataModel& model);
  void WriteConstructionStages(TextStream& out, DataModel& model);
  void WriteStaticStep(TextStream& out, DataModel& model);
  void WriteLiveLoadAndOutputs(TextStream& out, DataModel& model);
  void WriteTimeHistoryStep(TextStream& out, DataModel& model);
  void WritePushoverStep(TextStream& out, DataModel& model);
  void WriteConstructionGroups(TextStream& out, DataModel& model);
  void WriteExplicitImportInp(TextStream& out, DataModel& model);
  void WriteOutputElsets(TextStream& out, DataModel& model);
  // The two tables of the elasto-plastic solver's data file: nodes tied to two wall corners, and
  // the node list of every slab.
  void WriteNonConformConstraints(TextStream& out, const DataModel& model) const;
  void WriteRoomSlabInf(TextStream& out, const DataModel& model) const;

  // ABAQUS's own set-up (the site file of the installation, the registry). SetupAbaqusEnv: 1 when
  // done or when ABAQUS is not installed, 0 when it stopped with a message.
  int SetupAbaqusEnv();
  // 1 when the site file could be read and, where needed, rewritten; 0 otherwise.
  int EnsureMaxHistoryRequests(const CString& envPath) const;
  // 1 when the registry gives both the version and the folder; else 0 after a message.
  int GetAbaqusInstall(CString& version, CString& folder) const;
  // The product's installation folder from the registry; false when there is none.
  bool GetInstallPath(CString& folder) const;
  // The folder of the product's ABAQUS files: the application-data folder when it holds "ABAQUS",
  // else (after a message) the product's installation folder; false when there is neither.
  bool ProductDataFolder(CString& base) const;
  static int GetOsBits();
  static CString DoubleEachChar(const CString& text, wchar_t c);
  // Copies every file below source (sub-folders walked, copies put flat into target) whose name
  // contains filter and not "svn"; copied becomes 1 at the first successful copy. Returns copied.
  static int CopyMatchingFiles(const CString& source, const CString& target, int failIfExists, int& copied,
                               const CString& filter);

  CString m_strElsetList;  // "PART-1-1.ETOWER%dFLOOR%d " per tower floor
  CString m_strNsetList;   // the node set at the foot of each tower floor
  CString m_strCutList;    // "TOWER%dFLOOR%d " per tower floor
  CString m_strJobName;
  CString m_strJobFolder;  // with a trailing backslash
  int m_nFrameCount = 0;   // output frames of the time-history step; 0 without one
  double m_dLengthFactor = 1;
  double m_dForceFactor = 1;
  double m_dMassFactor = 1;
  CString m_strAbaqusVersion;
};

}  // namespace kvq::abaqus
