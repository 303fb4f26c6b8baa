#include "wind/DeviceWind.h"

#include "building/KvqDefinitions.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/LogManager.h"
#include "tower/Tower.h"
#include "wind/FloorWind.h"
#include "wind/TowerFloorWind.h"
#include "wind/WindCodeParameters.h"
#include "wind/WindGeometry.h"
#include "wind/WindLog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kvq::wind {

namespace {

constexpr int kFloorDevice = 0;
constexpr int kHorizontalVessel = 1;
constexpr int kAirCooler = 2;
constexpr int kConnectionCapacity = 1000;
constexpr int kBasicPressureParameter = 202;
constexpr double kSmallestRadius = 1e-6;  // mm
// Wind within 45° of a device's axis (either way) blows along it; 45° itself counts as along.
constexpr double kAlongAxisLimit = 45;
constexpr double kAlongShapeFactor = 0.7;
constexpr double kAcrossShapeFactor = 1.3;

double DefinitionValue(const kvqhost::PetroDeviceDef& definition, std::size_t k) {
  return k < definition.values.size() ? definition.values[k] : 0.0;
}

// The host id of the first joint device n (1-based) of the current floor connects to; 0 for none.
int FirstConnection(int n) {
  int count = 0;
  std::vector<int> joints(kConnectionCapacity);
  kvqGetPetroConnectPoint(n, &count, joints.data(), kConnectionCapacity);
  return count > 0 ? joints.front() : 0;
}

// A device that takes wind: its plan rectangle (m) before it is turned by the device's angle, the
// height it shows to the wind (m) and the multipliers of the shape factor along and across its axis.
struct WindShape {
  unsigned int kind;  // the kind's text in the string table
  double length, depth, height, along, across;
};

std::optional<WindShape> ShapeOf(const kvqhost::PetroDeviceDef& d) {
  if (d.kind == kHorizontalVessel)
    return WindShape{kStrWindLogDeviceHorizontal, DefinitionValue(d, 1), DefinitionValue(d, 0), DefinitionValue(d, 0), DefinitionValue(d, 6), DefinitionValue(d, 7)};
  if (d.kind == kAirCooler)
    return WindShape{kStrWindLogDeviceAirCooler, DefinitionValue(d, 0) + DefinitionValue(d, 1), DefinitionValue(d, 3), DefinitionValue(d, 2), DefinitionValue(d, 5), DefinitionValue(d, 6)};
  return std::nullopt;
}

// The width (m) the turned rectangle shows across wind from `angle` (degrees).
double WidthAcross(const WindShape& shape, double deviceAngle, double angle) {
  const double t = Radians(deviceAngle), a = Radians(angle);
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {shape.length, 0.0}, {shape.length, shape.depth}, {0.0, shape.depth}}) {
    const double turnedX = x * std::cos(t) - y * std::sin(t);
    const double turnedY = x * std::sin(t) + y * std::cos(t);
    const double across = -std::sin(a) * turnedX + std::cos(a) * turnedY;
    low = std::min(low, across);
    high = std::max(high, across);
  }
  return high - low;
}

bool AlongTheAxis(double angle, double deviceAngle) {
  double r = std::fmod(angle - deviceAngle, 360.0);
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  return std::abs(r) <= kAlongAxisLimit || std::abs(r) >= 180 - kAlongAxisLimit;
}

void LoadDevice(SpecialWindData& data, int floor, int tower, const std::vector<float>& directions, int n,
                const kvqhost::PetroDevice& device, const WindShape& shape) {
  WriteWindLog(LoadResString(kStrWindLogDeviceHeading), n, device.id);
  WriteWindLog(LoadResString(kStrWindLogDevicePosition), device.x, device.y);
  WriteWindLog(L"%-20s%s", LoadResString(kStrWindLogDeviceKind).GetString(), LoadResString(shape.kind).GetString());
  const std::vector<int> joints = TowerMemberJoints(floor, tower);
  if (joints.empty()) return;
  const auto [widths, depths] = WidthsAndDepths(joints, directions);
  data.TowerWidths[{floor, tower}] = {DirectionEntry(widths, 0), DirectionEntry(widths, 2)};
  const TallStructureFactors factors = TallStructureWind(data, floor, tower, directions, widths, depths, 0);
  const double w0 = AnalysisFloat(kBasicPressureParameter);
  for (std::size_t k = 0; k < directions.size(); ++k) {
    const double angle = directions[k];
    const double mu = AlongTheAxis(angle, device.angle) ? kAlongShapeFactor * shape.along : kAcrossShapeFactor * shape.across;
    const double beta = k < factors.betaAcross.size() ? factors.betaAcross[k] : 1.0;
    const double width = WidthAcross(shape, device.angle, angle);
    const double force = factors.mu * beta * mu * w0 * width * shape.height;
    const int caseId = kFirstWindCase + static_cast<int>(k);
    if (std::map<std::int32_t, NodeLoad>* loads = FloorNodeLoads(data, caseId, floor)) {
      NodeLoad& load = (*loads)[device.id];
      load[0] = static_cast<float>(force * std::cos(Radians(angle)));
      load[1] = static_cast<float>(force * std::sin(Radians(angle)));
    }
    WriteWindLog(LoadResString(kStrWindLogWindDirection), angle);
    WriteWindLog(L"  %-18s%g", L"μs", mu);
    WriteWindLog(L"  %-18s%g", L"B(m)", width);
    WriteWindLog(L"  %-18s%g", L"F(kN)", force);
  }
}

}  // namespace

