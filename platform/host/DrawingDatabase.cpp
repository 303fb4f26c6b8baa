#include "host/DrawingDatabase.h"

#include "core/ProcessState.h"

hoxEntityId DrawingDatabase::Add(DrawingEntity entity) {
  entity.id = nextId_++;
  Layer(entity.layer);
  hoxEntityId id = entity.id;
  entities_.emplace(id, std::move(entity));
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

bool DrawingDatabase::Erase(hoxEntityId id) { return entities_.erase(id) > 0; }
void DrawingDatabase::ClearEntities() { entities_.clear(); }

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

DrawingDatabase& CurrentDrawing() {
  static DrawingDatabase database;
  return database;
}

namespace {
const kvq::core::ResetRegistration kResetDrawing(L"drawing", kvq::core::ResetOrder::kHost,
                                                 [] { CurrentDrawing().Reset(); });
}  // namespace
