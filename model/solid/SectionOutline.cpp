/*
 * Turns a section outline into a mesh that solids can be built on. The element size from the
 * project settings decides how finely DivideOutline cuts the edges. MeshDividedOutline gives those
 * points to the mesher and translates the side lists from outline point numbers to mesh node
 * numbers, and PlaceMeshedSection maps the flat result onto both end faces. Points and nodes count
 * from 1, which leaves 0 free to mean none.
 */
#include "model/solid/SectionOutline.h"

#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>

namespace kvq::model {

// The whole text must be a number: "300" and " 300 " pass, while "300mm" stops the conversion at
// the "m" and fails. size is written only on success.
bool ReadSolidElementSize(float& size) {
  CString text;
  ReadDesignControlKey(text, L"实体元尺寸", L"300", 1);
  const wchar_t* begin = text.GetString();
  wchar_t* end = nullptr;
  double value = std::wcstod(begin, &end);
  while (end != nullptr && *end != 0 && std::iswspace(*end)) ++end;
  bool numeric = end != begin && end != nullptr && *end == 0;
  // wcstod also accepts "inf" and "nan", and a NaN would pass both range comparisons, so
  // finiteness is tested separately.
  if (!numeric || !std::isfinite(value) || value <= 0 || value > 1e6) {
    LogError(LoadResString(kStrSolidElementSizeInvalid), text.GetString());
    return false;
  }
  size = static_cast<float>(value);
  return true;
}

// size must be above 0, since edge lengths are divided by it. sideOfEdge needs an entry for each
// corner, each from 0 to sideCount - 1, because it indexes out.sides directly.
DividedOutline DivideOutline(const std::vector<gePoint2d>& corners, const std::vector<int>& sideOfEdge, int sideCount,
                             double size) {
  DividedOutline out;
  out.sides.resize(sideCount);
  const std::size_t n = corners.size();
  std::vector<int32_t> firstPoint(n);
  std::vector<int> parts(n);
  for (std::size_t k = 0; k < n; ++k) {
    const gePoint2d& a = corners[k];
    const gePoint2d& b = corners[(k + 1) % n];
    double length = std::hypot(b.x - a.x, b.y - a.y);
    out.largestEdge = std::max(out.largestEdge, length);
    // With size 300, an edge of 1000 gives floor(3.83) = 3 parts; an edge of 200 gives 1 and is
    // raised to 2.
    parts[k] = std::max(2, static_cast<int>(std::floor(length / size + 0.5)));
    firstPoint[k] = static_cast<int32_t>(out.x.size()) + 1;
    for (int p = 0; p < parts[k]; ++p) {
      double f = static_cast<double>(p) / parts[k];
      out.x.push_back(a.x + (b.x - a.x) * f);
      out.y.push_back(a.y + (b.y - a.y) * f);
    }
  }
  // If edges 0 and 1 lie on one side with two parts each, the first leaves 1, 2, 3 and the second
  // starts with 3 again, which is dropped, so the list becomes 1, 2, 3, 4, 5.
  auto append = [](std::vector<int32_t>& list, int32_t number) {
    if (list.empty() || list.back() != number) list.push_back(number);
  };
  for (std::size_t k = 0; k < n; ++k) {
    std::vector<int32_t>& list = out.sides[sideOfEdge[k]];
    for (int p = 0; p < parts[k]; ++p) append(list, firstPoint[k] + p);
    append(list, k + 1 < n ? firstPoint[k + 1] : 1);
  }
  return out;
}

// Fills from place c down, so the triangle {5, 8, 9} becomes {9, 8, 5, 0}.
std::array<int32_t, 4> ReversedElement(const std::vector<int32_t>& nodes) {
  std::array<int32_t, 4> element{};
  const std::size_t c = std::min<std::size_t>(nodes.size(), 4);
  for (std::size_t k = 0; k < c; ++k) element[c - 1 - k] = nodes[k];
  return element;
}

bool MeshDividedOutline(const DividedOutline& outline, const CString& member, MeshedSection& section) {
  geoloubanwanggezcx_c mesher(100000, 10000);
  SectionMesh mesh;
  SectionMeshStatus status =
      mesher.Mesh(outline.largestEdge, static_cast<int>(outline.x.size()), outline.x.data(), outline.y.data(), mesh);
  if (status == SectionMeshStatus::kTooLarge) {
    LogError(LoadResString(kStrSectionMeshTooLarge), member.GetString(), SectionMeshLimits::kNodes,
             SectionMeshLimits::kElements);
    return false;
  }
  if (status != SectionMeshStatus::kDone) {
    LogError(LoadResString(kStrSectionMeshFailed), member.GetString());
    return false;
  }
  // The result is replaced only after the mesher has succeeded; a refused outline leaves the
  // caller's section as it was.
  section = MeshedSection{};
  std::map<int32_t, int32_t> nodeOfPoint;
  for (int q = 0; q < mesh.NodeCount(); ++q) {
    section.nodes.emplace_back(mesh.x[q], mesh.y[q]);
    if (mesh.outlinePoint[q] != 0) nodeOfPoint[mesh.outlinePoint[q]] = q + 1;
  }
  for (const std::vector<int32_t>& element : mesh.elements) section.elements.push_back(ReversedElement(element));
  // The copied lists still hold outline point numbers. If point 3 became the mesh node at index 6,
  // each 3 is rewritten to 7.
  section.sides = outline.sides;
  for (std::vector<int32_t>& side : section.sides)
    for (int32_t& number : side)
      if (auto at = nodeOfPoint.find(number); at != nodeOfPoint.end()) number = at->second;
  return true;
}

// Start node k and end node k come from the same section node, which is what lets one element list
// serve both faces. Nodes are appended but elements are overwritten with numbers counted from the
// first section node, so the node lists of out must be empty on entry.
void PlaceMeshedSection(const MeshedSection& section, const std::function<Point3f(const gePoint2d&)>& atStart,
                        const std::function<Point3f(const gePoint2d&)>& atEnd, SolidSectionMesh& out) {
  for (const gePoint2d& p : section.nodes) {
    out.startNodes.push_back(atStart(p));
    out.endNodes.push_back(atEnd(p));
  }
  out.startElements = section.elements;
  out.endElements = section.elements;
  out.outlineSides = section.sides;
}

}  // namespace kvq::model
