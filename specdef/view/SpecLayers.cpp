// The definition layers and their colours, their clearing, and the pick lock while nodes or braces
// are picked.
#include "specdef/view/ViewSupport.h"

#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "specdef/RuleInputs.h"

#include <vector>

using namespace kvq::specdef;

namespace {

struct SpecLayerRow {
  const wchar_t* name;
  int configured;  // entry of the host's configured colours; -1: the RGB colour
  hoxColor rgb;
};

const SpecLayerRow kSpecLayers[] = {
    {kLayerInfo, 15, {}},
    {kLayerInfoDefault, 7, {}},
    {kLayerRigidBlockOdd, 11, {}},
    {kLayerRigidBlockEven, 3, {}},
    {L"VORN_SPECBE_LIAN", 14, {}},
    {L"VORN_SPECBE_WAZH", 15, {}},
    {L"VORN_SPECBE_NWAZH", 7, {}},
    {L"VORN_SPECBE_MENGANG", 8, {}},
    {L"VORN_SPECBE_HAONENG", 10, {}},
    {L"VORN_SPECBE_TF", 3, {}},
    {L"VORN_SPECCL_JIAO", 6, {}},
    {L"VORN_SPECCL_MENGANG", 8, {}},
    {L"VORN_SPECCL_KUANGZHI", 15, {}},
    {kLayerSlabRigid, 15, {}},
    {kLayerSlabElastic3, 15, {}},
    {kLayerSlabElastic6, 13, {}},
    {kLayerSlabMembrane, 14, {}},
    {kLayerSlabSolid, 10, {}},
    {kLayerLocalAxes, 7, {}},
    {L"VORN_SPECWA_OUT", 15, {}},
    {L"VORN_SPECWA_SHORT", -1, {255, 150, 150}},
    {L"VORN_SPECWA_DUAL", -1, {255, 210, 166}},
    {L"VORN_SPECWA_LINKONG", 5, {}},
    {kLayerHinge, 12, {}},
    {L"VORN_SPEC_HINGESAMPLE", 12, {}},
    {kLayerSlide, 15, {}},
    {L"VORN_SPECNODE_CHILD", 10, {}},
    {L"VORN_SPECNODE_MAIN", 13, {}},
    {kLayerMasterSlaveLine, 10, {}},
    {kLayerSupport, 15, {}},
    {L"VORN_SPECNODE_LCS", 15, {}},
    {L"VORN_SPEC_SOLID", -1, {255, 128, 0}},
    {kLayerDefault, 15, {}},
};

// The layers whose entities the view draws itself, in the order they are cleared.
const wchar_t* const kDrawnLayers[] = {
    kLayerHinge,           kLayerSlide,          kLayerInfo,      kLayerInfoDefault,
    kLayerRigidBlockOdd,   kLayerRigidBlockEven, kLayerSlabRigid, kLayerSlabElastic3,
    kLayerSlabElastic6,    kLayerSlabMembrane,   kLayerSlabSolid, kLayerLocalAxes,
    kLayerMasterSlaveLine, kLayerSupport,
};

constexpr int kJointDrawMethod = 94;
constexpr int kBraceDrawMethod = 40;
constexpr int kBraceEndDrawMethod = 42;

void UnlockLayer(hoxLayerId layer) {
  if (layer) GraphicFunc::SetLayerProperty(layer, GraphicFunc::kLayerPickLock, 0);
}

}  // namespace

void CreateSpecLayers() {
  for (const SpecLayerRow& row : kSpecLayers) {
    hoxLayer layer;
    if (GraphicFunc::GetLayerByName(row.name, layer) == 0) continue;  // the user's colour stays
    layer.SetName(row.name);
    layer.SetColor(row.configured >= 0 ? hoxColor::ColorCFG[row.configured] : row.rgb);
    GraphicFunc::SetLayer(layer, 1);
  }
}

void ClearSpecLayers() {
  GraphicFunc::OpenCurrentDB(1);
  for (const wchar_t* name : kDrawnLayers) GraphicFunc::DelEntitiesOnLayer(name);
  SpecialDefine::CSpecText* registry = GetSpecText();
  registry->labelEntities.clear();
  registry->markEntities.clear();
  if (!NaturalFloorsOf(ViewCurrentFloor()).empty()) ResetSpecGJColor();
  GraphicFunc::CloseCurrentDB();
}

void RestrictPickLayers(int drawMethod) {
  std::vector<hoxLayerId> layers;
  GraphicFunc::GetAllLayerID(layers);
  for (hoxLayerId layer : layers) GraphicFunc::SetLayerProperty(layer, GraphicFunc::kLayerPickLock, 1);
  UnlockLayer(CommandFunc::FindLayerIDByDrawMethod(drawMethod));
  if (drawMethod == kJointDrawMethod) {
    for (const wchar_t* name : {L"VORN_3DMOD_NODE", L"VORN_SPECNODE_CHILD", L"VORN_SPECNODE_MAIN"})
      UnlockLayer(GraphicFunc::GetLayerIDByName(name));
  } else if (drawMethod == kBraceDrawMethod) {
    UnlockLayer(CommandFunc::FindLayerIDByDrawMethod(kBraceEndDrawMethod));
    UnlockLayer(GraphicFunc::GetLayerIDByName(L"VORN_3DMOD_BRAC"));
  }
}
