#pragma once
// The slab of the calculation model: a floor slab (a host room, a mid-slab between floors, or a
// surface made from the building skin) as a plate member, with its kind, its dead and live surface
// loads, and the lumping of its gravity onto its corner nodes.
#include "model/CaseLoad.h"
#include "model/ElementTypeCode.h"
#include "model/Plate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CPLoadPn;

class CPSB : public CPPlate {
 public:
  CPSB() = default;
  // A copy shares the attached-node and load lists.
  CPSB(const CPSB&) = default;
  CPSB& operator=(const CPSB&) = default;
  ~CPSB() override = default;

  static constexpr int32_t SlabTypeCode() { return kSlabTypeCode; }

  // Lumps the slab's self-weight and surface loads onto its corner nodes (dead, live and live-mass
  // totals) and turns its pressures into pressures on its meshed area. Only for a slab of a host
  // room (number on floor 0) on a floor, meshed and not made from the skin. A run over pressures
  // that an earlier run wrote starts from the pressures that run was given, so a second run (a
  // sub-model's copy) adds no self-weight again.
  void AddGravityLoadsToNodes() override;
  // Distributes the room's area, point and line loads over the top faces of the slab's solid.
  void DistributeLoadsToSolid() override;
  // False with a host entity; otherwise true unless the special value is set.
  bool HasNoHostEntity() const override;
  // The 3D position of every mesh point; the list is left as it is without mesh.
  void MeshPointCoords(std::vector<Point3f>& points) const override;

  bool IsSpecSlabValueSet() const;

  int32_t slabKind = 0;
  int32_t slabSubKind = 0;
  float deadPressure = 0.0f;  // kN/m²
  float livePressure = 0.0f;  // kN/m²
  int32_t globalPoints = 0;   // non-zero: mesh points hold global x, y, z; else plane (u, v)
  int32_t skinFlag = 0;       // 1 for plates made from the building skin
  float specialValue = 0.0f;
  std::shared_ptr<std::vector<int32_t>> attachedNodes;
  std::shared_ptr<std::vector<kvq::model::CaseLoad<CPLoadPn>>> loads;
  // Not archived: the rigid-floor block (the sub-code its definition gives), and marks of later stages.
  int32_t rigidFloorGroup = 0;
  int32_t excluded = 0;
  int32_t materialSource = 0;  // 1 = host deck data

 private:
  // The pressures the last lumping was given and the ones it wrote; copied with the slab, not
  // archived.
  struct Lumping {
    float givenDead = 0.0f;
    float givenLive = 0.0f;
    float writtenDead = 0.0f;
    float writtenLive = 0.0f;
  };
  std::optional<Lumping> lastLumping_;
};
