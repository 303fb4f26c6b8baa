#pragma once
// The definition view: the current floor drawn in plan or in 3D with the engineer's special
// definitions made visible. Member entities whose definition puts them into a class (coupling beam,
// corner column, basement exterior wall ...) move onto coloured definition layers; labels, slab
// symbols and end marks are drawn on layers of their own and registered under their member's host
// id; a legend explains the colours. The draw mode (2 plan, 3 3D) and the kind redraw are shared
// by every view of the module that switches between plan and 3D.
#include "building/HostRecords.h"
#include "geometry/GeVector.h"
#include "host/DrawingDatabase.h"
#include "host/Selection.h"
#include "mfc/CString.h"
#include "specrecords/SpecialDefinitions.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class geSect;
class wepModelFloor;

// The draw mode of the module's views: 2 plan, 3 3D; 2 at load.
extern int SpecDrawMode;
// What redraws the labels of the member kind the last definition command works on; empty at load.
extern std::function<void()> SpecKindRedraw;
// 1 while the solid-member command runs: beams drawn as solids go onto their own layer.
extern int SpecSolidDisplay;

// A label operation: writes the label of a record into text and returns nonzero when the value
// shown was set by the engineer.
template <class Record>
using SpecLabelOp = std::function<int(Record&, CString&)>;

namespace SpecialDefine {

// The entities the view drew for each member, by host id, so that one member's drawing can be
// replaced alone.
class CSpecText {
 public:
  // Labels and every entity of a slab symbol.
  std::multimap<int, hoxEntityId> labelEntities;
  // End marks and node marks.
  std::multimap<int, hoxEntityId> markEntities;
  // Nonzero: slab symbols hatch their rigid-slab block.
  int showRigidSlabBlocks = 1;

  // Replaces the label of one member after its record changed: deletes what was drawn for it
  // before, draws the label of the record (a slab its symbol, also without a label operation) and
  // moves the member's entities onto the layer the record now calls for. For SBeam, SBrace,
  // SColumn, SCombBeam, SNLProp, SNode, SSlab and SWall.
  template <class Record>
  void RefreshLabel(const SpecLabelOp<Record>& op, Record& record, int hostId);
  // Replaces the end marks (node marks) of one member: for SBeam, SBrace, SColumn and SNode.
  template <class Record>
  void RefreshMarks(Record& record, int hostId);
};

}  // namespace SpecialDefine

// The registry, made on first use.
SpecialDefine::CSpecText* GetSpecText();

// Op 2 writes the draw mode to *mode; op 3 toggles it, writes the new one, calls the view's redraw
// hook and runs the host's "zoomall" (plan) or "trfview" (3D). Only while one of the modules that
// share the switch owns the view, or on the design ribbons; otherwise *mode is left as it was.
void SwitchDrawMode(int op, int* mode);
// The draw mode when the switch acts, else 0.
int CurrentSpecDrawMode();

// The definition layers, each made in its colour when the drawing lacks it.
void CreateSpecLayers();
// The definition layer of a member (kind and host id as in "QOTAR"; the entity's "QOTAR" values,
// when given, choose the part of a wall) into layer, "VORN_SPEC_DEFAULT" for none; draws the
// member's end marks.
void SpecLayerOfRecord(int kind, int hostId, hoxLayer& layer, const hoxXDataArray* qotar);
// Moves each selected member entity onto its definition layer, or back onto the layer recorded
// when the view drew it.
void ApplySpecLayers(hoxSelection& selection);
// Records the present layer of every member entity ("VORN_SPEC_DEFLAY").
void SaveOriginalLayers();
// Full redraw of the view's current floor; installed as the view's redraw hook.
void RedrawSpecView();
// Opens the view, the first step of every definition command. An open view is left as it is, unless
// the previous command was a delete: then the defaults are refreshed and the view drawn again.
// Else the defaults of the building are refreshed (unless the previous command was a definition
// command other than a delete), the standard floors fill the floor list, the view is drawn and takes
// the hover tip and the double-click.
void EnterSpecView();
// The view's double-click: shows the picked member in the member panel.
void ShowPickedMember(hoxXDataDict& data);
// The legend below the current floor's members.
void DrawSpecLegend();
// Removes labels, symbols and marks and gives the member entities their colours again.
void ClearSpecLayers();
// Locks every layer against picking except those of the host drawing method (94 joints, 40 braces).
void RestrictPickLayers(int drawMethod);
// Gives every room slab of the current floor the slab kind code.
void SetRoomSlabKinds(int kind);
// The space-structure kind and truss role, chosen in the space-type panel, for picked members of a
// kind (12 beams, 13 braces, 11 columns).
void SpaceTypeSet(int kind);

