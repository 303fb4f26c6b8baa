#include "diagrams/LineScene.h"

#include "diagrams/Drawing.h"
#include "host/GraphicFunc.h"
#include "host/Layer.h"
#include "model/DataStore.h"

namespace kvq::diagrams {

void LineScene::SetLayer(int layerNo) const { drawer.SetLayer(layerNo); }

CurrentLayerKeeper::CurrentLayerKeeper() {
  hoxLayer layer;
  if (GraphicFunc::GetCurrentLayer(layer) == 0) name_ = layer.GetName();
}

CurrentLayerKeeper::~CurrentLayerKeeper() {
  if (!name_.empty()) GraphicFunc::SetCurrentLayer(name_.c_str());
}

std::optional<int32_t> FirstMissingNode(const CPDataSS& store, std::initializer_list<int32_t> nodes) {
  for (int32_t node : nodes)
    if (!store.FindNode(node)) return node;
  return std::nullopt;
}

}  // namespace kvq::diagrams
