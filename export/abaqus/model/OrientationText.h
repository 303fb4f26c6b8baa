#pragma once
// Orientation texts of the export model's connectors: a direction as "%f,%f,%f," and the key of a
// two-node connector's orientation (its direction and a second vector not parallel to it).
#include "export/abaqus/model/VectorGeometry.h"
#include "mfc/CString.h"

namespace kvq::abaqus {

// The vector from b to a, made a unit vector when at least 1e-6 long, as "%f,%f,%f,".
CString DirectionText(const Vec3& a, const Vec3& b);

// The orientation key of a connector from partner to node: DirectionText and the reference
// "0.00,1.00,0.00". A connector along global Y takes "0.00,0.00,1.00" instead, and one of no
// length the global X direction, so that the two vectors always span a plane.
CString ConnectorOrientationKey(const Vec3& node, const Vec3& partner);

}  // namespace kvq::abaqus
