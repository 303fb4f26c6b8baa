#pragma once
// The host's model-relation object: the project header (floor tables), the section tables and the
// current standard floor's records, with the questions the module asks about joints, members,
// rooms, mid slabs and floors. There is one, owned by the host (Get). The current floor's tables
// are copies in the object, so that the module may correct elevations in them and put them back.
#include "building/BuildingModel.h"
#include "building/HostRecords.h"

#include <cstdint>
#include <vector>

class ModelRelationData {
 public:
  // Project header (pointers into the host's floor tables; entry n-1 is natural floor n).
  const std::int32_t* standardCount = nullptr;
  const std::int32_t* currentFloor = nullptr;
  const std::int32_t* naturalCount = nullptr;
  const std::int32_t* naturalToStandard = nullptr;
  const std::int32_t* naturalHeights = nullptr;  // storey heights, mm
  const std::int32_t* floorIds = nullptr;
  const std::int32_t* floorKeys = nullptr;
  const double* baseElevations = nullptr;  // m
  const std::int32_t* floorTableNos = nullptr;
  double tolerance = 0;  // the host's distance tolerance, mm

  // Section tables of the project.
  const kvqhost::HostSection* columnSections = nullptr;
  int columnSectionCount = 0;
  const kvqhost::HostSection* beamSections = nullptr;
  int beamSectionCount = 0;
  const kvqhost::HostSection* braceSections = nullptr;
  int braceSectionCount = 0;
  const kvqhost::HostOpeningSect* openingSections = nullptr;
  int openingSectionCount = 0;
  const kvqhost::HostWallSect* wallSections = nullptr;
  int wallSectionCount = 0;

  // The current floor's records (module copies).
  std::vector<kvqhost::HostJoint> joints;
  std::vector<kvqhost::HostGrid> grids;
  std::vector<kvqhost::HostAxis> axes;
  std::vector<kvqhost::HostColumn> columns;
  std::vector<kvqhost::HostBeam> beams;
  std::vector<kvqhost::SecondaryBeam> secondaryBeams;
  std::vector<kvqhost::HostWall> walls;
  std::vector<kvqhost::HostBrace> braces;
  std::vector<kvqhost::HostOpening> openings;
  std::int32_t roomCount = 0;
  std::int32_t slabCount = 0;  // rooms plus mid slabs
  const std::int32_t* layerPara = nullptr;
  int layerParaCount = 0;
  const kvqhost::BuildingModel* project = nullptr;  // the host's project data

  void ReadModel();
  void ReloadSectsAndFlr();
  // Makes standard floor n current; nothing when it already is.
  void ReadFlr(int n);
  // Whether the tables above are the records of standard floor n (the host's in-memory records of
  // its current floor, which the module may correct).
  bool HoldsFloor(int n) const { return n != 0 && tablesFloor_ == n; }

  std::vector<std::int32_t> JointWalls(int joint) const;
  std::vector<std::int32_t> JointBeams(int joint) const;
  std::vector<std::int32_t> JointColumn(int joint) const;
  std::int32_t WallJointI(int wall) const;
  std::int32_t WallJointJ(int wall) const;
  std::int32_t BeamJointI(int beam) const;
  std::int32_t BeamJointJ(int beam) const;
  std::int32_t BeamArcNo(int beam) const;
  // The axis of the grid line that carries the beam: beams on one axis give one key.
  std::int32_t GridAxisKey(const kvqhost::HostBeam& beam) const;

  // Floor n > 0 is natural floor n, n < 0 standard floor -n; out of range answers false / 0
  // without asking the host.
  bool IsSpatialFloor(int n) const;
  std::int32_t FloorPetroDevice(int n) const;

  // Slab numbers: rooms 1..roomCount, then the mid slabs.
  bool IsMidSlabNo(int slab) const { return slab > roomCount; }
  void RoomDeadLoad(int slab, double& load) const;
  void RoomLiveLoad(int slab, double& load) const;
  void RoomAirDefenceLoad(int slab, double& load) const;
  void SlabHostId(int slab, std::int32_t& id) const;
  void RoomEdges(int slab, int& count, std::vector<std::int32_t>& members) const;
  void RoomPolygon(int slab, int& count, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) const;
  // The plan centre of a slab: the host's room centre, or the mean of a mid slab's outline points
  // (a mid slab without points leaves x and y as they were).
  void RoomCentre(int slab, double& x, double& y) const;
  // The plan outline of a slab, at most capacity points.
  void RoomPolygon2D(int slab, int& count, double* x, double* y, int capacity) const;

  // Wall section i (1-based) of the project, or null.
  const kvqhost::HostWallSect* WallSectObject(int i) const;

 private:
  void ReadFloorTables();
  const kvqhost::HostGrid* GridOfWall(int wall) const;
  const kvqhost::HostGrid* GridOfBeam(int beam) const;
  int tablesFloor_ = 0;  // the standard floor the copies were read from
  // The standard floor of a floor argument (n > 0 natural, n < 0 standard), 0 when out of range.
  int StandardFloorOf(int n) const;
};

// The host's one model-relation object.
ModelRelationData* Get();

// Joint `joint` (1-based) of the model-relation object's current floor.
inline const kvqhost::HostJoint& JointRecord(int32_t joint) {
  return Get()->joints[static_cast<std::size_t>(joint - 1)];
}
