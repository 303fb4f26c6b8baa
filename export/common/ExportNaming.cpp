// Material and section names and rebar grade codes of the export model.
#include "export/common/ExportNaming.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace kvq::exporter {

namespace {

// Turns the codes and numbers of material and section records into display names, and folds rebar
// codes into a small known set. A section's name starts from this table, or from the rectangle's
// name when its code is absent, and then takes its rounded dimensions. Several codes share one
// name, so a name does not identify its code.
const std::map<int, const wchar_t*> kShapeNames = {
    {2, L"工字形"},        {3, L"圆形"},           {4, L"正多边形"},       {5, L"槽形"},
    {6, L"十字形"},        {7, L"箱形"},           {8, L"圆管"},           {9, L"双槽"},
    {10, L"十字工"},       {11, L"梯形"},          {12, L"钢管混凝土"},    {13, L"工形劲"},
    {14, L"箱形劲"},       {15, L"十字劲"},        {21, L"矩形变截面"},    {22, L"梯形变截面"},
    {23, L"箱形变截面"},   {26, L"型钢"},          {28, L"L形"},           {29, L"T形"},
    {99, L"自定义多边形"}, {101, L"不对称十字劲"}, {102, L"圆形劲"},       {103, L"外圆内工形劲"},
    {104, L"外圆内圆形劲"}, {105, L"外圆内十字劲"}, {301, L"外圆内十字劲"}, {302, L"外圆内十字劲"},
    {303, L"外圆内十字劲"}, {304, L"外圆内十字劲"}, {305, L"305截面"},      {405, L"自定义截面"},
};
constexpr wchar_t kRectangle[] = L"矩形";

std::wstring ConcreteName(const ExportMaterial& material) { return L"C" + std::to_wstring(material.concreteGrade); }
std::wstring SteelName(const ExportMaterial& material) { return L"Q" + std::to_wstring(material.steelStrength); }

}  // namespace

std::wstring MaterialGradeName(const ExportMaterial& material) {
  switch (material.kind) {
    case 0:
      return ConcreteName(material);
    case 1:
      return SteelName(material);
    case 2:
      return ConcreteName(material) + L"+" + SteelName(material);
    // Other kinds, such as 3 and 4, get an empty name rather than an error.
    default:
      return {};
  }
}

std::wstring SectionShapeName(int shapeCode) {
  auto found = kShapeNames.find(shapeCode);
  return found != kShapeNames.end() ? found->second : kRectangle;
}

std::wstring SectionNameFromShape(const ExportSection& section) {
  std::wstring name = SectionShapeName(section.shapeType);
  const std::size_t count = section.dims.size();
  // Also keeps the unsigned count - 3 below from wrapping when there are fewer than three
  // dimensions.
  if (count < 4) return name;
  // With five values 1, 400, 600, 0, 0 the loop takes indices 1 and 2, giving 400X600.
  for (std::size_t at = 1; at <= count - 3; ++at) {
    if (at > 1) name += L"X";
    name += std::to_wstring(std::lround(section.dims[at]));
  }
  return name;
}

int NormaliseRebarGrade(int code) {
  // Widened first because the absolute value of the smallest int does not fit an int.
  const long long magnitude = std::llabs(static_cast<long long>(code));
  switch (magnitude) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
      return static_cast<int>(magnitude);
    // Takes 0, 3 and everything from 9 up, while -5 has already become 5 above.
    default:
      return 3;
  }
}

}  // namespace kvq::exporter
