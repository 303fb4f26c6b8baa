#pragma once
// The steps that fill the common export model from a run's analysis data, each usable on its own,
// and the small conversions they share.
#include "export/common/ExportModel.h"
#include "model/CaseLoad.h"
#include "model/Point3f.h"

#include <cstdint>
#include <optional>

#include <vector>

class CPBar;
class CPBarEle;
class CPBeamEle;
class CPDataSS;
class CPLoadLn;
class CPWA;
namespace SpecialDefine {
struct SNLProp;
}

namespace kvq::exporter {

// User load kinds (the host's own cases) lie above it.
constexpr int kFirstUserLoadKind = 10000;

// Copies the analysis parameters the writers read into the model's parameter block, and nothing
// else: the damping ratios (one ratio, or three from the ratio list) and the response spectrum's
// (period, value) pairs. A list shorter than it says is read as far as it goes.
void ExtractParameters(ExportModel& model);

// The construction stage of a member or node: its own stage, or its floor when that is 0, and never
// more than the model's stage count.
int ExportStage(int stage, int floor, int stageCount);

// The number of distinct construction stages (0 counts as one) of the beams, columns, braces and
// walls above floor 0.
void CountConstructionStages(const CPDataSS& store, ExportModel& model);

// One record per natural floor of the store, highest first: its height and base elevation (m × 1000,
// truncated) from the host's floor tables. A floor the host's tables do not hold is reported and
// left out.
void ExtractFloorTable(const CPDataSS& store, ExportModel& model);
// One record per natural floor of the store, from floor 1 upward: the covers and the rebar grade
// codes of the layer parameters of its standard floor (which the step makes the host's current
// one). A cover the floor does not set is the project's cover of its kind (columns and braces,
// beams), or 0; a grade it does not set is the default grade (NormaliseRebarGrade). A floor the
// host's tables do not hold is left out.
void ExtractFloorMaterials(const CPDataSS& store, ExportModel& model);
// The floor table and the floor materials.
void ExtractFloors(const CPDataSS& store, ExportModel& model);

// The user load cases (kinds above 10000) the store's loads use, as the host names and classes
// them, under their case numbers; a case the host does not know is reported and not listed.
void ExtractLoadCases(const CPDataSS& store, ExportModel& model);

// The wall edge-member tables from the design library's edge members: wallEdgeMembers2 per edge
// member (cover 20, the last bar set's d1, grade 3, the mean over its names of Σ π d1² / 4 / s1 and
// of Σ π d2² / 4 / s2), wallEdgeMembers per wall under its first wall-beam key (cover 20, the edge
// bars' diameter and grade, (A + ⌊t / s⌋ × π d² / 4) / H twice; the first entry of a key is kept).
// An edge member without bar sets or with a spacing of 0 or less, and edge bars that are incomplete
// or meet a spacing or wall height of 0 or less, are reported and left out. Nothing without the
// library or its edge-member procedure.
void ExtractWallEdgeMemberData(const CPDataSS& store, ExportModel& model);
// Loads the design library, then the edge-member tables.
void ExtractWallEdgeMembers(const CPDataSS& store, ExportModel& model);

// One record per section: its shape kind, parameter list (the kind, its values and two closing
// zeros; 1, B and H for a shape without values), category and name (the section library's own for
// rolled and thin-walled kinds, else made from the shape), the plates and steel shape code of a
// rolled shape, its area, inertias, torsion constant, principal inertias, shear areas, elastic and
// plastic moduli, radii of gyration (0 without area) and centroid. A section that resolves to no
// shape keeps only its id.
void ExtractSections(const CPDataSS& store, ExportModel& model);

// Per floor, the largest running number of the store's nodes; then one record per node: its
// position, masses, support, loads, support axes and spring link, followed by the springs to
// ground, the prescribed displacements and the link definitions. A floor count the per-floor tables
// cannot hold is refused (reported) and nothing is read.
void ExtractNodes(const CPDataSS& store, ExportModel& model);

// One record per material: its kind, grades, elastic properties and damping ratio (the model's one
// ratio, or with damping per material kind the ratio the parameter lists give its kind).
void ExtractMaterials(const CPDataSS& store, ExportModel& model);

// Fills one bar record (its barKind set by the caller) from an analysis bar: ends and their
// coordinates from the model's nodes (a node the model does not hold is reported, never added),
// local axes, spatial length, host state, end offsets, rotation, end codes, rigid lengths, stage,
// the loads under their export load-case codes on the distance of the end nodes (none when the
// model's extent leaves the bars' loads out), and for a brace whose host member is a link, the link.
// With design data asked for, a bar with a host member also takes the reinforcement rows of its two
// parts (rebarSide1, rebarSide2) from the design library, as many as the library counts; nothing
// without the library.
void ExtractBarDesignData(const ExportModel& model, const CPBar& bar, ExportBar& record, bool withDesignData);
// The bar steps: one record per beam (with its stiffness factor and, for a beam the analysis model
// represents by a wall panel, that panel with the beam's factor), column and brace; the brace step
// first fills its per-floor table.
void ExtractBeams(const CPDataSS& store, ExportModel& model, bool withDesignData);
void ExtractColumns(const CPDataSS& store, ExportModel& model, bool withDesignData);
void ExtractBraces(const CPDataSS& store, ExportModel& model, bool withDesignData);

// The position of a node of the run's store (its adjusted position where one is recorded); an id
// the store does not hold is reported and gives none, never (0, 0, 0).
std::optional<Point3f> StoreNodePosition(const CPDataSS& store, int32_t id);

// The coordinates of a node record; 0, 0, 0 for none.
std::array<float, 3> ExportNodeXyz(const ExportNode* node);
// End offsets x, y, z at I, then at J, to the nearest whole millimetre.
std::array<int, 6> RoundedEndOffsets(const std::array<float, 3>& endI, const std::array<float, 3>& endJ);

// One wall panel from an analysis wall: identity, stage, plan length, height span, corners (their
// coordinates from the model's nodes, never added), net area (a wall without area beside its
// opening is reported), local axes, opening and its plan points, wall-beam and wall-column keys, arc
// centre, bottom-edge nodes; the wall's gravity line loads of exported cases (case codes and
// directions as for bars): a concentrated load placed from the wall's first corner, a piecewise
// load as the uniform load of its total over the grid line's plan length (a missing or zero-length
// grid line is reported and its load left out); one piece per mesh region with its membership
// (wall beams before wall columns, first key first), its vertices (one closer than 10 mm to the
// vertex kept before it dropped), the wall's distributed loads when it touches the bottom edge, and
// its surface loads by case code, ascending (none for a wall made from an exempting beam).
ExportArea ExtractWallPolygons(const ExportModel& model, const CPWA& wall, const CPDataSS& store);
// One panel per wall of the store, under its id.
void ExtractWalls(const CPDataSS& store, ExportModel& model);

// One slab record per slab of the store at least 50 mm thick: identity, stage, boundary nodes in
// chain order, the floor loads it carries (SlabFloorLoads: its room's or mid slab's, or its own,
// marked ownLoads), slab kind, host state and local axes; a meshed slab also one piece per face
// (its thickness addition, node ids and points). When the model's extent leaves out the slabs
// without loads of their own, those are only counted (unheldSlabCount).
void ExtractSlabLoads(const CPDataSS& store, ExportModel& model);

// One export segment from one element segment: ends and their coordinates from the model's nodes
// (a node the model does not hold is reported, never added), rigid end lengths in mm, end codes,
// end offsets, the length (along the arc of an arc beam, with the plan end offsets for a brace) and
// the loads under their export load-case codes. The caller sets the member's fields.
void SegmentFromBeamElement(const ExportModel& model, const CPBeamEle& element, ExportSegment& segment);
void SegmentFromColumnElement(const ExportModel& model, const CPBarEle& element, ExportSegment& segment);
void SegmentFromBraceElement(const ExportModel& model, const CPBarEle& element, ExportSegment& segment);
// The segment steps: every element segment of the kind with its member's id and host state; beam
// segments also take their haunches. The beam and column steps first fill their per-floor table.
void ExtractBeamSegments(const CPDataSS& store, ExportModel& model);
void ExtractColumnSegments(const CPDataSS& store, ExportModel& model);
void ExtractBraceSegments(const CPDataSS& store, ExportModel& model);

// The rows of a link definition for the directions it uses (effective stiffness and damping, the
// four nonlinear parameters, the nonlinear switch); the other directions stay 0.
void CopyLinkProperties(const SpecialDefine::SNLProp& link, LinkProperties& rows);

// The export load-case code of an analysis load kind: dead 0, live 1, wind cases 1 to 4 codes 2 to
// 5, wind case 0 code 6, kinds 7 to 13 and user cases (above 10000) themselves; -1 for a kind that
// is not exported.
int ExportLoadCaseCode(int loadKind);

// A member-load record before conversion: zeroed, in the gravity direction, four points.
ExportMemberLoad NewMemberLoadRecord();

// The export direction of an analysis line load, one table for bar, segment and wall loads:
// global directions shifted by 2 (gravity 2 gives 4), local axes 1 to 3 as 0 to 2; `otherwise` for
// an axes flag that is neither.
int ExportLoadDirection(const CPLoadLn& load, int otherwise);
// Fills the record from an analysis line load on a member of length `length` (mm): case code,
// origin, distribution, direction (global codes shifted by 2, local axes 1 to 3 as 0 to 2) and the
// points, positions in mm from end I (positive positions are metres, others fractions of the
// length), each later position kept above the one before it and within the length. A single
// point of a distributed load makes it concentrated.
void ConvertMemberLoad(int caseCode, int length, const CPLoadLn& load, ExportMemberLoad& record);
// Appends the loads of exported kinds of a bar or segment, converted on a member of that length.
void AppendMemberLoads(const std::vector<kvq::model::CaseLoad<CPLoadLn>>& loads, int length,
                       std::vector<ExportMemberLoad>& records);

}  // namespace kvq::exporter
