#pragma once
// What the definition view's drawers share: the names of its layers, the registry of drawn
// entities, and the geometry of the current floor's members in plan.
#include "specdef/view/SpecView.h"

#include "building/ModelRelationData.h"
#include "geometry/GeLine.h"
#include "specdef/view3d/FloorGeometry.h"

namespace kvq::specdef {

// The draw modes.
inline constexpr int kPlanMode = 2;
inline constexpr int kSpatialMode = 3;

inline constexpr wchar_t kLayerDefault[] = L"VORN_SPEC_DEFAULT";
inline constexpr wchar_t kLayerInfo[] = L"VORN_SPECINFO";
inline constexpr wchar_t kLayerInfoDefault[] = L"VORN_SPECINFODEF";
inline constexpr wchar_t kLayerRigidBlockOdd[] = L"VORN_SPECSB_RIGID1";
inline constexpr wchar_t kLayerRigidBlockEven[] = L"VORN_SPECSB_RIGID2";
inline constexpr wchar_t kLayerSlabRigid[] = L"VORN_SPECSB_RIG";
inline constexpr wchar_t kLayerSlabElastic3[] = L"VORN_SPECSB_3";
inline constexpr wchar_t kLayerSlabElastic6[] = L"VORN_SPECSB_6";
inline constexpr wchar_t kLayerSlabMembrane[] = L"VORN_SPECSB_M";
inline constexpr wchar_t kLayerSlabSolid[] = L"VORN_SPECSB_S";
inline constexpr wchar_t kLayerLocalAxes[] = L"VORN_SPECSB_LCS";
inline constexpr wchar_t kLayerHinge[] = L"VORN_SPEC_HINGE";
inline constexpr wchar_t kLayerSlide[] = L"VORN_SPEC_SLIDE";
inline constexpr wchar_t kLayerMasterSlaveLine[] = L"VORN_SPECNODE_M-C";
inline constexpr wchar_t kLayerSupport[] = L"VORN_SPECNODE_SUP";
inline constexpr wchar_t kOriginalLayerSet[] = L"VORN_SPEC_DEFLAY";

// Registers a drawn entity of a member (nothing for an entity the host did not add). The id is
// taken by reference so that a call may pass the Add call that fills it as the result.
void RegisterLabel(int hostId, int addResult, const hoxEntityId& id);
void RegisterMark(int hostId, int addResult, const hoxEntityId& id);

// The floor the view shows: the module's current floor (0 when none).
int ViewCurrentFloor();
// The current floor's model-relation object.
ModelRelationData& ViewFloor();
// The plan line between the joints of grid line g moved sideways by offset (positive: to the left
// of its direction); false when the floor has no such grid line.
bool GridLine(int g, double offset, geLine2d& line);
// The section dimension a label keeps its distance by (the section's first dimension), 0 when the
// section is unknown.
int SectionDimension(const kvqhost::HostSection* sections, int count, int sect);
// The natural floor height of standard floor s: the storey height of its first natural floor,
// 3300 when none uses it.
int StandardFloorHeight(int s);

// Degrees of a plan direction given in radians, as the host takes it (single precision).
float DegreesOf(double radians);

}  // namespace kvq::specdef