// Creates the definition layers when missing and moves every member entity onto the layer its
// definition calls for; exported for the host.
extern "C" void ResetSpecGJColor();

// Nonzero: link summaries show a line per degree of freedom, else their title alone; 1 at load.
extern int ShowLinkDetails;

// The tooltip of a hovered member entity (by its "QOTAR"): what the member is and every definition
// it carries; empty for entities that are no beam, column, brace or wall.
void MemberInfoText(const hoxXDataDict& data, CString& text);
// Section kinds by their display names.
const std::map<int, CString>& SectionKindNames();
// "name:size" of a section of a member kind (11 column, 12 beam, 13 brace) and host section number,
// name from kindNames: a rectangle "%s:%dx%d" of width and height, a circle its diameter (sizes
// truncated after adding 0.001), kinds 101 and 105 their shape values, a rolled profile its own name
// alone, any other kind six values of the host's section record (empty when the member kind or the
// number names none).
CString SectionSizeText(int memberKind, int sectionNumber, const geSect& section,
                        const std::map<int, CString>& kindNames);
// The importance factor of a member, "%.2f" of its magnitude (a wall's, of its coupling beam: empty
// for a wall without one); 1 when the engineer set it.
int BeamImportanceText(SpecialDefine::SBeam& beam, CString& text);
int BraceImportanceText(SpecialDefine::SBrace& brace, CString& text);
int ColumnImportanceText(SpecialDefine::SColumn& column, CString& text);
int WallBeamImportanceText(SpecialDefine::SWall& wall, CString& text);
// The importance factors of a wall's columns: "L:… R:…" of both when the wall has a coupling beam,
// else the first alone; 1 when the engineer set either.
int WallColumnImportanceText(SpecialDefine::SWall& wall, CString& text);
// The force mode of a brace (tension or compression only); 1.
int BraceForceModeText(SpecialDefine::SBrace& brace, CString& text);
// The summary of a link or damper property: its name or kind, and its values per degree of
// freedom; 1.
int NLPropSummaryText(const SpecialDefine::SNLProp& link, CString& text);

// Labels of member n (1-based number in its table of the current floor) drawn for the draw mode.
void DrawBeamDefs(const SpecLabelOp<SpecialDefine::SBeam>& op, SpecialDefine::SBeam& record, int beam);
void DrawCombBeamDefs(const SpecLabelOp<SpecialDefine::SCombBeam>& op, SpecialDefine::SCombBeam& record, int beam);
void DrawBraceDefs(const SpecLabelOp<SpecialDefine::SBrace>& op, SpecialDefine::SBrace& record, int brace);
void DrawLinkDefs(const SpecLabelOp<SpecialDefine::SNLProp>& op, SpecialDefine::SNLProp& record, int brace);
void DrawColumnDefs(const SpecLabelOp<SpecialDefine::SColumn>& op, SpecialDefine::SColumn& record, int column);
void DrawNodeDefs(const SpecLabelOp<SpecialDefine::SNode>& op, SpecialDefine::SNode& record, int joint);
void DrawWallDefs(const SpecLabelOp<SpecialDefine::SWall>& op, SpecialDefine::SWall& record, int wall);
// The symbol of slab n (rooms 1..R, then the mid slabs): circle, number or thickness, block hatch,
// local axes. The label operation may be empty.
void DrawSlabDefs(const SpecLabelOp<SpecialDefine::SSlab>& op, SpecialDefine::SSlab& record, int slab);

namespace kvq::specdef {

// Where the view writes a member's label in plan: the point, the alignment code and the rotation in
// degrees.
struct MemberLabelPlace {
  gePoint2d at;
  int alignment = 17;
  double rotation = 0;
};
// The plan place of the label of member n (1-based number in its table of the current floor) of a
// kind (12 beam, 11 column, 13 brace, 1 wall), as the view places its own labels; false for another
// kind or a member the floor does not have.
bool MemberPlanLabelPlace(int kind, int n, MemberLabelPlace& place);

}  // namespace kvq::specdef

