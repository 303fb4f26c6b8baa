#pragma once
// The reading of the analysis data store into the ETABS export model, in nine steps with progress
// reports, and the steps themselves.
#include "export/etabs/EtabsModel.h"
#include "export/etabs/EtabsProgress.h"

#include <string>
#include <string_view>

class CPDataSS;

namespace kvq::etabs {

// The analysis parameter of the steel unit weight, kN/m³.
constexpr int kParameterSteelUnitWeight = 803;

// Fills the model from the store for the model type (1, 2 or 3), reporting 0 to 80 per cent.
void ReadModelForE2k(EtabsModel& model, EtabsProgress& progress, int modelType, const CPDataSS& store);

// The reading steps, in the order the driver runs them.
void ReadStories(EtabsModel& model, const CPDataSS& store);
void ReadNodes(EtabsModel& model, int modelType, const CPDataSS& store);
void DistributeBasementSprings(EtabsModel& model, const CPDataSS& store);
void ReadUsedNodes(EtabsModel& model, const CPDataSS& store);
void ReadMaterials(EtabsModel& model, const CPDataSS& store);
void ReadUserLoadCases(EtabsModel& model, const CPDataSS& store);
void ReadRigidLinks(EtabsModel& model, const CPDataSS& store);
void ReadFrameMembers(EtabsModel& model, int modelType, const CPDataSS& store);
void ReadAreas(EtabsModel& model, const CPDataSS& store);
void ReadLoads(EtabsModel& model, const CPDataSS& store);
void ReadPierSpandrelNames(EtabsModel& model, const CPDataSS& store);
void BuildPoints(EtabsModel& model);
void AssignObjectLabels(EtabsModel& model);
// Writes prefix and number ("B12", the number as "%d" gives it) into name, reusing its storage.
void SetNumberedName(std::wstring& name, std::wstring_view prefix, int number);

// The stories in rising order: floors (keyed by floor number, 0 the base) become stories 0..m under
// consecutive keys, and floorStory maps every floor to the story it lies in. A floor that reaches no
// higher than the floors before it joins the story whose span holds its level; one at or below the
// base joins the base.
void SequenceStories(std::map<int, EtabsStory>& floors, std::map<int, int>& floorStory);
// Adds a node's point to the model's points and records the node's point. A node whose depth below
// its story's level is the story's height stands on the story below, at its level: the node (in the
// used nodes and in all nodes) is moved there first.
void AddPoint(EtabsModel& model, NodeRec& node);

// Steel grades of the analysis materials by their code (80201 …), or a yield stress below 450 given
// directly (named "Q345" for 345): name, yield stress, and yield and ultimate stresses.
std::wstring SteelGradeName(int code);
// A concrete material's name: "C" and the grade (C30), then the suffix ("F" for slab materials).
std::wstring ConcreteName(float grade, const wchar_t* suffix);
int SteelYield(int code);
struct SteelStress {
  float fy = 0, fu = 0;
};
SteelStress SteelStrengths(int code);

}  // namespace kvq::etabs
