#include "diagrams/DiagramLayers.h"

#include "host/GraphicFunc.h"
#include "host/Layer.h"

namespace kvq::diagrams {

namespace {
// Colours by index of the host's configured colour table; the grey background is fixed.
constexpr hoxColor kGrey(80, 80, 80);
const hoxColor* const kCfg = hoxColor::ColorCFG;

const DiagramLayerRow kLayers[] = {
    {14, L"VORNMODEL_GRAY", kGrey},
    {29, L"VORNMODEL_SLABLOAD", kCfg[15]},
    {27, L"VORNMODEL_BASEWALLPRESS", kCfg[15]},
    {0, L"VORNMODEL_NODE", kCfg[15]},
    {19, L"VORNMODEL_NODET", kCfg[15]},
    {28, L"VORNMODEL_NODESUP", kCfg[10]},
    {1, L"VORNMODEL_ELGRID", kCfg[4]},
    {24, L"VORNMODEL_ELRES", kCfg[12]},
    {12, L"VORNMODEL_WMESHEX", kCfg[15]},
    {13, L"VORNMODEL_SMESH", kCfg[8]},
    {11, L"VORNMODEL_WMESH", kCfg[8]},
    {5, L"VORNMODEL_WALL", kCfg[2]},
    {23, L"VORNMODEL_WALLT", kCfg[2]},
    {4, L"VORNMODEL_BRACE", kCfg[5]},
    {22, L"VORNMODEL_BRACET", kCfg[5]},
    {3, L"VORNMODEL_BEAM", kCfg[11]},
    {21, L"VORNMODEL_BEAMT", kCfg[11]},
    {2, L"VORNMODEL_COLUMN", kCfg[14]},
    {20, L"VORNMODEL_COLUMNT", kCfg[14]},
    {6, L"VORNMODEL_HOLE", kCfg[9]},
    {7, L"VORNMODEL_WALLCOLUMN", kCfg[2]},
    {8, L"VORNMODEL_WALLBEAM", kCfg[9]},
    {9, L"VORNMODEL_WBGAP", kCfg[14]},
    {18, L"VORNMODEL_ECC", kCfg[13]},
    {15, L"VORNMODEL_RIGLINK", kCfg[12]},
    {25, L"VORNMODEL_MAIN", kCfg[2]},
    {26, L"VORNMODEL_MAINQG", kCfg[2]},
    {16, L"VORNMODEL_W2WALL", kCfg[10]},
    {17, L"VORNMODEL_MPCNODE2", kCfg[13]},
    {30, L"VORNMODEL_BARLOAD", kCfg[10]},
};
}  // namespace

std::span<const DiagramLayerRow> DiagramLayerTable() { return kLayers; }

void RegisterDiagramLayers(DiagramLayerNames& names) {
  GraphicFunc::SetOverrideColor(hoxColor::ColorNone);
  hoxLayer layer;
  for (const DiagramLayerRow& row : kLayers) {
    layer.SetColor(row.colour);
    layer.SetName(row.name);
    GraphicFunc::AddLayer(layer, 1);
    names[row.number] = layer.GetName();
  }
}

void SelectDiagramLayer(const DiagramLayerNames& names, int overlayMode, int layerNo) {
  const int number = overlayMode == 1 ? kGreyLayer : layerNo;
  const auto entry = names.find(number);
  if (entry == names.end()) return;
  GraphicFunc::SetCurrentLayer(entry->second.c_str());
}

}  // namespace kvq::diagrams