DeviceFloorFactors CollectDeviceFloorFactors() {
  DeviceFloorFactors factors;
  ModelRelationData& host = *Get();
  const int current = host.currentFloor ? *host.currentFloor : 0;
  const int standards = host.standardCount ? *host.standardCount : 0;
  for (int s = 1; s <= standards; ++s) {
    host.ReadFlr(s);
    int count = 0;
    kvqGetPetroDeviceCnt(&count);
    for (int n = 1; n <= count; ++n) {
      const kvqhost::PetroDevice* device = kvqGetPetroDevice(n);
      if (device == nullptr || !device->valid || FirstConnection(n) == 0) continue;
      const kvqhost::PetroDeviceDef* definition = kvqGetPetroDeviceDefById(device->def);
      if (definition == nullptr || definition->kind != kFloorDevice) continue;
      factors[device->id] = {static_cast<float>(DefinitionValue(*definition, 3)), static_cast<float>(DefinitionValue(*definition, 4))};
    }
  }
  if (current != 0) host.ReadFlr(current);
  return factors;
}

float FloorDeviceFactor() {
  const ModelRelationData& host = *Get();
  int deviceId = 0;
  for (const kvqhost::HostWall& wall : host.walls) {
    int type = 0, value = 0, count = 0;
    double number = 0;
    if (kvqGetLayerProperty(wall.id, L"PetroDevice", &type, &value, &number, &count) != 0 && type == kvqhost::kPropertyInt)
      deviceId = value;
  }
  if (deviceId == 0 || host.walls.empty()) return 1;
  const int grid = host.walls.back().grid;
  if (grid < 1 || static_cast<std::size_t>(grid) > host.grids.size()) return 1;
  const kvqhost::HostGrid& line = host.grids[static_cast<std::size_t>(grid) - 1];
  if (line.axis < 1 || static_cast<std::size_t>(line.axis) > host.axes.size()) return 1;
  const kvqhost::HostAxis& axis = host.axes[static_cast<std::size_t>(line.axis) - 1];
  const int centre = -axis.first;
  if (!axis.IsArc() || static_cast<std::size_t>(centre) > host.joints.size()) return 1;
  const kvqhost::HostJoint& first = JointRecord(line.jointI);
  const kvqhost::HostJoint& middle = JointRecord(centre);
  const double radius = std::hypot(first.x - middle.x, first.y - middle.y);
  const kvqhost::PetroDevice* device = kvqGetPetroDeviceById(deviceId);
  const kvqhost::PetroDeviceDef* definition = device ? kvqGetPetroDeviceDefById(device->def) : nullptr;
  if (definition == nullptr || definition->kind != kFloorDevice || radius <= kSmallestRadius) return 1;
  return static_cast<float>(DefinitionValue(*definition, 9) / radius + 1);
}

void ReportUnconnectedDevices(int floor) {
  int count = 0;
  kvqGetPetroDeviceCnt(&count);
  for (int n = 1; n <= count; ++n) {
    const kvqhost::PetroDevice* device = kvqGetPetroDevice(n);
    if (device != nullptr && device->valid && FirstConnection(n) == 0)
      LogWarning(LoadResString(kStrWindDeviceUnconnected).GetString(), floor, device->id);
  }
}

void LoadTowerDevices(SpecialWindData& data, int floor, int tower, const std::vector<float>& directions) {
  int count = 0;
  kvqGetPetroDeviceCnt(&count);
  for (int n = 1; n <= count; ++n) {
    const int joint = FirstConnection(n);
    if (joint == 0 || StructureTowerInfo::GetJDTower(floor, joint) != tower) continue;
    const kvqhost::PetroDevice* device = kvqGetPetroDevice(n);
    const kvqhost::PetroDeviceDef* definition = device && device->valid ? kvqGetPetroDeviceDefById(device->def) : nullptr;
    if (definition == nullptr) continue;
    if (const std::optional<WindShape> shape = ShapeOf(*definition))
      LoadDevice(data, floor, tower, directions, n, *device, *shape);
  }
}

}  // namespace kvq::wind
