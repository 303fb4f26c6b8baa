#include "host/DrawingDatabase.h"

#include <algorithm>

namespace {

void InsertId(std::vector<hoxEntityId>& ids, hoxEntityId id) {
  ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
}

void RemoveId(std::vector<hoxEntityId>& ids, hoxEntityId id) {
  auto place = std::lower_bound(ids.begin(), ids.end(), id);
  if (place != ids.end() && *place == id) ids.erase(place);
}

}  // namespace

hoxEntityId DrawingDatabase::Add(DrawingEntity entity) {
  entity.id = nextId_++;
  Layer(entity.layer);
  byLayer_[entity.layer].push_back(entity.id);  // ids grow: the end is its place
  return entities_.Append(std::move(entity)).id;
}

const DrawingEntity* DrawingDatabase::Find(hoxEntityId id) const { return entities_.Find(id); }

DrawingEntity* DrawingDatabase::Find(hoxEntityId id) { return entities_.Find(id); }

bool DrawingDatabase::Erase(hoxEntityId id) {
  const DrawingEntity* entity = entities_.Find(id);
  if (!entity) return false;
  RemoveId(byLayer_[entity->layer], id);
  return entities_.Erase(id);
}

void DrawingDatabase::ClearEntities() {
  entities_.clear();
  byLayer_.clear();
}

std::vector<hoxEntityId> DrawingDatabase::EntitiesOnLayer(const std::wstring& layer) const {
  auto it = byLayer_.find(layer);
  return it == byLayer_.end() ? std::vector<hoxEntityId>() : it->second;
}

int DrawingDatabase::EraseLayerEntities(const std::wstring& layer) {
  auto it = byLayer_.find(layer);
  if (it == byLayer_.end()) return 0;
  const int erased = static_cast<int>(it->second.size());
  entities_.EraseAll(it->second);
  byLayer_.erase(it);
  return erased;
}

bool DrawingDatabase::RemoveLayer(const std::wstring& layer) {
  if (!FindLayer(layer)) return false;
  EraseLayerEntities(layer);
  if (layer == L"0") return true;
  layers_.erase(layer);
  if (currentLayer == layer) currentLayer = L"0";
  return true;
}

bool DrawingDatabase::MoveToLayer(hoxEntityId id, const std::wstring& layer) {
  DrawingEntity* entity = entities_.Find(id);
  if (!entity) return false;
  Layer(layer);
  RemoveId(byLayer_[entity->layer], id);
  InsertId(byLayer_[layer], id);
  entity->layer = layer;
  return true;
}

DrawingLayer& DrawingDatabase::Layer(const std::wstring& name) {
  auto [it, added] = layers_.try_emplace(name);
  if (added) {
    it->second.name = name;
    it->second.id = nextLayerId_++;
  }
  return it->second;
}

const DrawingLayer* DrawingDatabase::FindLayer(const std::wstring& name) const {
  auto it = layers_.find(name);
  return it == layers_.end() ? nullptr : &it->second;
}

DrawingLayer* DrawingDatabase::FindLayer(const std::wstring& name) {
  auto it = layers_.find(name);
  return it == layers_.end() ? nullptr : &it->second;
}

const DrawingLayer* DrawingDatabase::FindLayer(hoxLayerId id) const {
  for (const auto& [name, layer] : layers_)
    if (layer.id == id) return &layer;
  return nullptr;
}

DrawingLayer* DrawingDatabase::FindLayer(hoxLayerId id) {
  return const_cast<DrawingLayer*>(static_cast<const DrawingDatabase&>(*this).FindLayer(id));
}

void DrawingDatabase::Open(int) {
  ++openDepth_;
  ++timesOpened_;
}

void DrawingDatabase::Close() {
  if (openDepth_ > 0) --openDepth_;
}

void DrawingDatabase::Reset() { *this = DrawingDatabase(); }
