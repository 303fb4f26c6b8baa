#include "model/NodePointIndex.h"

using namespace kvq::model;

namespace {

float Coordinate(const Point3f& p, FuzzyPointOrder::Axis axis) {
  switch (axis) {
    case FuzzyPointOrder::kX: return p.x;
    case FuzzyPointOrder::kY: return p.y;
    case FuzzyPointOrder::kZ: return p.z;
  }
  return 0.0f;
}

FuzzyPointOrder Order(float t, FuzzyPointOrder::Axis a, FuzzyPointOrder::Axis b, FuzzyPointOrder::Axis c,
                      bool descending) {
  FuzzyPointOrder order;
  order.tolerance = t;
  order.sequence = {a, b, c};
  order.descending = descending;
  return order;
}

}  // namespace

bool FuzzyPointOrder::operator()(const Point3f& a, const Point3f& b) const {
  for (Axis axis : sequence) {
    // Negating both values turns "a > b + t" into the ascending rule exactly.
    const float va = descending ? -Coordinate(a, axis) : Coordinate(a, axis);
    const float vb = descending ? -Coordinate(b, axis) : Coordinate(b, axis);
    if (va < vb - tolerance) return true;
    if (vb < va - tolerance) return false;
  }
  return false;
}

NodePointIndex::NodePointIndex(float tolerance)
    : tolerance_(tolerance),
      maps_{Map(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kX, FuzzyPointOrder::kY, false)),
            Map(Order(tolerance, FuzzyPointOrder::kY, FuzzyPointOrder::kX, FuzzyPointOrder::kZ, false)),
            Map(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kX, FuzzyPointOrder::kY, true)),
            Map(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kY, FuzzyPointOrder::kX, false)),
            Map(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kY, FuzzyPointOrder::kX, true))} {}

void NodePointIndex::Add(const Point3f& point, int32_t id) {
  for (auto& map : maps_) map.Insert(point, id);
}

bool NodePointIndex::Find(const Point3f& point, int32_t& id) const {
  for (const auto& map : maps_) {
    if (const int32_t* found = map.Find(point)) {
      id = *found;
      return true;
    }
  }
  return false;
}

void NodePointIndex::Clear() {
  for (auto& map : maps_) map.Clear();
  for (auto& links : links_) links.clear();
}

void NodePointIndex::RebuildIdLinks() {
  for (std::size_t k = 0; k < maps_.size(); ++k) {
    links_[k].clear();
    maps_[k].ForEach([&links = links_[k]](Map::Handle entry, const Point3f&, int32_t id) { links[id] = entry; });
  }
}

void NodePointIndex::RemoveNode(int32_t id) {
  for (std::size_t k = 0; k < maps_.size(); ++k) {
    const auto link = links_[k].find(id);
    if (link == links_[k].end()) continue;
    maps_[k].Erase(link->second);
    links_[k].erase(link);
  }
}

bool NodePointIndex::HasValidStructure() const {
  for (const auto& map : maps_) {
    if (!map.HasValidStructure()) return false;
  }
  return true;
}
