#pragma once
// A position of the analysis model in single precision (mm).

struct Point3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
