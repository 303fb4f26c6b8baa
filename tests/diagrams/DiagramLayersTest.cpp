// The diagram layers: what registering them leaves in the drawing and in the number table, and
// which layer a number makes current.
#include "diagrams/DiagramState.h"
#include "host/GraphicFunc.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace kvq::diagrams;

namespace {

// One row of the expected table. The number is the value SetLayer takes and the key of
// DiagramLayers(), so it is independent of the row's position.
struct ExpectedLayer {
  int number;
  const wchar_t* name;
  int configuredColour;  // index of the host's configured colours; -1 the fixed grey
};

// Registration order, numbers and colours as the layer panel shows them.
const ExpectedLayer kExpectedLayers[] = {
    {14, L"VORNMODEL_GRAY", -1},          {29, L"VORNMODEL_SLABLOAD", 15},  {27, L"VORNMODEL_BASEWALLPRESS", 15},
    {0, L"VORNMODEL_NODE", 15},           {19, L"VORNMODEL_NODET", 15},     {28, L"VORNMODEL_NODESUP", 10},
    {1, L"VORNMODEL_ELGRID", 4},          {24, L"VORNMODEL_ELRES", 12},     {12, L"VORNMODEL_WMESHEX", 15},
    {13, L"VORNMODEL_SMESH", 8},          {11, L"VORNMODEL_WMESH", 8},      {5, L"VORNMODEL_WALL", 2},
    {23, L"VORNMODEL_WALLT", 2},          {4, L"VORNMODEL_BRACE", 5},       {22, L"VORNMODEL_BRACET", 5},
    {3, L"VORNMODEL_BEAM", 11},           {21, L"VORNMODEL_BEAMT", 11},     {2, L"VORNMODEL_COLUMN", 14},
    {20, L"VORNMODEL_COLUMNT", 14},       {6, L"VORNMODEL_HOLE", 9},        {7, L"VORNMODEL_WALLCOLUMN", 2},
    {8, L"VORNMODEL_WALLBEAM", 9},        {9, L"VORNMODEL_WBGAP", 14},      {18, L"VORNMODEL_ECC", 13},
    {15, L"VORNMODEL_RIGLINK", 12},       {25, L"VORNMODEL_MAIN", 2},       {26, L"VORNMODEL_MAINQG", 2},
    {16, L"VORNMODEL_W2WALL", 10},        {17, L"VORNMODEL_MPCNODE2", 13},  {30, L"VORNMODEL_BARLOAD", 10},
};

std::wstring CurrentLayerName() {
  hoxLayer layer;
  GraphicFunc::GetCurrentLayer(layer);
  return layer.GetName();
}

// Two lookups are compared with each row: the table by position, the name map by number. A layer
// moved to another row therefore fails only the order check, while a renumbered one fails both.
// The numbers run from 0 to 30 with one gap, which gives 30.
TEST(DiagramLayers, TheBaseDrawerRegistersTheThirtyLayersWithTheirColoursAndNumbers) {
  GetDiagramBase();

  const DiagramLayerNames& names = DiagramLayers();
  ASSERT_EQ(names.size(), 30u);
  EXPECT_EQ(names.count(10), 0u);  // the one number the table skips
  for (std::size_t row = 0; row < std::size(kExpectedLayers); ++row) {
    const ExpectedLayer& expected = kExpectedLayers[row];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(DiagramLayerTable()[row].number, expected.number);  // registration order
    // Stops the test on a missing number, since at() below would throw.
    ASSERT_EQ(names.count(expected.number), 1u);
    EXPECT_EQ(names.at(expected.number), expected.name);
    hoxLayer layer;
    ASSERT_EQ(GraphicFunc::GetLayerByName(expected.name, layer), 0);
    // The -1 of the grey row has to be caught before it is used as an index.
    const hoxColor colour =
        expected.configuredColour < 0 ? hoxColor(80, 80, 80) : hoxColor::ColorCFG[expected.configuredColour];
    EXPECT_EQ(layer.GetColor(), colour);
  }
}

// The first line is drawn before the override colour is set and the second after the layers are
// registered again, so only the second can show whether the override ended.
TEST(DiagramLayers, RegisteringAgainKeepsTheEntitiesAndEndsAnOverrideColour) {
  PreModelGraph::CDrawing* base = GetDiagramBase();
  base->SetLayer(3);
  GraphicFunc::AddLine2d(0, 0, 1000, 0);
  GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[1]);
  base->CreateLayers();
  // Chosen again so that the second line does not depend on which layer CreateLayers leaves
  // current.
  base->SetLayer(3);
  GraphicFunc::AddLine2d(0, 0, 0, 1000);
  const nlohmann::json entities = nlohmann::json::parse(CurrentDrawing().DumpJson())["entities"];
  // Counts the whole drawing, so the test needs it to be empty at the start.
  ASSERT_EQ(entities.size(), 2u);
  EXPECT_FALSE(entities[1].contains("colour"));  // the second line shows in its layer's colour
  // The number of entities removed is the check here: 2 means the line drawn before the second
  // registration is still on the layer.
  EXPECT_EQ(GraphicFunc::DelEntitiesOnLayer(L"VORNMODEL_BEAM"), 2);
  EXPECT_EQ(DiagramLayers().size(), 30u);
}

struct LayerChoice {
  int overlayMode;
  int asked;
  const wchar_t* current;  // the layer current afterwards
};

TEST(DiagramLayers, TheAskedNumberTheGreyOverlayOrNoChange) {
  // Overlay mode 1 gives the grey layer whatever number is asked, even the unregistered 10 and 99.
  // Modes 0 and 2 follow the number, and one without a layer leaves the current layer as it was.
  const LayerChoice kCases[] = {
      {0, 3, L"VORNMODEL_BEAM"},     {2, 2, L"VORNMODEL_COLUMN"},  {1, 2, L"VORNMODEL_GRAY"},
      {1, 99, L"VORNMODEL_GRAY"},    {1, 10, L"VORNMODEL_GRAY"},   {0, 10, L"VORNMODEL_HOLE"},
      {2, 10, L"VORNMODEL_HOLE"},    {0, 99, L"VORNMODEL_HOLE"},   {0, -1, L"VORNMODEL_HOLE"},
  };
  PreModelGraph::CDrawing* base = GetDiagramBase();
  for (const LayerChoice& choice : kCases) {
    SCOPED_TRACE(testing::Message() << "overlay " << choice.overlayMode << ", layer " << choice.asked);
    // Without this reset, mode 1 left by the case before would turn the next call grey: {0, 10}
    // after {1, 10} would then end on the grey layer.
    ModuleDiagramSettings().overlayMode = 0;
    base->SetLayer(6);  // the hole layer is current before each case
    ModuleDiagramSettings().overlayMode = choice.overlayMode;
    base->SetLayer(choice.asked);
    EXPECT_EQ(CurrentLayerName(), choice.current);
  }
}

}  // namespace
