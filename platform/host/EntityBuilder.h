#pragma once
// How the host library makes a new entity of the current drawing: on the current layer, in the
// override colour and line weight, carrying the override extended data.
#include "host/DrawingDatabase.h"

namespace kvqhost {

inline DrawingEntity NewEntity(const wchar_t* type) {
  const DrawingDatabase& drawing = CurrentDrawing();
  DrawingEntity entity;
  entity.type = type;
  entity.layer = drawing.currentLayer;
  entity.colour = drawing.overrideColour;
  entity.lineWeight = drawing.overrideLineWeight;
  entity.xdata = drawing.overrideXData;
  return entity;
}

// Adds the entity to the current drawing and writes its id when asked; answers 0.
inline int StoreEntity(DrawingEntity entity, hoxEntityId* id) {
  hoxEntityId added = CurrentDrawing().Add(std::move(entity));
  if (id) *id = added;
  return 0;
}

}  // namespace kvqhost
