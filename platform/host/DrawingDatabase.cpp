#include "host/DrawingDatabase.h"


hoxEntityId DrawingDatabase::Add(DrawingEntity entity) {
  entity.id = nextId_++;
  Layer(entity.layer);
  const hoxEntityId id = entity.id;
  auto& onLayer = byLayer_[entity.layer];
  // Ids grow: the end is the place in both maps.
  auto placed = entities_.emplace_hint(entities_.end(), id, std::move(entity));
  onLayer.emplace_hint(onLayer.end(), id, placed);
  return id;
}

const DrawingEntity* DrawingDatabase::Find(hoxEntityId id) const {
  auto it = entities_.find(id);
  return it == entities_.end() ? nullptr : &it->second;
}

DrawingEntity* DrawingDatabase::Find(hoxEntityId id) {
  auto it = entities_.find(id);
  return it == entities_.end() ? nullptr : &it->second;
}

bool DrawingDatabase::Erase(hoxEntityId id) {
  auto it = entities_.find(id);
  if (it == entities_.end()) return false;
  byLayer_[it->second.layer].erase(id);
  entities_.erase(it);
  return true;
}

void DrawingDatabase::ClearEntities() {
  entities_.clear();
  byLayer_.clear();
}

std::vector<hoxEntityId> DrawingDatabase::EntitiesOnLayer(const std::wstring& layer) const {
  std::vector<hoxEntityId> ids;
  if (auto it = byLayer_.find(layer); it != byLayer_.end())
    for (const auto& [id, place] : it->second) ids.push_back(id);
  return ids;
}

int DrawingDatabase::EraseLayerEntities(const std::wstring& layer) {
  auto it = byLayer_.find(layer);
  if (it == byLayer_.end()) return 0;
  const int erased = static_cast<int>(it->second.size());
  for (const auto& [id, place] : it->second) entities_.erase(place);
  byLayer_.erase(it);
  return erased;
}

bool DrawingDatabase::MoveToLayer(hoxEntityId id, const std::wstring& layer) {
  auto place = entities_.find(id);
  if (place == entities_.end()) return false;
  Layer(layer);
  byLayer_[place->second.layer].erase(id);
  byLayer_[layer].emplace(id, place);
  place->second.layer = layer;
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
