#include "diagrams/EntityTags.h"

#include "diagrams/DiagramState.h"
#include "host/GraphicFunc.h"
#include "host/XData.h"

namespace kvq::diagrams {

void TagDiagramEntity(hoxEntityId entity, int kind, int32_t number) {
  if (kind == kTagWall && number < 0) {
    kind = kTagBeam;
    number = -number;
  }
  hoxXDataDict dict;
  dict.SetXDataset(kDiagramTagSet, {hoxXData(kind), hoxXData(static_cast<int>(number))});
  GraphicFunc::SetXDataDictAt(entity, dict);
  DiagramEntityIndex()[{kind, number}] = entity;
}

}  // namespace kvq::diagrams
