#include "host/DrawingDatabase.h"

#include "core/ProcessState.h"

#include "core/HostRecord.h"
#include "win/CodePage.h"

#include <nlohmann/json.hpp>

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
  if (added) it->second.name = name;
  return it->second;
}

void DrawingDatabase::Open(int) {
  ++openDepth_;
  ++timesOpened_;
}

void DrawingDatabase::Close() {
  if (openDepth_ > 0) --openDepth_;
}

void DrawingDatabase::Reset() { *this = DrawingDatabase(); }

namespace {

nlohmann::json XDataJson(const hoxXDataDict& dict) {
  nlohmann::json sets = nlohmann::json::object();
  for (const auto& [name, array] : dict.sets()) {
    nlohmann::json values = nlohmann::json::array();
    for (const auto& v : array.values()) {
      if (v.IsInt())
        values.push_back(v.I32());
      else if (v.IsReal())
        values.push_back(v.Real());
      else
        values.push_back(kvq::WideToUtf8(v.Text()));
    }
    sets[kvq::WideToUtf8(name)] = values;
  }
  return sets;
}

}  // namespace

std::string DrawingDatabase::DumpJson() const {
  nlohmann::json root;
  root["layers"] = nlohmann::json::array();
  for (const auto& [name, layer] : layers_)
    root["layers"].push_back({{"name", kvq::WideToUtf8(name)}, {"colour", layer.colour}, {"visible", layer.visible}});
  root["entities"] = nlohmann::json::array();
  for (const auto& [id, e] : entities_) {
    nlohmann::json j{{"id", id},
                     {"type", kvq::WideToUtf8(e.type)},
                     {"layer", kvq::WideToUtf8(e.layer)},
                     {"colour", e.colour},
                     {"coords", e.coords}};
    if (!e.text.empty()) j["text"] = kvq::WideToUtf8(e.text);
    if (!e.xdata.empty()) j["xdata"] = XDataJson(e.xdata);
    root["entities"].push_back(std::move(j));
  }
  return root.dump(1);
}

DrawingDatabase& CurrentDrawing() {
  static DrawingDatabase database;
  return database;
}

namespace {
const kvq::core::ResetRegistration kResetDrawing(L"drawing", kvq::core::ResetOrder::kHost,
                                                 [] { CurrentDrawing().Reset(); });
}  // namespace

namespace GraphicFunc {

bool GetXDataDictAt(hoxEntityId id, hoxXDataDict& dict) {
  const DrawingEntity* entity = CurrentDrawing().Find(id);
  dict = entity ? entity->xdata : hoxXDataDict();
  return entity != nullptr;
}

void OpenCurrentDB(int mode) {
  kvqhost::RecordCall(L"OpenCurrentDB " + std::to_wstring(mode));
  CurrentDrawing().Open(mode);
}

void CloseCurrentDB() {
  kvqhost::RecordCall(L"CloseCurrentDB");
  CurrentDrawing().Close();
}

void ClearCurrentModel() {
  kvqhost::RecordCall(L"ClearCurrentModel");
  CurrentDrawing().ClearEntities();
}

}  // namespace GraphicFunc
