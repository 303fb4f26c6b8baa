#pragma once
// The names the writers give materials and sections, and the normalised rebar grade codes of the
// host's floor parameters.
#include "export/common/ExportModel.h"

#include <string>

namespace kvq::exporter {

// "C30" for concrete, "Q345" for steel, "C30+Q345" for steel and concrete together; empty for
// any other kind.
std::wstring MaterialGradeName(const ExportMaterial& material);
// The Chinese name of a section shape code; a code without a name of its own is a rectangle.
std::wstring SectionShapeName(int shapeCode);
// The shape's name followed by the section's dimensions (its parameters from the second to the
// third-last), each rounded to a whole number, joined by "X": 矩形400X600.
std::wstring SectionNameFromShape(const ExportSection& section);
// The rebar grade code the writers know: 1, 2, 4 to 8 (the code's absolute value), else 3.
int NormaliseRebarGrade(int code);

}  // namespace kvq::exporter
