#include "model/CalcGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float VectorAngle3d(float ax, float ay, float az, float bx, float by, float bz) {
  const double dot = double(ax) * bx + double(ay) * by + double(az) * bz;
  const double lengths = std::sqrt(double(ax) * ax + double(ay) * ay + double(az) * az) *
                         std::sqrt(double(bx) * bx + double(by) * by + double(bz) * bz);
  double c = dot / lengths;
  if (std::isnan(c)) c = -1.0;
  return static_cast<float>(std::acos(std::clamp(c, -1.0, 1.0)));
}

float VectorAngleDeg3d(float ax, float ay, float az, float bx, float by, float bz) {
  return static_cast<float>(VectorAngle3d(ax, ay, az, bx, by, bz) * (180.0 / std::numbers::pi));
}

float VectorAngleDeg2d(float x1, float y1, float x2, float y2) {
  const double from = std::atan2(double(y1), double(x1)), to = std::atan2(double(y2), double(x2));
  double turn = to - from;
  if (turn <= -std::numbers::pi) turn += 2.0 * std::numbers::pi;
  if (turn > std::numbers::pi) turn -= 2.0 * std::numbers::pi;
  return static_cast<float>(turn * (180.0 / std::numbers::pi));
}
