#pragma once
// The build of a MIDAS model from the analysis data store, step by step in a fixed order: the
// story levels, the stage count, the nodes and the materials first, which the later steps look
// members, nodes and materials up in; then the members, the walls, the floor plates, the springs,
// displacements and links, and the buckling settings. Every step is given the conversion's build
// context (its running numbers), the model and the store.
#include "export/midas/MidasExportJob.h"

#include <array>
#include <vector>

class CPDataSS;

namespace kvq::midas {

using MidasBuildStep = void (*)(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);

// The steps of FillMidasModel in their order.
std::vector<MidasBuildStep> MidasBuildSteps();

// A natural floor of the host's model as the story levels read it.
struct HostStorey {
  double base = 0;       // base elevation, m
  int height = 0;        // storey height, mm
  bool spatial = false;  // its standard floor is a spatial floor
};
// The host's natural floors in order (natural floor 1 first).
std::vector<HostStorey> ReadHostStoreys();

// The story levels (m) of a store of floorCount floors: the base of natural floor 1, then the top
// of each natural floor 1 … floorCount that is not a spatial floor, in order, as long as they do
// not go down: a level below the one before ends the list. Floors the host does not hold give no
// level.
std::vector<float> StoryLevels(int floorCount, const std::vector<HostStorey>& storeys);

// The first four steps.
void CollectStoryLevels(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
// The number of distinct construction stages the members (beams, columns, braces, walls) of floors
// other than 0 carry, 0 (the floor is the stage) counting as one.
void CountStages(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
// Every node of the store, in ascending id (AddAnalysisNode).
void AddStoreNodes(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
// Every concrete, steel and steel-concrete material of the store, by its key. Every store material
// takes a number, also one of another kind, which adds nothing.
void AddStoreMaterials(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
// The analysis parameters of the unit weights of concrete and steel (kN/m³).
constexpr int kParameterConcreteUnitWeight = 801;
constexpr int kParameterSteelUnitWeight = 803;
// The steel number of a material's steel grade: a grade below 450 is the yield strength itself; a
// grade code gives the yield of its grade; an unknown code 0.
int MidasSteelNumber(float steelGrade);

// The later steps (members, walls, floor plates, springs, displacements, links, buckling).
void AddLineMembers(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
void ConvertWallsAndWallBeams(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
void AddFloorPlates(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
void AddNodeSprings(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
void AddSpecifiedDisplacements(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
void AddElasticLinks(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
void AddRigidLinks(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
void ReadBucklingSettings(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);
// Tells each node link to the ground (a link without partner node), which the file has no one-node
// link for: whether the node is written as a fixed support or without support there.
void ReportGroundLinksLeftOut(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);

// The axes x, y, z of an elastic link from one position to another (mm) at beta 0: x from I to J; z
// in the vertical plane through x pointing up, global X for a vertical link; y = z × x. A link
// shorter than 1 mm is taken as vertical.
std::array<std::array<double, 3>, 3> ElasticLinkAxes(const std::array<double, 3>& from,
                                                     const std::array<double, 3>& to);
// A node's springs (along and about its three axes) as the six stiffnesses of a link along and
// about the link's axes: each link axis takes the springs weighted by its squared cosines to the
// node's axes.
std::array<double, 6> ElasticLinkStiffness(const std::array<double, 6>& springs,
                                           const std::array<std::array<double, 3>, 3>& nodeAxes,
                                           const std::array<std::array<double, 3>, 3>& linkAxes);

}  // namespace kvq::midas
