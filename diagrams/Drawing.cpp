#include "diagrams/Drawing.h"

#include "diagrams/DiagramState.h"
#include "model/DataStore.h"

namespace PreModelGraph {

using namespace kvq::diagrams;

CDrawing::CDrawing() {
  LoadedDiagramStore();
  CreateLayers();
}

void CDrawing::CreateLayers() { RegisterDiagramLayers(DiagramLayers()); }

void CDrawing::SetLayer(int layerNo) {
  SelectDiagramLayer(DiagramLayers(), ModuleDiagramSettings().overlayMode, layerNo);
}

}  // namespace PreModelGraph
