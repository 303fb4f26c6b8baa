#pragma once
// The host's drawing database: the entities of the current drawing model with their layer, colour,
// geometry and extended data, and the layers. Ids are handed out in increasing order and never
// reused; iteration is in id order. A JSON dump serves tests and the host program.
#include "core/EntityId.h"
#include "host/XData.h"

#include <map>
#include <string>
#include <vector>

struct DrawingEntity {
  hoxEntityId id = 0;
  std::wstring type;  // "line", "polyline", "text", "circle", ...
  std::wstring layer;
  int colour = 7;              // colour index; 7 is the host's "by default" white/black
  std::vector<double> coords;  // x, y, z triples
  std::wstring text;
  hoxXDataDict xdata;
};

struct DrawingLayer {
  std::wstring name;
  int colour = 7;
  bool visible = true;
};

class DrawingDatabase {
 public:
  // Adds an entity (its id is ignored) and answers its new id.
  hoxEntityId Add(DrawingEntity entity);
  const DrawingEntity* Find(hoxEntityId id) const;
  DrawingEntity* Find(hoxEntityId id);
  bool Erase(hoxEntityId id);
  // Removes every entity; layers stay.
  void ClearEntities();
  const std::map<hoxEntityId, DrawingEntity>& entities() const { return entities_; }

  DrawingLayer& Layer(const std::wstring& name);  // made on first use
  const std::map<std::wstring, DrawingLayer>& layers() const { return layers_; }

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
  std::map<hoxEntityId, DrawingEntity> entities_;
  std::map<std::wstring, DrawingLayer> layers_;
  hoxEntityId nextId_ = 1;
  int openDepth_ = 0;
  int timesOpened_ = 0;
};

// The current drawing model's database (one per process).
DrawingDatabase& CurrentDrawing();

namespace GraphicFunc {
// Copies the extended data of an entity into dict; false (dict emptied) for an unknown id.
bool GetXDataDictAt(hoxEntityId id, hoxXDataDict& dict);
void OpenCurrentDB(int mode);
void CloseCurrentDB();
// Clears the current drawing model (every entity goes).
void ClearCurrentModel();
}  // namespace GraphicFunc
