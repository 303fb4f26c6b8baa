// The labels of the line and area objects: objects whose ends or corners map to the same ETABS
// points, in the same order, share one label, numbered from 1 per prefix in the order of the model.
#include "export/etabs/EtabsLabelIndex.h"
#include "export/etabs/EtabsReading.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace kvq::etabs {

void SetNumberedName(std::wstring& name, std::wstring_view prefix, int number) {
  char digits[16];
  const std::size_t count = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
  // Widened here: appending the char range itself would go through a temporary wide string.
  wchar_t wide[sizeof digits];
  std::copy(digits, digits + count, wide);
  name.assign(prefix);
  name.append(wide, count);
}

namespace {

// The labels of one prefix: a point sequence gets the number its first object got, else the next.
// The objects of one label share its text, made once.
class Labeller {
 public:
  explicit Labeller(std::wstring_view prefix) : prefix_(prefix) {}
  void Label(SharedName& label, const int* points, std::size_t count) {
    const auto number = static_cast<std::size_t>(numbers_.NumberOf(points, count));
    if (number >= labels_.size()) labels_.resize(number + 1);
    if (labels_[number].str().empty()) {
      std::wstring text;
      SetNumberedName(text, prefix_, static_cast<int>(number));
      labels_[number] = SharedName(std::move(text));
    }
    label = labels_[number];
  }

 private:
  std::wstring_view prefix_;
  FirstSeenNumbers numbers_;
  std::vector<SharedName> labels_;  // by number
};

// The labellers of the line kinds: beams, columns, braces and link braces.
struct LineLabellers {
  Labeller beams{L"B"}, columns{L"C"}, braces{L"BR"}, links{L"LN"};
  Labeller* Of(const EtabsLine& line) {
    switch (line.kind) {
      case 1: return &beams;
      case 2: return &columns;
      case 3: return line.isLink ? &links : &braces;
      default: return nullptr;
    }
  }
};

// The objects are large and an area's corners lie elsewhere on the heap: the walk asks for them
// some objects ahead, so that their memory arrives while earlier ones are labelled.
constexpr std::size_t kPrefetchAhead = 8;

}  // namespace

void AssignObjectLabels(EtabsModel& model) {
  const NodePointTable points(model.nodePoint);
  LineLabellers lineLabellers;
  std::vector<EtabsLine>& lines = model.lines;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k + 2 * kPrefetchAhead < lines.size()) __builtin_prefetch(&lines[k + 2 * kPrefetchAhead]);
    EtabsLine& line = lines[k];
    Labeller* const labeller = lineLabellers.Of(line);
    if (labeller == nullptr) continue;
    const int ends[] = {points.PointOf(line.nodeI), points.PointOf(line.nodeJ)};
    labeller->Label(line.label, ends, std::size(ends));
  }
  Labeller walls(L"W");
  Labeller floors(L"S");
  std::vector<int> corners;
  EtabsAreaList& areas = model.areas;
  for (std::size_t k = 0; k < areas.size(); ++k) {
    if (k + 2 * kPrefetchAhead < areas.size()) __builtin_prefetch(&areas[k + 2 * kPrefetchAhead]);
    if (k + kPrefetchAhead < areas.size()) __builtin_prefetch(areas[k + kPrefetchAhead].floorNodes.data());
    EtabsArea& area = areas[k];
    corners.clear();
    if (area.areaKind == 1) {
      for (const int node : area.nodes) corners.push_back(points.PointOf(node));
      walls.Label(area.outputName, corners.data(), corners.size());
    } else if (area.areaKind == 2) {
      for (const int node : area.floorNodes) corners.push_back(points.PointOf(node));
      floors.Label(area.outputName, corners.data(), corners.size());
    }
  }
}

}  // namespace kvq::etabs
