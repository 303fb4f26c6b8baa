#pragma once
// The cross product of two vectors held as plain double components.

// (a, b, c) × (d, e, f) into x, y, z: b·f − c·e, c·d − a·f, a·e − b·d.
void CrossProduct3D(double a, double b, double c, double d, double e, double f, double& x, double& y, double& z);
