#pragma once
// What the writers of the reinforcement part file share during one call of WriteRebar: the open
// file, the model, the unit conversion, the names already written, the rebar materials and the
// numbering and stages of the rebar elements. The design library gives lengths in mm and areas in
// mm²; the writers work in metres (so that their limits read as in metres) and print in the deck's
// length unit, leaving the writer's own unit factors alone.
#include "building/RcDesignLibrary.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "win/Modules.h"
#include "win/TextStream.h"

#include <set>

namespace kvq::abaqus::rebar {

inline constexpr double kMetresPerMillimetre = 0.001;
inline constexpr double kSquareMetresPerSquareMillimetre = 1e-6;
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kLeastBarArea = 5e-7;                     // m²: thinner design bars are left out
inline constexpr double kNearMidPlane = 0.001;                    // m: rebar rows closer to the mid-plane sit on it
inline constexpr double kLayerCover = 20 * kMetresPerMillimetre;  // m, to the rebar layer

// Metres to the deck's length unit (the writer's length factor is the deck unit per mm).
struct RebarUnits {
  double perMetre = 1;
  double Length(double metres) const { return metres * perMetre; }
  double Area(double squareMetres) const { return squareMetres * perMetre * perMetre; }
};
RebarUnits UnitsOf(const AbaqusInpWriter& writer);

// What EdgeMNum gives: the floor count, the edge members per floor and the design labels.
struct WallDesignTables {
  int floorCount = 0;
  std::vector<int> edgeCounts;
  kvqhost::WallLabels labelsOfWallColumn;
  kvqhost::LabelInts segmentsOfLabel;
  kvqhost::LabelInts wallBeamsOfLabel;
  kvqhost::LabelLayers layersOfLabel;
  kvqhost::LabelValues designOfLabel;
};

class RebarRun {
 public:
  RebarRun(AbaqusInpWriter& writer, TextStream* file, DataModel& model)
      : writer(writer), file(file), model(model), units(UnitsOf(writer)) {}

  // printf-style line into the reinforcement file; nothing without an open file.
  template <typename... Args>
  void Print(const wchar_t* format, Args... args) {
    if (file != nullptr) file->Print(format, args...);
  }
  // Enters a set or section name; false when it was written before in this call.
  bool EnterName(const CString& name) { return written_.insert(name).second; }
  bool IsWritten(const CString& name) const { return written_.count(name) != 0; }
  // The rebar material of a grade code, added to the model when missing. Codes outside 1 to 6 are
  // taken as code 1 ("HPB300"), so that every rebar names a material the deck defines.
  CString Material(int gradeCode);
  // Takes the next element number for a rebar element of the member key's stage.
  int NextElement(int stageKey);
  // "*SECTION CONTROLS,NAME=HGC" once per export, before the first shell section naming it.
  void EnsureSectionControls();

  AbaqusInpWriter& writer;
  TextStream* file;
  DataModel& model;
  RebarUnits units;

 private:
  std::set<CString> written_;
};

// The steps of WriteRebar, in their order.
void WriteEdgeMemberRebar(RebarRun& run, const WallDesignTables& tables, kvqhost::WallEdgeMPJofFloorProc ofFloor);
void WriteWallBeamRebar(RebarRun& run, const WallDesignTables& tables);
void WriteWallColumnRebar(RebarRun& run, const WallDesignTables& tables);
void WriteBarRebar(RebarRun& run, kvqhost::BarPJProc barPJ);

// The shell-section head of wall-beam and wall-column sets: "*Shell section, elset = %s,material=%s,
// Controls=HGC" (without the blank after "elset =" when not spaced) and the thickness line
// (thickness in metres, the given number of section points).
void WriteShellSectionHead(RebarRun& run, const CString& setName, const CString& material, double thickness, int points,
                           bool spaced = true);
// One rebar-layer row: "name,area,spacing,position,material,angle" (metres in, deck units out).
void WriteLayerRow(RebarRun& run, const CString& name, double area, double spacing, double position,
                   const CString& material, int angle);

// The truss section of a bar area (m²) under "<prefix>%f" of the area with "_" for ".", added to
// sections unless there; its name is returned.
CString AddTrussSection(DataModel::TextMap<DmSection>& sections, const wchar_t* prefix, float area,
                        const CString& material);
// A truss bar between two nodes under the named section.
DmBarElem TrussBar(int number, const CString& section, int nodeA, int nodeB);

// Removes a set name from the wall-beam or wall-column sets still without rebar layers.
enum class NoRebarSets { kWallBeams, kWallColumns };
void EraseName(DataModel& model, const CString& name, NoRebarSets sets);

// Cuts text at every separator outside double quotes (quotes switch the state and are dropped);
// empty pieces are left out. A separator of more than one character cuts nothing. Returns the
// number of pieces in list.
int SplitQuoted(const CString& text, const CString& separator, std::vector<CString>& list);

}  // namespace kvq::abaqus::rebar
