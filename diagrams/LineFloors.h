#pragma once
// The objects of the 3D line diagram by floor, listed once per drawing, and which of them a floor
// takes: nodes, beams, slabs and the node restraint and coupling records of the ground level
// (floor 0) are taken with floor 1 unless the floor list holds the ground level itself, so that
// nothing is drawn or tagged twice. The full draw and the switch-driven redraw share them.
#include "diagrams/FloorLists.h"
#include "diagrams/LineScene.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <optional>
#include <vector>

namespace kvq::diagrams {

class LineFloors {
 public:
  template <class Object>
  using Entries = std::vector<typename FloorLists<Object>::Entry>;

  // Each table is listed by floor when it is first asked for (a redraw of one kind of content
  // lists only what it draws); a restraint or coupling record whose node the store does not hold is
  // left out and logged.
  explicit LineFloors(const LineScene& scene);

  // Whether floor takes the ground level's nodes, beams, slabs and node records.
  bool GroundJoins(int floor) const { return floor == 1 && !groundListed_; }

  Entries<CPJD> Nodes(int floor) const { return Listed(nodes_, scene_.store.nodes).On(floor, GroundJoins(floor)); }
  // Nodes of the floor alone (the link labels and master–slave lines).
  Entries<CPJD> OwnNodes(int floor) const { return Listed(nodes_, scene_.store.nodes).On(floor, false); }
  // Beams; the construction-step view leaves the ground level's out.
  Entries<CPBE> Beams(int floor, bool withGround) const {
    return Listed(beams_, scene_.store.beams).On(floor, withGround && GroundJoins(floor));
  }
  Entries<CPCL> Columns(int floor) const { return Listed(columns_, scene_.store.columns).On(floor, false); }
  Entries<CPBR> Braces(int floor) const { return Listed(braces_, scene_.store.braces).On(floor, false); }
  Entries<CPWA> Walls(int floor) const { return Listed(walls_, scene_.store.walls).On(floor, false); }
  Entries<CPSB> Slabs(int floor) const { return Listed(slabs_, scene_.store.slabs).On(floor, GroundJoins(floor)); }
  Entries<kvq::model::NodeConstraint> Restraints(int floor) const;
  Entries<kvq::model::NodeCoupling> Couplings(int floor) const;

  // A node carries a support symbol: fixed or supported kind, a soil spring, or a restraint
  // record without partner.
  bool HasSupport(int32_t id, const CPJD& node) const;

 private:
  template <class Object, class Table>
  static const FloorLists<Object>& Listed(std::optional<FloorLists<Object>>& lists, const Table& table) {
    if (!lists) lists = ListByFloor<Object>(table);
    return *lists;
  }

  const LineScene& scene_;
  const bool groundListed_;
  mutable std::optional<FloorLists<CPJD>> nodes_;
  mutable std::optional<FloorLists<CPBE>> beams_;
  mutable std::optional<FloorLists<CPCL>> columns_;
  mutable std::optional<FloorLists<CPBR>> braces_;
  mutable std::optional<FloorLists<CPWA>> walls_;
  mutable std::optional<FloorLists<CPSB>> slabs_;
  mutable std::optional<FloorLists<kvq::model::NodeConstraint>> restraints_;
  mutable std::optional<FloorLists<kvq::model::NodeCoupling>> couplings_;
};

}  // namespace kvq::diagrams
