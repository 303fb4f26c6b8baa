#pragma once
// The area objects of the SAP2000 model (wall panels, wall mesh regions, slabs), their sections,
// loads, temperatures and modifiers, and the load side the writer reads with them: seismic data,
// wind patterns and load patterns.
#include "export/sap2000/SapSteps.h"

#include <optional>
#include <string>
#include <vector>

namespace kvq::sap2000 {

using kvq::exporter::ExportArea;
using kvq::exporter::ExportAreaPiece;

// ---- Seismic data, wind patterns and load patterns

std::wstring IntensityText(int code);           // 0 "6 (0.05g)" … 5 "9 (0.40g)", else empty
std::wstring TerrainCategoryLetter(int code);   // 20101 "A" … 20104 "D", else "B"
void BuildSeismicData(const ExportModel& exportModel, SapModel& model);
// Four patterns per wind group (+X, -X, +Y, -Y), spanning the group's floors. A group whose top
// floor or coefficients lie beyond the parameter lists is reported, and no later group is built.
void BuildWindPatterns(const ExportModel& exportModel, SapModel& model);
void BuildLoadPatterns(const ExportModel& exportModel, SapModel& model);

// ---- Loads, temperatures and modifiers of one area

// With uniform loads on the slabs: the slab's dead and live loads, carried one way to the frames.
void AddSlabLoadsToFrames(SapModel& model, const ExportArea& slab, int area);
// The member loads of a wall as uniform area loads over its net area; a wall without net area
// takes none (reported).
void AddAreaGravityLoads(SapModel& model, const ExportArea& wall, int area);
// The temperatures of the last of the area's joints that has any.
void AddAreaTemperature(SapModel& model, const ExportArea& source, int area);
// A stiffness factor other than 1.
void AddAreaModifier(SapModel& model, float factor, int area);

// ---- Area sections

// "W<t><m>" for a wall; "RIG", "T3", "T6" or "TM" before "<t><m>" for slab kinds 1 to 4; empty for
// another slab kind. Made once per name.
std::wstring AddAreaSection(SapModel& model, const std::wstring& material, int thickness, int areaKind, int slabKind);
std::wstring AreaSectionNameOf(SapModel& model, const std::wstring& material, const ExportArea& area);
// The layered shell of a hinge-floor wall region: bars from the edge member's reinforcement, or
// the model's minimum ratio when the member has none; shared by equal layers.
std::wstring LayeredShellSection(const ExportModel& exportModel, SapModel& model, int thickness,
                                 const std::wstring& concrete, int memberKind, int memberKey);

// ---- Area objects

// The joint at a point (truncated to whole mm) of the joints made for area corners, made when the
// model has none there; none for a floor outside the counters.
std::optional<int> FindOrAddAreaJointAt(SapModel& model, float x, float y, float z, int floor);
// Reverses the node list when its plan outline turns clockwise.
void OrientCounterClockwise(const ExportModel& exportModel, std::vector<int>& nodeIds);
// A wall panel's area: each corner a node of the wall's corner list within 1, else an area joint,
// restrained like a supported corner at its level. The corner list holds null for a left-out
// corner. The area number, none for a floor outside the counters.
std::optional<int> AddPanelArea(const ExportModel& exportModel, SapModel& model, const ExportArea& panel,
                                const std::array<const ExportNode*, 4>& corners);
// A mesh region or piece: its nodes' joints, or joints at its points where it has no node.
std::optional<int> AddPieceArea(const ExportModel& exportModel, SapModel& model, const ExportAreaPiece& piece);
// An area of slab nodes, counter-clockwise; none when the export model lacks a node (reported).
std::optional<int> AddSlabElementArea(const ExportModel& exportModel, SapModel& model, const std::vector<int>& nodeIds,
                                      int floor);
// A slab as one area of its nodes, counter-clockwise.
std::optional<int> AddSlabPolygonArea(const ExportModel& exportModel, SapModel& model, const ExportArea& slab);
void AssignWallArea(SapModel& model, const ExportArea& wall, const std::wstring& section, int area);
void AssignSlabArea(SapModel& model, const ExportArea& slab, const std::wstring& section, int area);
// The mean surface loads of a wall mesh region, along its local axis 3.
void AddPieceSurfaceLoads(SapModel& model, const ExportAreaPiece& piece, int area);
// The areas of one wall; its id.
int BuildWallPanelAreas(const ExportModel& exportModel, SapModel& model, const ExportArea& wall);

}  // namespace kvq::sap2000
