#pragma once
// Small geometric operations on the calculation model's float coordinates (mm) that several
// model-building steps share.

// The angle between two vectors in radians; a zero-length vector gives π.
float VectorAngle3d(float ax, float ay, float az, float bx, float by, float bz);
// The same angle in degrees.
float VectorAngleDeg3d(float ax, float ay, float az, float bx, float by, float bz);
// The signed direction angle from plan vector (x1, y1) to (x2, y2), degrees in (-180, 180].
float VectorAngleDeg2d(float x1, float y1, float x2, float y2);
