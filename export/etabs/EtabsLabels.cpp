// The labels of the line and area objects: objects whose ends or corners map to the same ETABS
// points, in the same order, share one label, numbered from 1 per prefix in the order of the model.
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsReading.h"
#include "win/Format.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kvq::etabs {

namespace {

// The label of a point sequence: the one its first object got, else the prefix and the next number.
template <class Key>
class Labeller {
 public:
  explicit Labeller(const wchar_t* prefix) : prefix_(prefix) {}
  const std::wstring& LabelOf(Key key) {
    const auto [found, added] = labels_.try_emplace(std::move(key));
    if (added) found->second = kvq::FormatWide(L"%s%d", prefix_, static_cast<int>(labels_.size()));
    return found->second;
  }

 private:
  const wchar_t* prefix_;
  std::map<Key, std::wstring> labels_;
};

const wchar_t* LinePrefix(const EtabsLine& line) {
  switch (line.kind) {
    case 1: return L"B";
    case 2: return L"C";
    case 3: return line.isLink ? L"LN" : L"BR";
    default: return nullptr;
  }
}

}  // namespace

void AssignObjectLabels(EtabsModel& model) {
  std::map<std::wstring, Labeller<std::pair<int, int>>> lineLabels;
  for (EtabsLine& line : model.lines) {
    const wchar_t* prefix = LinePrefix(line);
    if (prefix == nullptr) continue;
    auto& labeller = lineLabels.try_emplace(prefix, prefix).first->second;
    line.label = labeller.LabelOf({PointOfNode(model, line.nodeI), PointOfNode(model, line.nodeJ)});
  }
  Labeller<std::vector<int>> walls(L"W");
  Labeller<std::vector<int>> floors(L"S");
  for (EtabsArea& area : model.areas) {
    std::vector<int> points;
    if (area.areaKind == 1) {
      for (const int node : area.nodes) points.push_back(PointOfNode(model, node));
      area.outputName = walls.LabelOf(std::move(points));
    } else if (area.areaKind == 2) {
      for (const int node : area.floorNodes) points.push_back(PointOfNode(model, node));
      area.outputName = floors.LabelOf(std::move(points));
    }
  }
}

}  // namespace kvq::etabs
