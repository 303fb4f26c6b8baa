#pragma once
// The stand-in of the design library "omber.dll": the reinforcement the host's design module
// designed, answered from a file of the project folder. The library is there only when the open
// project's folder holds that file; without it (or with a file that cannot be read, said on the
// command line) loading the library fails, and every caller takes its "no data" path.
//
// The file, "rcdesign.json" in the project folder (UTF-8 JSON):
//   {"format": "kvq-rcdesign", "version": 1,
//    "columnData": 1,   // what InitAbaqusColumnData answers: 0 no column reinforcement (default)
//    "beamData": 1,     // what InitAbaqusBeamData answers: 0 no beam reinforcement (default)
//    "bars": [ ... ]}   // what BarSidesPJ answers, one entry per call it has data for:
//      {"kind": 1, "floor": 2, "index": 11, "position": 1,   // library kind (1 beam top, 2 beam
//                                  // bottom, 5 beam sides, 3 column, 4 brace; 0 a beam as the
//                                  // common export asks, which asks every kind at positions 1
//                                  // and 2), member number - 1
//       "grade": 3, "count": 2,    // rebar grade code; bars counted by the caller
//       "areas": [314.2, 314.2], "x": [-100, 100], "y": [250, 250],  // per bar: area, coordinates
//       "sides": [],               // the four side values (may be empty)
//       "sideCounts": [2, 2, 2, 2], "value": 0, "flag": 0, "design": [0, 0, 0, 0, 0, 0, 0, 0]}
//    "beamLabels": [{"floor": 2, "index": 11, "label": "KL1"}],  // what BeamLL answers: the
//                                  // section label of a beam (member number - 1) on a floor,
//    "sectionValues": [{"label": "KL1", "values": [...]}],       // and the numbers of a label
//    "minorBeams": [{"floor": 2, "member": 12, "mode": 1, "joints": [3, 4]}],  // what BeamSeg2Joints
//                                  // answers: a minor beam (floor, member number) of a basis (1
//                                  // construction-drawing data, 0 geometric relations) and the
//                                  // joints (numbers on the floor) that take its mass and loads
//    "wallDesign": {...}}          // what EdgeMNum and WallEdgeMPJofFloor answer (below)
// BarPJ answers from the "bars" entries too (kind 1 beam top bars at position 1 or 2, 2 beam
// bottom bars, 3 column, 4 brace): their grade, their bars' areas and coordinates, the count being
// the number of areas.
//
// "wallDesign" (without it neither wall procedure is provided):
//   {"edgeCounts": [2, 0],          // edge members per floor, floor index 0 first
//    "edgeMembers": [{"floor": 0, "index": 0, "grade": 3, "totalArea": 1200.0,  // floor index, mm²
//        "legs": [{"length": 300, "wallColumn": 5, "thickness": 200,          // mm
//                  "start": [x, y], "startExtension": 0, "end": [x, y], "endExtension": 0,
//                  "points": [[x, y], ...], "side": "Both", "nodeCount": 2}]}],
//    "wallColumns": [{"wallColumn": 5, "labels": ["GBZ1"]}],
//    "labels": [{"label": "GBZ1", "segments": [3], "wallBeams": [1000002],
//                "layers": [{"values": [7 numbers]}], "design": [14 numbers]}]}
// EdgeMNum answers 1 with the file's wall design, the floor count being the length of
// "edgeCounts"; WallEdgeMPJofFloor replaces its six maps by the floor's edge members and answers 1
// when the floor has any.
// The reference point of a call is not used: entries are found by kind, floor, index and position.
// A field the stand-in does not know is refused, so a file never says more than is answered.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvqhost {

// What BarSidesPJ fills besides its lists: the member's side bar counts, the library's integer and
// the counts of its design record.
struct RcBarRecord {
  std::array<std::int32_t, 4> sideCounts{};
  std::int32_t libraryValue = 0;
  std::array<std::int32_t, 8> designCounts{};
};
// The side entry: kind, floor, member index, position, then the grade code, the bar count, the
// bars' areas, first and second coordinates, the side values, the record, the caller's value
// (passed through), the flag byte and the reference point. 0 when the library has no data.
using BarSidesProc = int (*)(int kind, int floor, int index, int position, int* grade, int* count,
                             std::vector<float>* areas, std::vector<float>* first, std::vector<float>* second,
                             std::vector<float>* sides, RcBarRecord* record, double* callerValue, std::uint8_t* flag,
                             double pointX, double pointY);

