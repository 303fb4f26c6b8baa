#pragma once
// Linking the tower floors of the natural floors into towers and numbering them: every tower floor
// is linked with the tower floors of the floors directly below that it overlaps, and every
// connected column of tower floors takes one tower number. Above a reference floor a tower may not
// split (its floors are merged back into one), and a spatial top floor takes its towers from the
// floors below. These are steps of the automatic tower analysis.
#include "tower/TowerData.h"
#include "tower/TowerFloorLayout.h"

#include <set>
#include <utility>
#include <vector>

namespace kvq::tower {

struct LinkSettings {
  // The hand-made towers are kept: only their links are rebuilt, their numbers stay, and a smaller
  // overlap links.
  bool keepNumbers = false;
  // Spatial floors start tower chains too, and every floor below counts as directly below
  // (design-control key "空间层网架下连多塔").
  bool spatialFloorsLink = false;
  // Two floors that hold one tower floor each are linked whatever their overlap (parameter 117).
  bool linkSingleTowers = false;
  // Tower areas are found automatically (parameter 626): the merge above the reference floor runs.
  bool automaticAreas = false;
  int referenceFloor = 0;  // parameter 634; below 1 no merge

  // The project's settings.
  static LinkSettings OfProject(bool keepNumbers);
};

// The top-down linking passes. Each pass walks every tower floor down at most once: relations that
// fork and join cost time in proportion to the tower floors, and relations that go round end.
class TowerLinker {
 public:
  TowerLinker(StructureTowerInfo::CPTowPre& data, const FloorLayout& floors, const LinkSettings& settings);

  // Links upper with the overlapping tower floors of the floors below, numbers the new ones (the
  // first that continues upper's tower takes its number, the others start new towers) and walks
  // on down from each.
  void LinkTowerDown(StructureTowerInfo::STow& upper);
  // Towers from the floors that have no floor above, top down.
  void LinkTopFloors();
  // Towers that start lower: tower floors still without a number (with kept numbers, those
  // without any link).
  void LinkLowerStarts();
  // Tower floors walked down since the linker was made.
  int Walks() const { return walks_; }

 private:
  bool Links(int upperFloor, const StructureTowerInfo::STow& upper, int lowerFloor,
             const StructureTowerInfo::STow& lower, bool candidate) const;
  int FloorEntries() const { return static_cast<int>(data_.m_vFlrTow.size()); }

  StructureTowerInfo::CPTowPre& data_;
  const FloorLayout& floors_;
  LinkSettings settings_;
  std::set<const StructureTowerInfo::STow*> walked_;  // in the current pass
  int walks_ = 0;
};

// Stores every tower floor of every floor under its tower number; two tower floors of one floor
// with the same number collapse into the later one.
void KeyTowerFloorsByNumber(StructureTowerInfo::CPTowPre& data);

// Merges the towers that split above the reference floor back into one (their enclosure the convex
// hull of the parts), then renumbers all towers 1 ... n in the order of their numbers.
void MergeAtReferenceFloor(StructureTowerInfo::CPTowPre& data, const FloorLayout& floors, int referenceFloor);

// Numbers the towers: the two linking passes, the re-keying, and the merge above the reference floor
// when the settings ask for it.
void LinkAndNumberTowers(StructureTowerInfo::CPTowPre& data, const FloorLayout& floors, const LinkSettings& settings);

// An enclosure the engineer drew on the top floor, kept through a re-analysis with kept numbers.
struct KeptOutline {
  std::int32_t tower = 0;
  Polygon polygon;
};

// A spatial top floor (a roof truss over several towers) takes its towers from the floors below:
// each of its tower floors joins the tower below it overlaps most. With kept numbers the engineer's
// outlines replace the floor's towers first. Nothing happens when spatial floors link like the
// others or the top floor is not spatial.
void JoinSpatialTopFloor(StructureTowerInfo::CPTowPre& data, const FloorLayout& floors, const LinkSettings& settings,
                         const std::vector<KeptOutline>& keptOutlines);

}  // namespace kvq::tower
