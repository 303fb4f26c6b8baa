#pragma once
// The stored form of a position in the analysis model: three single-precision floats, millimetres,
// z up. Node positions, adjusted positions and mesh points are kept this way.

struct Point3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
