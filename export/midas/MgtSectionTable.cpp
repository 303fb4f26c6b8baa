// The sections of a .mgt file in their order and the conditions that gate them.
#include "building/Parameters.h"
#include "export/midas/MgtSections.h"

namespace kvq::midas {

namespace {

constexpr int kParameterWindLoads = 603;
constexpr int kNoWindLoads = 60301;
constexpr int kParameterTemperature = 113;

constexpr MgtSection kSections[] = {
    {L"*STRUCTYPE", MgtGate::kAlways, &WriteMgtStructureType},
    {L"*NODE", MgtGate::kAlways, &WriteMgtNodes},
    {L"*LOCALAXIS", MgtGate::kAlways, &WriteMgtLocalAxes},
    {L"*ELEMENT", MgtGate::kAlways, &WriteMgtLineElements},
    {L"rigid beams", MgtGate::kAlways, &WriteMgtRigidBeams},
    {L"walls", MgtGate::kAlways, &WriteMgtWallElements},
    {L"plates", MgtGate::kAlways, &WriteMgtPlateElements},
    {L"*GROUP", MgtGate::kStages, &WriteMgtStructureGroups},
    {L"*BNDR-GROUP", MgtGate::kStages, &WriteMgtBoundaryAndLoadGroups},
    {L"*MATERIAL", MgtGate::kAlways, &WriteMgtMaterials},
    {L"*SECTION", MgtGate::kAlways, &WriteMgtSections},
    {L"*SECT-GENERAL", MgtGate::kAlways, &WriteMgtGeneralSections},
    {L"*SECT-SCALE", MgtGate::kAlways, &WriteMgtSectionScales},
    {L"*THICKNESS", MgtGate::kAlways, &WriteMgtThicknesses},
    {L"*CONSTRAINT", MgtGate::kAlways, &WriteMgtConstraints},
    {L"*NL-PROP", MgtGate::kAlways, &WriteMgtLinkProperties},
    {L"*NL-LINK", MgtGate::kAlways, &WriteMgtLinks},
    {L"*SPRING", MgtGate::kAlways, &WriteMgtSprings},
    {L"*ELASTICLINK", MgtGate::kAlways, &WriteMgtElasticLinks},
    {L"*NODALMASS", MgtGate::kNodalMasses, &WriteMgtNodalMasses},
    {L"*RIGIDLINK", MgtGate::kAlways, &WriteMgtRigidLinks},
    {L"*OFFSET", MgtGate::kAlways, &WriteMgtOffsets},
    {L"*FRAME-RLS", MgtGate::kAlways, &WriteMgtReleases},
    {L"*STLDCASE", MgtGate::kAlways, &WriteMgtLoadCases},
    {L"*STORY", MgtGate::kAlways, &WriteMgtStories},
    {L"*LOADTOMASS", MgtGate::kMassFromLoads, &WriteMgtLoadToMass},
    {L"CSDead", MgtGate::kStages, &WriteMgtStagedDeadLoads},
    {L"DEAD", MgtGate::kNoStages, &WriteMgtDeadLoads},
    {L"LIVE", MgtGate::kAlways, &WriteMgtLiveLoads},
    {L"WIND", MgtGate::kWind, &WriteMgtWindLoads},
    {L"TEMP", MgtGate::kTemperature, &WriteMgtTemperatureLoads},
    {L"*BUCK-CTRL", MgtGate::kAlways, &WriteMgtBucklingControl},
    {L"*SFUNCTION", MgtGate::kSpectrum, &WriteMgtSpectrum},
    {L"*EIGEN-CTRL", MgtGate::kNoBuckling, &WriteMgtEigenControl},
    {L"*STAGE", MgtGate::kStages, &WriteMgtStages},
};

}  // namespace

MgtFileParameters ReadMgtFileParameters() {
  MgtFileParameters parameters;
  parameters.windLoads = kvqGetPvel(kParameterWindLoads)->Int();
  parameters.temperature = kvqGetPvel(kParameterTemperature)->Short();
  return parameters;
}

std::span<const MgtSection> MgtSectionTable() { return kSections; }

bool MgtGateOpen(MgtGate gate, const MidasOptions& options, const MgtFileParameters& parameters) {
  switch (gate) {
    case MgtGate::kAlways: return true;
    case MgtGate::kStages: return options.constructionStages != 0;
    case MgtGate::kNoStages: return options.constructionStages == 0;
    case MgtGate::kNodalMasses: return options.massFromLoads == 0;
    case MgtGate::kMassFromLoads: return options.massFromLoads != 0;
    case MgtGate::kWind: return parameters.windLoads != kNoWindLoads;
    case MgtGate::kTemperature: return parameters.temperature == 1;
    case MgtGate::kSpectrum: return options.buckling == 0 && options.version == 1;
    case MgtGate::kNoBuckling: return options.buckling == 0;
  }
  return false;
}

std::vector<const MgtSection*> MgtSectionsOf(const MidasOptions& options, const MgtFileParameters& parameters) {
  std::vector<const MgtSection*> sections;
  for (const MgtSection& section : kSections)
    if (MgtGateOpen(section.gate, options, parameters)) sections.push_back(&section);
  return sections;
}

}  // namespace kvq::midas
