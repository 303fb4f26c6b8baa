#pragma once
// The choices of the SAP2000 interface dialog. One set lives as long as the module (the dialog
// writes it, and the Eurocode box keeps its tick from one opening to the next); each export run
// takes a copy into its SAP2000 model, which the model steps read.
#include <string>
#include <vector>

namespace kvq::sap2000 {

struct SapExportSettings {
  int modelType = 1;           // 0 basic, 1 coupling-beam stiffness reduction, 2 forced rigid floor
  int massSource = 0;          // 0 from added masses, 1 from loads
  int slabRepresentation = 2;  // 0 one area per slab, 1 three- and four-node pieces, 2 the slab mesh
  int wallRepresentation = 1;  // 0 wall beams and wall columns, 1 the wall mesh
  float arcWallSegmentLength = 1000;  // mm
  int seismicCases = 1;
  int staticCases = 1;
  int floorLoadMode = 0;  // 0 carried to the beams and walls around, 1 uniform loads on the slabs
  int windMode = 0;       // 0 nodal loads, 1 diaphragm wind patterns
  int constructionSequence = 0;
  int grouping = 1;
  int backgroundColour = 1;  // 0 default, 1 black, 2 white
  int elastoPlastic = 0;
  int slabSelfWeight = 0;
  int temperatureLoads = 0;
  int seismicCalculation = 0;  // 0 none to 3 horizontal and response-spectrum vertical
  int basementForcedRigidFloor = 0;
  int couplingBeamsAsShells = 1;
  float wallBeamMeshSize = 0;
  int wallBeamNoMesh = 0;
  float wallColumnMeshSize = 0;
  int wallColumnNoMesh = 0;
  float slabMeshSize = 0;
  int slabNoMesh = 0;
  int pDelta = 0;
  float mergeTolerance = 1.0f;
  float gravity = 10.0f;  // m/s²
  int maxModes = 0;
  int modalType = 0;  // 0 eigenvectors, 1 Ritz vectors
  int eurocode = 0;
  std::vector<int> hingeFloors;
  std::wstring explanation;
};

// The module's settings.
SapExportSettings& SapSettings();

// The values of a fresh opening of the dialog: every setting back to its default except the
// Eurocode box; the floors of plastic hinges emptied.
void ResetSettingsForOpening(SapExportSettings& settings);

}  // namespace kvq::sap2000
