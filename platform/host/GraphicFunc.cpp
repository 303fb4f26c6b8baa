// The drawing model, its layers, colours, extended data and filter (the entities themselves are
// added in GraphicEntities.cpp).
#include "host/GraphicFunc.h"

#include "core/HostRecord.h"

namespace {

DrawingDatabase& Db() { return CurrentDrawing(); }
std::wstring Name(const wchar_t* name) { return name ? name : L""; }

}  // namespace

namespace GraphicFunc {

void OpenCurrentDB(int mode) {
  kvqhost::RecordCall(L"OpenCurrentDB " + std::to_wstring(mode));
  Db().Open(mode);
}

void CloseCurrentDB() {
  kvqhost::RecordCall(L"CloseCurrentDB");
  Db().Close();
}

void ClearCurrentMdl() {
  kvqhost::RecordCall(L"ClearCurrentMdl");
  Db().ClearEntities();
}


int GetLayerByName(const wchar_t* name, hoxLayer& layer, hoxLayerId* id) {
  const DrawingLayer* found = Db().FindLayer(Name(name));
  if (!found) return -1;
  layer.SetName(found->name.c_str());
  layer.SetColor(found->colour);
  if (id) *id = found->id;
  return 0;
}

int SetLayer(const hoxLayer& layer, int create, hoxLayerId* id) {
  if (layer.GetName().empty()) return -1;
  DrawingLayer* target = Db().FindLayer(layer.GetName());
  if (!target && create != 1) return -1;
  if (!target) target = &Db().Layer(layer.GetName());
  target->colour = layer.GetColor();
  if (id) *id = target->id;
  return 0;
}

int AddLayer(const hoxLayer& layer, int, hoxLayerId* id) { return SetLayer(layer, 1, id); }

int GetCurrentLayer(hoxLayer& layer, hoxLayerId* id) {
  // Layer "0" is current before any is chosen, and exists once an entity is drawn on it.
  if (GetLayerByName(Db().currentLayer.c_str(), layer, id) == 0) return 0;
  layer = hoxLayer();
  layer.SetName(Db().currentLayer.c_str());
  if (id) *id = 0;
  return 0;
}

int SetCurrentLayer(const wchar_t* name) {
  if (!Db().FindLayer(Name(name))) return -1;
  Db().currentLayer = Name(name);
  return 0;
}

int DelEntitiesOnLayer(const wchar_t* name) { return Db().EraseLayerEntities(Name(name)); }

int DeleteLayer(const wchar_t* name, int) { return Db().RemoveLayer(Name(name)) ? 0 : -1; }

int GetAllLayerID(std::vector<hoxLayerId>& ids) {
  ids.clear();
  for (const auto& [name, layer] : Db().layers()) ids.push_back(layer.id);
  return static_cast<int>(ids.size());
}

hoxLayerId GetLayerIDByName(const wchar_t* name) {
  const DrawingLayer* layer = Db().FindLayer(Name(name));
  return layer ? layer->id : 0;
}

hoxLayerId GetEntLayerAt(hoxEntityId entity) {
  const DrawingEntity* found = Db().Find(entity);
  return found ? GetLayerIDByName(found->layer.c_str()) : 0;
}

int SetEntLayerAt(hoxEntityId entity, hoxLayerId layer) {
  const DrawingLayer* target = Db().FindLayer(layer);
  if (!target || !Db().MoveToLayer(entity, target->name)) return -1;
  return 0;
}

int SetLayerProperty(hoxLayerId id, int property, int value) {
  DrawingLayer* layer = Db().FindLayer(id);
  if (!layer) return -1;
  if (property == kLayerVisible)
    layer->visible = value != 0;
  else if (property == kLayerPickLock)
    layer->pickLocked = value != 0;
  else
    return -1;
  return 0;
}

void SetOverrideColor(const hoxColor& colour) {
  if (colour.IsNone())
    Db().overrideColour.reset();
  else
    Db().overrideColour = colour;
}
void ClearOverrideColor() { Db().overrideColour.reset(); }
void SetOverrideLineWeight(int weight) { Db().overrideLineWeight = weight; }
hoxXDataDict& GetOverrideXDataDict() { return Db().overrideXData; }

int DelEntity(hoxEntityId id) { return Db().Erase(id) ? 0 : -1; }

bool GetXDataDictAt(hoxEntityId id, hoxXDataDict& dict) {
  const DrawingEntity* entity = Db().Find(id);
  dict = entity ? entity->xdata : hoxXDataDict();
  return entity != nullptr;
}

int SetXDataDictAt(hoxEntityId id, const hoxXDataDict& dict) {
  DrawingEntity* entity = Db().Find(id);
  if (!entity) return -1;
  entity->xdata = dict;
  return 0;
}

int SetXDatasetAt(hoxEntityId id, const std::wstring& name, const hoxXDataArray& values) {
  DrawingEntity* entity = Db().Find(id);
  if (!entity) return -1;
  entity->xdata.SetXDataset(name, values);
  return 0;
}

int FilterEntities(hoxSelection& selection) {
  int added = 0;
  for (const auto& [id, entity] : Db().entities())
    if (selection.Add(id)) ++added;
  return added;
}

}  // namespace GraphicFunc
