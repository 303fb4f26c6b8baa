#include "wind/WindView.h"

#include "building/KvqDefinitions.h"
#include "geometry/GeVector.h"
#include "host/GraphicFunc.h"
#include "host/XData.h"
#include "services/Pi.h"

#include <cmath>
#include <optional>
#include <set>

namespace kvq::wind {

namespace {

constexpr int kBoxShape = 1;
constexpr int kWideBoxShape = 2;
constexpr double kHalfSizePerUnit = 500;  // the dimensions are metres; half of their length in mm

double Dimension(const kvqhost::PetroDeviceDef& def, std::size_t k) {
  return k < def.values.size() ? def.values[k] : 0.0;
}

// The plan outline of a box-shaped device, turned about its centre by its angle.
void DrawOutline(const kvqhost::PetroDevice& device, const kvqhost::PetroDeviceDef& def) {
  double halfX = 0, halfY = 0;
  if (def.kind == kBoxShape) {
    halfX = kHalfSizePerUnit * Dimension(def, 1);
    halfY = kHalfSizePerUnit * Dimension(def, 0);
  } else if (def.kind == kWideBoxShape) {
    halfX = kHalfSizePerUnit * (Dimension(def, 0) + Dimension(def, 1));
    halfY = kHalfSizePerUnit * Dimension(def, 3);
  } else {
    return;
  }
  const double angle = device.angle * kvq::kPi / 180.0;
  const double c = std::cos(angle), s = std::sin(angle);
  std::vector<gePoint2d> corners;
  for (const auto& [u, v] : {std::pair{-halfX, -halfY}, {halfX, -halfY}, {halfX, halfY}, {-halfX, halfY}})
    corners.emplace_back(device.x + u * c - v * s, device.y + u * s + v * c);
  hoxEntityId id = 0;
  if (GraphicFunc::AddPolyCurve2d(corners, {}, true, &id) == 0)
    GraphicFunc::SetXDatasetAt(id, kQotarSet, hoxXDataArray{hoxXData(kDeviceKind), hoxXData(device.id)});
}

void DrawLabel(const WindCanvas& canvas, const kvqhost::PetroDevice& device, float fx, float fy) {
  CString text;
  text.Format(L"FX:%.2f FY:%.2f", static_cast<double>(fx), static_cast<double>(fy));
  PointText(canvas, device.x, device.y, text);
}

// The engineer's load of the device, else its automatic load: (Fx, Fy).
std::optional<std::pair<float, float>> DeviceLoad(const SpecialWindData& data, int caseId, int floor, int device) {
  if (auto user = data.NodeLoadOverrides.find({floor, device, caseId}); user != data.NodeLoadOverrides.end())
    return std::pair{user->second[0], user->second[1]};
  const auto& automatic = data.NodeLoads.at(caseId)[static_cast<std::size_t>(floor) - 1];
  if (auto load = automatic.find(device); load != automatic.end()) return std::pair{load->second[0], load->second[1]};
  return std::nullopt;
}

}  // namespace

void DrawDeviceLoads(const SpecialWindData& data, int caseId, const WindCanvas& canvas) {
  GraphicFunc::SetCurrentLayer(kLayerDevices);
  std::set<int> drawn;
  int count = 0;
  kvqGetPetroDeviceCnt(&count);
  for (int n = 1; n <= count; ++n) {
    const kvqhost::PetroDevice* device = kvqGetPetroDevice(n);
    const kvqhost::PetroDeviceDef* def = device ? kvqGetPetroDeviceDefById(device->def) : nullptr;
    if (def == nullptr || def->kind == 0) continue;
    drawn.insert(device->id);
    if (!canvas.spatial) DrawOutline(*device, *def);
    if (const auto load = DeviceLoad(data, caseId, canvas.floor, device->id))
      DrawLabel(canvas, *device, load->first, load->second);
  }
  // Loads keyed by a device of this floor that has no shape to draw: its label alone. Loads of
  // other floors are theirs, although floors of one standard floor share the device ids.
  for (const auto& [key, load] : data.NodeLoadOverrides) {
    const auto [floor, node, loadCase] = key;
    if (floor != canvas.floor || loadCase != caseId || drawn.contains(node)) continue;
    if (const kvqhost::PetroDevice* device = kvqGetPetroDeviceById(node)) DrawLabel(canvas, *device, load[0], load[1]);
  }
}

}  // namespace kvq::wind
