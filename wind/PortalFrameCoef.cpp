#include "wind/PortalFrameCoef.h"

#include "wind/FactorSupport.h"

namespace kvq::wind {

namespace {

struct Cell {
  float first;
  float second;
};

// The four zones of a wind across the ridge, each for the middle and then the end zone, one cell
// per roof angle of the enclosure.
template <std::size_t Angles>
struct AcrossRidgeZones {
  std::array<double, Angles> angles;
  std::array<std::array<Cell, Angles>, 4> middle;
  std::array<std::array<Cell, Angles>, 4> end;
  Cell sideWalls;  // zones 5 and 6, middle and end, one row at 90°
};

const AcrossRidgeZones<5> kEnclosedAcross = {
    {5, 10.5, 15.6, 20, 30},
    {{
        {{{0.22f, 0.58f}, {0.26f, 0.62f}, {0.30f, 0.66f}, {0.35f, 0.71f}, {0.38f, 0.74f}}},
        {{{-0.87f, -0.51f}, {-0.87f, -0.51f}, {-0.87f, -0.51f}, {-0.87f, -0.51f}, {0.03f, 0.39f}}},
        {{{-0.55f, -0.19f}, {-0.58f, -0.22f}, {-0.62f, -0.26f}, {-0.66f, -0.30f}, {-0.61f, -0.25f}}},
        {{{-0.47f, -0.11f}, {-0.51f, -0.15f}, {-0.55f, -0.19f}, {-0.61f, -0.25f}, {-0.55f, -0.19f}}},
    }},
    {{
        {{{0.43f, 0.79f}, {0.49f, 0.85f}, {0.54f, 0.90f}, {0.62f, 0.98f}, {0.51f, 0.87f}}},
        {{{-1.25f, -0.89f}, {-1.25f, -0.89f}, {-1.25f, -0.89f}, {-1.25f, -0.89f}, {0.09f, 0.45f}}},
        {{{-0.71f, -0.35f}, {-0.76f, -0.40f}, {-0.81f, -0.45f}, {-0.87f, -0.51f}, {-0.71f, -0.35f}}},
        {{{-0.61f, -0.25f}, {-0.67f, -0.31f}, {-0.74f, -0.38f}, {-0.82f, -0.46f}, {-0.66f, -0.30f}}},
    }},
    {-0.63f, -0.27f},
};

const AcrossRidgeZones<5> kPartiallyEnclosedAcross = {
    {5, 10.5, 15.6, 20, 30},
    {{
        {{{-0.15f, 0.95f}, {-0.11f, 0.99f}, {-0.07f, 1.03f}, {-0.02f, 1.08f}, {0.01f, 1.11f}}},
        {{{-1.24f, -0.14f}, {-1.24f, -0.14f}, {-1.24f, -0.14f}, {-1.24f, -0.14f}, {-0.34f, 0.76f}}},
        {{{-0.92f, 0.18f}, {-0.95f, 0.15f}, {-0.99f, 0.11f}, {-1.03f, 0.07f}, {-0.98f, 0.12f}}},
        {{{-0.84f, 0.26f}, {-0.88f, 0.22f}, {-0.92f, 0.18f}, {-0.98f, 0.12f}, {-0.92f, 0.18f}}},
    }},
    {{
        {{{0.06f, 1.16f}, {0.12f, 1.22f}, {0.17f, 1.27f}, {0.25f, 1.35f}, {0.14f, 1.24f}}},
        {{{-1.62f, -0.52f}, {-1.62f, -0.52f}, {-1.62f, -0.52f}, {-1.62f, -0.52f}, {-0.28f, 0.82f}}},
        {{{-1.08f, 0.02f}, {-1.13f, -0.03f}, {-1.20f, -0.10f}, {-1.24f, -0.14f}, {-1.08f, 0.02f}}},
        {{{-0.98f, 0.12f}, {-1.04f, 0.06f}, {-1.11f, -0.01f}, {-1.19f, -0.09f}, {-1.03f, 0.07f}}},
    }},
    {-1.00f, 0.10f},
};

// Zone 3E at 45° is +0.20 where zone 3 has −0.20: kept as the table has always had it.
const AcrossRidgeZones<3> kOpenAcross = {
    {10, 25, 45},
    {{
        {{{0.75f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.75f}}},
        {{{-0.50f, -0.20f}, {-0.50f, 0.50f}, {-0.50f, 1.40f}}},
        {{{-0.50f, -0.60f}, {-0.50f, -0.50f}, {-0.50f, -0.20f}}},
        {{{-0.75f, -0.75f}, {-0.75f, -0.75f}, {-0.75f, -0.75f}}},
    }},
    {{
        {{{0.75f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.75f}}},
        {{{-0.50f, -0.20f}, {-0.50f, 0.50f}, {-0.50f, 1.40f}}},
        {{{-0.50f, -0.60f}, {-0.50f, -0.50f}, {-0.50f, 0.20f}}},
        {{{-0.75f, -0.75f}, {-0.75f, -0.75f}, {-0.75f, -0.75f}}},
    }},
    {-0.75f, -0.75f},
};

// The open buildings' third coefficient of zones 1 to 4 (their 25° row).
constexpr std::array<float, 4> kOpenThirdCoefficient = {0.75f, 0.15f, -0.65f, -0.75f};
constexpr int kOpenThirdRow = 1;

// Wind along the ridge: per zone 1 to 6 (5 and 6 alike), middle then end zone, per enclosure.
struct AlongRidgeZone {
  std::array<Cell, 3> middle;
  std::array<Cell, 3> end;
};
const std::array<AlongRidgeZone, 5> kAlongRidge = {{
    {{{{0.22f, 0.58f}, {-0.15f, 0.95f}, {0.75f, 0.75f}}}, {{{0.43f, 0.79f}, {0.06f, 1.16f}, {0.75f, 0.75f}}}},
    {{{{-0.87f, -0.51f}, {-1.24f, -0.14f}, {-0.50f, -0.50f}}}, {{{-1.25f, -0.89f}, {-1.62f, -0.52f}, {-0.50f, -0.50f}}}},
    {{{{-0.55f, -0.19f}, {-0.92f, 0.18f}, {-0.50f, -0.50f}}}, {{{-0.71f, -0.35f}, {-1.08f, 0.02f}, {-0.50f, -0.50f}}}},
    {{{{-0.47f, -0.11f}, {-0.84f, 0.26f}, {-0.75f, -0.75f}}}, {{{-0.61f, -0.25f}, {-0.98f, 0.12f}, {-0.75f, -0.75f}}}},
    {{{{-0.63f, -0.27f}, {-1.00f, 0.10f}, {-0.75f, -0.75f}}}, {{{-0.63f, -0.27f}, {-1.00f, 0.10f}, {-0.75f, -0.75f}}}},
}};

constexpr double kSingleRowAngle = 90;

template <std::size_t Angles>
void AddAcrossRidge(PortalFrameTable& table, int enclosure, const AcrossRidgeZones<Angles>& zones) {
  for (int endZone = 0; endZone <= 1; ++endZone) {
    const auto& cells = endZone ? zones.end : zones.middle;
    for (int zone = 1; zone <= 4; ++zone) {
      std::vector<PortalFrameRow>& rows = table[{1, zone, endZone, enclosure}];
      for (std::size_t i = 0; i < Angles; ++i)
        rows.push_back({zones.angles[i], cells[zone - 1][i].first, cells[zone - 1][i].second});
    }
    for (int zone = 5; zone <= 6; ++zone)
      table[{1, zone, endZone, enclosure}] = {{kSingleRowAngle, zones.sideWalls.first, zones.sideWalls.second}};
  }
}

PortalFrameTable BuildTable() {
  PortalFrameTable table;
  AddAcrossRidge(table, 1, kEnclosedAcross);
  AddAcrossRidge(table, 2, kPartiallyEnclosedAcross);
  AddAcrossRidge(table, 3, kOpenAcross);
  for (int zone = 1; zone <= 6; ++zone) {
    const AlongRidgeZone& along = kAlongRidge[static_cast<std::size_t>(zone <= 5 ? zone - 1 : 4)];
    for (int endZone = 0; endZone <= 1; ++endZone)
      for (int enclosure = 1; enclosure <= 3; ++enclosure) {
        const Cell& cell = (endZone ? along.end : along.middle)[static_cast<std::size_t>(enclosure - 1)];
        table[{2, zone, endZone, enclosure}] = {{kSingleRowAngle, cell.first, cell.second}};
      }
  }
  return table;
}

}  // namespace

const PortalFrameTable& PortalFrameCoefTable() {
  static const PortalFrameTable table = BuildTable();
  return table;
}

std::array<float, 3> PortalFrameCoef(int enclosure, double roofAngle, int endZone, int zone, int direction) {
  std::array<float, 3> out{};
  const PortalFrameTable& table = PortalFrameCoefTable();
  const auto found = table.find({direction, zone, endZone, enclosure});
  if (found == table.end() || found->second.empty()) return out;
  const std::vector<PortalFrameRow>& rows = found->second;

  if (direction == 2) return {rows.front().first, rows.front().second, 0.0f};

  if (enclosure == static_cast<int>(Enclosure::kOpen)) {
    std::size_t taken = rows.size() - 1;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].angle >= roofAngle) {
        taken = i;
        break;
      }
    out[0] = rows[taken].first;
    out[1] = rows[taken].second;
    if (taken == kOpenThirdRow && zone >= 1 && zone <= 4)
      out[2] = kOpenThirdCoefficient[static_cast<std::size_t>(zone - 1)];
    return out;
  }

  std::vector<double> angles;
  for (const PortalFrameRow& row : rows) angles.push_back(row.angle);
  out[0] = static_cast<float>(InterpolateClamped(angles, roofAngle, [&](std::size_t i) { return rows[i].first; }));
  out[1] = static_cast<float>(InterpolateClamped(angles, roofAngle, [&](std::size_t i) { return rows[i].second; }));
  return out;
}

}  // namespace kvq::wind
