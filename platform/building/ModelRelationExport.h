#pragma once
// Relations between the natural floors of the building: which floors lie below and above a floor,
// which joint of another floor stands at a joint's plan position, and on which floor a member
// stands or continues. The model document may give the floors below a floor and single joint
// correspondences; everything else is derived: the floor below is the previous natural floor, and
// joints correspond when their plan positions agree within the host's distance tolerance.
#include <array>
#include <cstdint>
#include <vector>

class StructModelRelationExport {
 public:
  // Drops and rebuilds the derived relations (after the model changed).
  static void Clear();
  static void RelGen();

  // The related lower / upper natural floors of floor n; their count (0: the floor starts a
  // tower stack, or ends one).
  static int RelDwFlr(int floor, std::vector<std::int32_t>& floors);
  static int RelUpFlr(int floor, std::vector<std::int32_t>& floors);
  // The joint of natural floor `other` that corresponds to joint `joint` of natural floor `floor`,
  // 0 when none.
  static std::int32_t JDMap(int floor, int joint, int other);
  // The column standing on a joint of a natural floor, 0 when none.
  static std::int32_t JColumn(int floor, int joint);
  // The natural floor below on which member `member` of a kind (1 wall, 11 column, 13 brace) of
  // natural floor `floor` stands, 0 when none; and the floor above on which it continues.
  static std::int32_t GJDwFlr(int kind, int floor, int member);
  static std::int32_t GJUpFlr(int kind, int floor, int member);
  // The same for every member of the kind on the floor (entry m-1 for member m).
  static void GJUpFlr(int kind, int floor, std::vector<std::int32_t>& floors);

  // Axis matching: GenMatchAxis2Flr chooses natural floor `floor` and the lower floor `lower`;
  // GetMatchAxis2Flr lists the joints of an axis of `floor` in their order along it, and position
  // by position the joints of `lower` at their plan positions (0 where none). Both lists start
  // with a header: the axis number and the joint count, and for an arc axis its centre joint; the
  // matched list's header holds the number of joints matched (0: none) and the count. count
  // receives the number of joints (0 for an unknown axis).
  static void GenMatchAxis2Flr(int floor, int lower);
  static void GetMatchAxis2Flr(int axis, int& count, std::vector<std::int32_t>& joints,
                               std::vector<std::int32_t>& matched);
  // The joints of every axis of natural floor `floor` (entry a-1 for axis a) in their order along
  // it, as GetMatchAxis2Flr lists them; empty for an unknown floor.
  static void SortAxisJD(int floor, std::vector<std::vector<std::int32_t>>& axisJoints);

  // Loads of infill walls the project gives (docs/building-model.md, "libraries"), by floor table
  // number: on a member (six-value records) and on a slab (values over four-point footprints).
  static int GetFillWallLoad(int floorTableNo, int hostId, std::vector<std::array<float, 6>>& records);
  static int GetFillWallSlabLoad(int floorTableNo, int room, std::vector<double>& values,
                                 std::vector<std::array<double, 8>>& footprints);
};
