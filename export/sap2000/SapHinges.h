#pragma once
// The fibres of a section's shapes for the plastic hinges of a frame.
#include "export/sap2000/SapModel.h"

#include <vector>

namespace kvq::sap2000 {

// 64 fibres of a rectangle, four of a box, three of an I shape; nothing unless the first shape is
// a rectangle. Each fibre has its shape's material.
std::vector<SapFiber> ShapeFibres(const std::vector<SapFrameSection>& shapes);

}  // namespace kvq::sap2000
