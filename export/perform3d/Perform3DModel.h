#pragma once
// The PERFORM-3D model: what the `perform3d` command writes, built from the common export model.
// PERFORM-3D reads nodes, elements, masses and nodal loads by their coordinates (whole millimetres),
// never by number, so the model holds points: the distinct node positions, the elements by group,
// the mass nodes and the nodal dead and live loads.
#include "export/common/ExportModel.h"
#include "export/common/LeftOutLoads.h"
#include "export/common/NearPointIndex.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvq::perform3d {

struct Perform3DPoint {
  float x = 0, y = 0, z = 0;
  bool operator==(const Perform3DPoint&) const = default;
};

// Nodal loads of one case: the points and their (FX, FY, FZ, MX, MY, MZ) in N and N·mm, same index.
using kvq::exporter::NearPointIndex;

struct Perform3DLoads {
  std::vector<Perform3DPoint> points;
  std::vector<std::array<float, 6>> values;
  NearPointIndex index;
};

struct Perform3DMass {
  Perform3DPoint at;
  std::array<float, 3> masses{};  // X, Y, Z as the export model holds them
  double rotational = 0;          // Σ m·d of the grouped nodes of its floor and tower
};

// An element's group is the key it is filed under (the name of its file); the element holds only
// its points.
struct Perform3DFrameElement {
  Perform3DPoint start, end;
};

struct Perform3DWallElement {
  std::array<Perform3DPoint, 4> corners;  // bottom start, bottom end, top end, top start
};

using FrameGroups = std::map<std::wstring, std::vector<Perform3DFrameElement>>;

// What the model leaves out of the files, for the report after it is built.
struct Perform3DLeftOut {
  int arcWalls = 0;
  int openingEdgeBars = 0;      // bars on the top edge of a wall with an opening
  int openingEdgeBarLoads = 0;  // their member loads
  int nodesWithLoads = 0;       // nodes with dead or live nodal loads
  // The downward force (kN) per load case of every load the files do not hold: those of the arc
  // walls, of the bars replaced by wall beams, the nodal loads, the elastic slabs' loads, and the
  // member loads of the cases other than dead and live.
  kvq::exporter::CaseForces loads;
};

struct Perform3DModel {
  std::vector<Perform3DPoint> nodePoints;  // distinct node positions, in the order first added
  NearPointIndex nodeIndex;
  std::map<int, Perform3DMass> massPoints;  // by export node id
  Perform3DLoads deadLoads, liveLoads;
  FrameGroups beamGroups, columnGroups, braceGroups;  // by group name; "WALLBEAM" among the beams
  std::map<std::wstring, std::vector<Perform3DWallElement>> wallGroups;
  std::set<std::pair<int, int>> openingTopEdges;  // node ids, the smaller first
  std::vector<std::pair<Perform3DPoint, Perform3DPoint>> wallBeamSegments;
  NearPointIndex wallBeamIndex;  // each segment filed under both its ends
  Perform3DLeftOut leftOut;
};

// Adds a node position unless a point there already lies within 1 mm of it in each axis.
void AddPerform3DPoint(Perform3DModel& model, const Perform3DPoint& point);
// Adds six load values at a point: to the first point of the list less than 1 mm away (the export
// model's spatial distance), else as a new point.
void AddPerform3DPointLoad(Perform3DLoads& loads, const Perform3DPoint& point, const std::array<float, 6>& values);

// The build steps, in this order: walls, frames, masses.
void AddPerform3DWalls(const kvq::exporter::ExportModel& source, Perform3DModel& model);
void AddPerform3DFrames(const kvq::exporter::ExportModel& source, Perform3DModel& model);
void AddPerform3DMasses(const kvq::exporter::ExportModel& source, Perform3DModel& model);
// The whole model from the export model: walls, then frames, then masses.
void BuildPerform3DModel(const kvq::exporter::ExportModel& source, Perform3DModel& model);
// Tells what the build left out (arc walls, bars replaced by wall beams with their loads, nodal
// loads), one line each on the command line and in the log.
void ReportPerform3DLeftOut(const Perform3DLeftOut& leftOut);

}  // namespace kvq::perform3d
