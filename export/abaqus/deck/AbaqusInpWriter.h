#pragma once
// The input-deck writer of the ABAQUS export: each operation writes the cards of one part of a
// part file into an open stream, from the export model. The writer keeps the job name and folder,
// the unit factors, the set lists that the run description passes on to the post-processing
// scripts, and the installed ABAQUS version.
//
// Streams are narrow text in the ANSI code page with CR LF line ends, as the driver opens them.
#include "export/abaqus/model/DataModel.h"
#include "mfc/CString.h"

#include <map>
#include <set>
#include <string>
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
// Sorts the ids ascending (in place) and writes them as FormatIdList lists them, with a line end
// after the list: the long lists of the tower and floor sets.
void WriteIdSet(TextStream& out, std::vector<int>& ids);
// The same in the list's own order.
void FormatIdListInOrder(const std::vector<int>& ids, CString& text);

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
  // The construction sequence: a step removing every element, then one step per stage adding its
  // elements ("ADD1", ...) and loading the nodes it brings; the last step is left open for the
  // live-load step. The groups file holds the element sets "ALL" and "ADD1", ....
  void WriteConstructionStages(TextStream& out, DataModel& model);
  void WriteStaticStep(TextStream& out, DataModel& model);
  void WriteLiveLoadAndOutputs(TextStream& out, DataModel& model);
  // The earthquake step of analysis kinds 0, 2 and 3 on the amplitude files of the usable
  // directions; sets the frame count. Nothing for the pushover, without a usable direction, and
  // (told in the log) for kinds 4 and 5, which have no time-history procedure, and for a record
  // that cannot be scaled (peak 0) or holds no samples.
  void WriteTimeHistoryStep(TextStream& out, DataModel& model);
  // "*Cload" and the dead (live false) or live nodal loads × their factor, component by component,
  // for the nodes the deck defines.
  void WriteLoadCaseCload(TextStream& out, const DataModel& model, bool live) const;
  void WritePushoverStep(TextStream& out, DataModel& model);
  void WriteConstructionGroups(TextStream& out, DataModel& model);
  // The explicit job's deck of kinds 3 and 5: the import of the implicit job's end state, the
  // mass-scaling set, the rigid-floor masters, the point masses of defined nodes, the elasto-plastic
  // materials when the implicit job was elastic, the boundary include and the time-history step.
  void WriteExplicitImportInp(TextStream& out, DataModel& model);
  void WriteOutputElsets(TextStream& out, DataModel& model);
  // The two tables of the elasto-plastic solver's data file: nodes tied to two wall corners, and
  // the node list of every slab.
  void WriteNonConformConstraints(TextStream& out, const DataModel& model) const;
  void WriteRoomSlabInf(TextStream& out, const DataModel& model) const;
  // The data line(s) of a beam section in its ABAQUS section type, lengths scaled by the length
  // factor (a general section as stored); empty for an unknown type.
  CString FormatSectionData(const DmSection& section) const;
  void WriteSolidSections(TextStream& out, const DataModel& model) const;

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

  // Section points through a shell's thickness.
  int m_nShellPoints = 5;
  // Set by the writer of the "*SECTION CONTROLS, NAME=HGC" card; shell sections name those
  // controls only when the deck defines them.
  bool m_bSectionControlsDefined = false;
  // Rebar trusses by element name (filled by WriteRebarTrusses), the member-rebar truss sets and
  // their sections, the names of the beam-element rebar sets, and the slab element sets by name
  // (filled by WriteSlabShells): read by the output sets and later parts of the same export.
  DataModel::TextMap<DataModel::IntList> m_mapTrussElemIds;
  DataModel::TextMap<std::vector<DmBarElem>> m_mapRebarTrussSet;
  DataModel::TextMap<DmSection> m_mapRebarTrussSection;
  std::vector<CString> m_vecRebarElset;
  DataModel::TextMap<DataModel::IntList> m_mapSlabQuadSet;  // the element ids of each set
  DataModel::TextMap<DataModel::IntList> m_mapSlabTriSet;
  // The construction stage of each rebar element written (element -> stage).
  std::map<int, int> m_mapElemStage;
  // Every edge-member rebar set name given in this export ("EMRebar%d-%d").
  std::set<CString> m_setEdgeRebarName;
  // The sets of wall shells that no wall beam or wall column claims ("W%d+%s+%d" -> 1), filled by
  // WriteWallShells: without design reinforcement of their own they take the default wall layers.
  DataModel::TextMap<int> m_mapWallSetNoRebar;
};

}  // namespace kvq::abaqus