// Kind redraws: clear the definition layers, then draw the label of every member of the kind on the
// current floor with its stored record (beams, braces and columns lend their end stiffness to it).
// A slab is drawn with its symbol also without a label operation.
void RedrawAllBeamDefs(const SpecLabelOp<SpecialDefine::SBeam>& op);
void RedrawAllBraceDefs(const SpecLabelOp<SpecialDefine::SBrace>& op);
void RedrawAllColumnDefs(const SpecLabelOp<SpecialDefine::SColumn>& op);
void RedrawAllCombBeamDefs(const SpecLabelOp<SpecialDefine::SCombBeam>& op);
void RedrawAllLinkDefs(const SpecLabelOp<SpecialDefine::SNLProp>& op);
void RedrawAllNodeDefs(const SpecLabelOp<SpecialDefine::SNode>& op);
void RedrawAllSlabDefs(const SpecLabelOp<SpecialDefine::SSlab>& op);
void RedrawAllWallDefs(const SpecLabelOp<SpecialDefine::SWall>& op);
// The labels of the members of a table into the batch already open, without clearing.
void DrawBeamDefsList(int count, const kvqhost::HostBeam* beams, const SpecLabelOp<SpecialDefine::SBeam>& op);
void DrawColumnDefsList(int count, const kvqhost::HostColumn* columns, const SpecLabelOp<SpecialDefine::SColumn>& op);
void DrawBraceDefsList(int count, const kvqhost::HostBrace* braces, const SpecLabelOp<SpecialDefine::SBrace>& op);
// Beams, columns and braces labelled with one steel-performance family: 1 plastic dissipation,
// 2 width-thickness class, 3 ductility class, 4 beta-e; another value draws nothing.
void RedrawSteelPerfDefs(int family);
// Beams, columns and walls labelled with their solid-element setting.
void RedrawSolidDefs();
// Beams, columns and braces labelled with their vertical-earthquake setting.
void RedrawVertSeismicDefs();

// Deletes one kind's definitions of every member of the current floor (with the member's grades and
// its end and section stiffness).
void DeleteFloorBeamDefs();
void DeleteFloorCombBeamDefs();
void DeleteFloorBraceDefs();
void DeleteFloorLinkDefs();
void DeleteFloorColumnDefs();
void DeleteFloorNodeDefs();
void DeleteFloorWallDefs();
// Gives every room slab the slab kind (2 elastic slab "3", 3 elastic slab "6", 4 elastic membrane)
// on every standard floor a natural floor uses, the current floor current again afterwards, or on
// the current floor alone; the view shows the slabs.
void SetSlabKindAllFloors(int kind);
void SetSlabKindCurrentFloor(int kind);
// One pick of braces, each changed by the setter and written back; the view is not redrawn.
void PickBracesWithSetter(void (*setter)(SpecialDefine::SBrace&));
// Setters of composite-beam data: everything cleared, or the shear studs alone.
void ClearCombBeam(SpecialDefine::SCombBeam& record);
void ClearShearStuds(SpecialDefine::SCombBeam& record);
// Adds the host ids of the beam segments that go with segment (1-based) of the floor model: those
// of its span, and those of the next span before its first column. Nothing without a span.
void CollectBeamSpanSegs(const wepModelFloor& floor, int segment, std::set<int>& ids);
// The rooms of the current floor picked by a window (x1, y1)-(x2, y2), a "QOTAR" (65, host id) each:
// a click (within 10 either way) picks the rooms it lies in or near the edge of, a window the rooms
// whose outlines it holds whole.
void PickRoomsInWindow(double x1, double y1, double x2, double y2, std::vector<hoxXDataDict>& picked);

// End marks of a member by its host id.
void DrawBeamEndMarks(const SpecialDefine::SBeam& record, int hostId);
void DrawBraceEndMarks(const SpecialDefine::SBrace& record, int hostId);
void DrawColumnEndMarks(const SpecialDefine::SColumn& record, int hostId);
// Master-slave line, support triangle and local axes of a node.
void DrawNodeMarks(const SpecialDefine::SNode& record, int hostId);
