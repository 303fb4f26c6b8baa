#pragma once
// The host's drawing database: the entities of a drawing model with their layer, colour, line
// weight, geometry, text and extended data, the layers, the text styles and the display settings.
// Entity and layer ids are handed out in increasing order and never reused; entities are kept in
// id order (host/DrawingEntityTable.h) and indexed by layer, layers in name order. Each drawing
// view has a database of its own (host/DrawingViews.h); the calls the module makes are
// GraphicFunc's (host/GraphicFunc.h) and go to the current view's. A JSON dump serves tests and the host program; what
// the attributes mean is in docs/platform.md.
#include "host/DrawingEntity.h"
#include "host/DrawingEntityTable.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct DrawingLayer {
  std::wstring name;
  hoxLayerId id = 0;
  hoxColor colour = hoxColor::ColorCFG[7];
  bool visible = true;
  bool pickLocked = false;  // its entities may not be picked
  int drawMethod = 0;       // the host drawing that made the layer its own (0 none)
};

// A named text style: its font files and the host's flag word, as given.
struct DrawingTextStyle {
  std::wstring font;
  std::wstring bigFont;
  int flags = 0;
};

// How the view shows the drawing.
struct DrawingDisplay {
  int renderMode = 1;  // 1 plan, 2 3D
  int displayMode = 0;
  int renderSdk = 0;
  bool autoShade = false;
  bool showLineWidth = false;
  double lineWidthScale = 1;
};

class DrawingDatabase {
 public:
  // A view's drawing: moved, never copied.
  DrawingDatabase() = default;
  DrawingDatabase(const DrawingDatabase&) = delete;
  DrawingDatabase& operator=(const DrawingDatabase&) = delete;
  DrawingDatabase(DrawingDatabase&&) = default;
  DrawingDatabase& operator=(DrawingDatabase&&) = default;

  // Adds an entity (its id is ignored), making its layer when there is none, and answers its id.
  hoxEntityId Add(DrawingEntity entity);
  const DrawingEntity* Find(hoxEntityId id) const;
  DrawingEntity* Find(hoxEntityId id);
  bool Erase(hoxEntityId id);
  // Removes every entity; layers stay.
  void ClearEntities();
  // The entities in id order, as (id, entity) pairs.
  const DrawingEntityTable& entities() const { return entities_; }
  // The ids of the entities on the layer, in id order (none for an unknown layer).
  std::vector<hoxEntityId> EntitiesOnLayer(const std::wstring& layer) const;
  // Removes every entity of the layer; answers how many went. The time it takes grows with the
  // layer's entities, not with the drawing's.
  int EraseLayerEntities(const std::wstring& layer);
  // Removes the layer with its entities; layer "0" stays (its entities go). New entities go to
  // layer "0" when the removed layer was current. False for a layer the drawing does not have.
  bool RemoveLayer(const std::wstring& layer);
  // Puts the entity on the layer (made when missing); false for an unknown entity.
  bool MoveToLayer(hoxEntityId id, const std::wstring& layer);

  DrawingLayer& Layer(const std::wstring& name);  // made on first use
  const DrawingLayer* FindLayer(const std::wstring& name) const;
  DrawingLayer* FindLayer(const std::wstring& name);
  const DrawingLayer* FindLayer(hoxLayerId id) const;
  DrawingLayer* FindLayer(hoxLayerId id);
  const std::map<std::wstring, DrawingLayer>& layers() const { return layers_; }

  // What new entities take: the current layer, the override colour, line weight and extended
  // data (sets added to every new entity's own), and the text style.
  std::wstring currentLayer = L"0";
  std::optional<hoxColor> overrideColour;
  int overrideLineWeight = kLineWeightDefault;
  hoxXDataDict overrideXData;
  std::wstring textStyle = L"Standard";
  // The text styles by name; "Standard" is always there.
  std::map<std::wstring, DrawingTextStyle> textStyles{{L"Standard", {}}};
  DrawingDisplay display;

  // Open/close bracket of reads of many entities; nesting is counted.
  void Open(int mode);
  void Close();
  int openDepth() const { return openDepth_; }
  int timesOpened() const { return timesOpened_; }

  // The whole database as JSON text (entities in id order, layers in name order).
  std::string DumpJson() const;

  // Empties everything (tests, a new project).
  void Reset();

 private:
  DrawingEntityTable entities_;
  std::map<std::wstring, DrawingLayer> layers_;
  // Per layer, the ids of its entities in increasing order: a layer's entities are erased in one
  // sweep of its ids, which lie side by side.
  std::map<std::wstring, std::vector<hoxEntityId>> byLayer_;
  hoxEntityId nextId_ = 1;
  hoxLayerId nextLayerId_ = 1;
  int openDepth_ = 0;
  int timesOpened_ = 0;
};

// The database of the current drawing view (the main view's unless a second view is current).
DrawingDatabase& CurrentDrawing();