// The beam-section entry: fills the labels (floor -> member number - 1 -> section label) and the
// values of each label (the second the rebar grade code, the first 14 the section values). The
// integer is the library's own (passed through); the answer is 1.
using BeamLabels = std::map<int, std::map<int, std::wstring>>;
using SectionValues = std::map<std::wstring, std::vector<double>>;
using BeamLLProc = int (*)(int* value, BeamLabels* labels, SectionValues* values);

// The minor-beam entry: for the floors of the set and the basis (mode), fills (floor, member number)
// -> the joint numbers taking over each minor beam.
using MinorBeamJoints = std::map<std::pair<int, int>, std::vector<int>>;
using BeamSeg2JointsProc = void (*)(std::set<int> floors, MinorBeamJoints* joints, int mode);
// The bar entry: kind, floor, member index, position, then the grade code, the bar count and the
// bars' areas (mm²), first and second coordinates (mm, section axes). 0 when there is no data.
using BarPJProc = int (*)(int kind, int floor, int index, int position, int* grade, int* count,
                          std::vector<float>* areas, std::vector<float>* first, std::vector<float>* second);

// The wall design of EdgeMNum: design labels by wall column, and by label the wall segment numbers,
// the wall beams (their wall keys), the layer records (7 numbers each) and the wall-beam design
// vector (14 numbers).
using WallLabels = std::map<int, std::vector<std::wstring>>;
using LabelInts = std::map<std::wstring, std::vector<int>>;
using LabelLayers = std::map<std::wstring, std::vector<std::vector<double>>>;
using LabelValues = std::map<std::wstring, std::vector<double>>;
using EdgeMNumProc = int (*)(int* floorCount, std::vector<int>* edgeCounts, WallLabels* labelsOfWallColumn,
                             LabelInts* segmentsOfLabel, LabelInts* wallBeamsOfLabel, LabelLayers* layersOfLabel,
                             LabelValues* designOfLabel);

// One leg of an edge member: the wall run its bars lie in (plan positions in mm).
struct EdgeLeg {
  std::int32_t thickness = 0;  // of the wall at the leg
  std::int32_t unused1 = 0;
  double startExtension = 0;  // how far the bars run past the start point
  std::vector<double> start;  // x, y
  double endExtension = 0;
  std::vector<double> end;
  std::vector<std::pair<double, double>> points;  // intermediate bar positions
  std::wstring side;            // "Both", "OnlyLeft", "OnlyRight": which leg ends sit on the ends of the node rows
  std::int32_t pointCount = 0;  // entries of points in use
  std::int32_t nodeCount = 0;   // bar positions of the leg
  std::int32_t unused2 = 0;
  std::int32_t unused3 = 0;
  std::int64_t unused4 = 0;
};
// The edge members of one floor (index from 0), each map by the member's index on the floor:
// presence, grade code, leg lengths (mm), total bar area (mm²), wall column of each leg, legs.
using WallEdgeMPJofFloorProc = int (*)(int floor, std::map<int, int>* presence, std::map<int, int>* grade,
                                       std::map<int, std::vector<float>>* legLengths, std::map<int, float>* totalArea,
                                       std::map<int, std::vector<int>>* legWalls,
                                       std::map<int, std::vector<EdgeLeg>>* legs);

// An edge member as the library keeps it, and the six maps of WallEdgeMPJofFloor filled with the
// edge members of one floor (by index on the floor).
struct EdgeMemberDesign {
  int grade = 0;
  float totalArea = 0;  // mm²
  std::vector<float> legLengths;
  std::vector<int> legWalls;
  std::vector<EdgeLeg> legs;
};
void FillEdgeMemberMaps(const std::map<int, EdgeMemberDesign>& members, std::map<int, int>* presence,
                        std::map<int, int>* grade, std::map<int, std::vector<float>>* legLengths,
                        std::map<int, float>* totalArea, std::map<int, std::vector<int>>* legWalls,
                        std::map<int, std::vector<EdgeLeg>>* legs);

inline constexpr char kRcDesignFile[] = "rcdesign.json";
inline constexpr char kRcDesignFormat[] = "kvq-rcdesign";

// The design file of a project folder.
std::filesystem::path RcDesignFile(const std::filesystem::path& projectFolder);

}  // namespace kvqhost
