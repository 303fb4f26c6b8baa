#pragma once
// The node of the calculation model: a point where members, plates and mesh elements meet, with its
// support kind, restraints, gravity totals and the nodal loads applied to it.
#include "model/AnalysisObject.h"
#include "model/CaseLoad.h"
#include "model/ElementTypeCode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CPLoadJD;

// Node kinds.
constexpr int32_t kSupportNode = 1;
constexpr int32_t kFreeNode = 2;
constexpr int32_t kWallBottomSupportNode = 3;  // on the supported bottom edge of a meshed wall
constexpr int32_t kBasementNode = 4;           // under lateral soil restraint

class CPJD : public CPObj {
 public:
  CPJD() = default;
  CPJD(const CPJD&) = default;
  CPJD& operator=(const CPJD&) = default;
  ~CPJD() override = default;

  static constexpr int32_t NodeTypeCode() { return kNodeTypeCode; }

  // Every node field back to its default and the load list emptied; the identifying header stays.
  void Reset() override;
  // String 1433 with the node's position (adjusted when the current data store has moved it) as
  // both points.
  CString& Describe(CString& text) const override;

  // Adds the downward nodal loads of the load list to the gravity totals.
  void AccumulateNodalGravity();
  // The straight 3D distance to other, or with a centre node the plan arc length about its (x, y).
  float ArcOrLineDistance(const CPJD& other, const CPJD* arcCentre) const;

  Point3f Position() const { return {x, y, z}; }
  void SetPosition(const Point3f& p) {
    x = p.x;
    y = p.y;
    z = p.z;
  }

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  int32_t floorLevelMark = 0;
  int32_t kind = kFreeNode;
  float deadTotal = 0.0f;      // kN, downward positive
  float liveTotal = 0.0f;      // kN, downward positive
  float liveMassTotal = 0.0f;  // live load times the live-load mass coefficient, kN
  float nodeValue = 0.0f;
  std::array<float, 3> addedMass{};     // per direction X, Y, Z; not archived
  int32_t rigidFloor = 0;               // 0 none; negative: the node carries no mass
  int32_t masterCode = 0;               // -2 marks the master node of its floor and tower
  int32_t replacementNode = 0;          // the node this one was merged into; 0 none
  int32_t constructionStage = 0;        // 0 unset
  std::array<uint8_t, 6> restraints{};  // UX, UY, UZ, RX, RY, RZ; non-zero = restrained
  int32_t upFloorCount = 0;             // up-floor count of the host joint; not archived
  std::vector<kvq::model::CaseLoad<CPLoadJD>> loads;
};

// The point at parameter t from start to end: straight in 3D, or with a centre the plan point of the
// arc about it, z the mean of the two ends' z.
void InterpolatePoint(const Point3f& start, const Point3f& end, double t,
                      const std::optional<std::array<float, 2>>& centre, Point3f& point);
