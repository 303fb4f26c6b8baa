// The orientation nodes of the bar elements and their element sets by section and line loads.
#include "export/abaqus/model/FeaInfoReader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace kvq::abaqus {

namespace {

constexpr double kSameCoordinate = 0.001;  // mm
// Line loads at most this large count as none in the set names.
constexpr double kNoLineLoad = 0.001;
// A level member's orientation node lies this far below and beside the plan extents' corner.
constexpr double kBesideExtent = 1;

void RecordExtents(DataModel& model) {
  std::array<double, 4>& extent = model.m_dExtent;
  extent = {0, 0, 0, 0};
  for (const auto& [id, node] : model.m_mapNode) {
    extent[0] = std::min(extent[0], node.x);
    extent[1] = std::min(extent[1], node.y);
    extent[2] = std::max(extent[2], node.x);
    extent[3] = std::max(extent[3], node.y);
  }
}

DataModel::TextMap<DataModel::IntList>* SetTableOf(DataModel& model, int elementKind) {
  switch (elementKind) {
    case 0: return &model.m_mapBarSetA;
    case 1: return &model.m_mapBarSetB;
    case 2: return &model.m_mapBarSetC;
    default: return nullptr;
  }
}

// The point's key "%f+%f+%f": points whose coordinates print alike share an orientation node.
std::string PointKey(double x, double y, double z) {
  std::string key;
  char text[400];
  for (const double value : {x, y, z}) {
    if (!key.empty()) key += '+';
    key.append(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr);
  }
  return key;
}

// Both bars go into one element set: the same kind, section and line loads (bit for bit, so that
// values printing differently, 0 and -0, are told apart).
bool InSameSet(const DmBarElem& a, const DmBarElem& b) {
  return a.elementKind == b.elementKind && a.section == b.section &&
         std::bit_cast<std::uint64_t>(a.deadLineLoad) == std::bit_cast<std::uint64_t>(b.deadLineLoad) &&
         std::bit_cast<std::uint64_t>(a.liveLineLoad) == std::bit_cast<std::uint64_t>(b.liveLineLoad);
}

}  // namespace

void FeaInfoReader::AssignOrientationNodes(DataModel& model) const {
  RecordExtents(model);
  std::map<std::string, int> shared;  // point key -> orientation node
  std::array<double, 3> lastPoint{};
  int lastNode = 0;
  for (auto& [id, bar] : model.m_mapBarElem) {
    const auto i = model.m_mapNode.find(bar.nodeI);
    const auto j = model.m_mapNode.find(bar.nodeJ);
    // An element without both end nodes cannot be oriented; the writer has no line for it either.
    if (i == model.m_mapNode.end() || j == model.m_mapNode.end()) continue;
    const DmNode& a = i->second;
    const DmNode& b = j->second;
    std::array<double, 3> d{};
    if (const auto section = model.m_mapSection.find(bar.section); section != model.m_mapSection.end())
      d = section->second.n1Direction;
    double x = a.x - d[0], y = a.y - d[1], z = a.z - d[2];
    if (std::fabs(a.z - b.z) < kSameCoordinate) {
      x = model.m_dExtent[0] - kBesideExtent;
      y = model.m_dExtent[1] - kBesideExtent;
      z = a.z;
    } else if (std::fabs(a.x - b.x) < kSameCoordinate && std::fabs(a.y - b.y) < kSameCoordinate) {
      z = 0;
    }
    // A bar whose point is the last bar's, bit for bit (level bars of a floor all are), has its node.
    const std::array<double, 3> point{x, y, z};
    if (lastNode != 0 && std::memcmp(point.data(), lastPoint.data(), sizeof point) == 0) {
      bar.orientationNode = lastNode;
      continue;
    }
    const std::string key = PointKey(x, y, z);
    auto found = shared.find(key);
    if (found == shared.end()) found = shared.emplace(key, NewExportNode(model, x, y, z, a.floor, a.tower)).first;
    bar.orientationNode = found->second;
    lastPoint = point;
    lastNode = found->second;
  }

  // Each bar's number into its set. Bars in id order mostly follow a neighbour of the same set,
  // whose set is then taken over rather than named again.
  DataModel::IntList* set = nullptr;
  const DmBarElem* previous = nullptr;
  CString name;
  for (const auto& [id, bar] : model.m_mapBarElem) {
    if (previous == nullptr || !InSameSet(*previous, bar)) {
      if (bar.deadLineLoad > kNoLineLoad || bar.liveLineLoad > kNoLineLoad)
        name.Format(L"%s+%.3f+%.3f", bar.section.GetString(), bar.deadLineLoad, bar.liveLineLoad);
      else
        name.Format(L"%s-0", bar.section.GetString());
      DataModel::TextMap<DataModel::IntList>* sets = SetTableOf(model, bar.elementKind);
      set = sets != nullptr ? &(*sets)[name] : nullptr;
      if (set != nullptr) model.m_mapSectionSetGroup[bar.section.Text()][name] = 1;
    }
    if (set != nullptr) set->push_back(id);
    previous = &bar;
  }
}

}  // namespace kvq::abaqus
