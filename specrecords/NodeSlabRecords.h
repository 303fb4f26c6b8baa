#pragma once
// The special definitions of slabs (rooms and mid slabs) and of nodes (joints).
#include "specrecords/LinkRecord.h"

#include <array>
#include <cstdint>

class CString;

namespace SpecialDefine {

struct SSlab {
  // Marks the definition store derives, not stored: a basement floor (1), the slab kind of the
  // floor model (1 for every mid slab), the room is a hole, the thickness class.
  std::uint32_t basementMark : 2 = 0;
  std::uint32_t specialSlabMark : 2 = 0;
  std::uint32_t holeMark : 2 = 0;
  std::uint32_t thicknessClass : 4 = 0;
  // ±(10 × rigid-block number + kind digit): 1 rigid slab, 2 elastic slab 3, 3 elastic slab 6,
  // 4 elastic membrane, 5 solid elements.
  std::int32_t slabKindCode : 16 = -11;
  std::int32_t civilDefence : 4 = 0;
  std::uint32_t unused : 2 = 0;
  std::array<float, 7> values{};  // local frame, foundation stiffness and the like
  bool operator==(const SSlab&) const = default;

  int SlabCivilDefenceText(CString& text);
  int SlabFoundationStiffnessText(CString& text);  // the stiffness, signed; returns 1
};

struct SNode {
  std::int32_t flags = 0;       // not stored
  float legacyMass = 0.0f;      // the single added mass (t) of older models, moved into mass on reading
  std::int32_t localFrame = 0;  // nonzero: the node has a local coordinate system
  // On a slave node the host id of its master (positive), on the master minus the slave's id.
  std::int32_t constraintPartner = 0;
  std::array<float, 3> axisX{};
  std::array<float, 3> axisY{};
  std::array<std::int32_t, 6> dofFlags{};  // per UX, UY, UZ, RX, RY, RZ
  std::array<float, 6> dofValues{};
  // Imposed support displacement per degree of freedom; -9999 = none.
  std::array<float, 6> supportDisplacement{-9999.0f, -9999.0f, -9999.0f, -9999.0f, -9999.0f, -9999.0f};
  SNLProp link;
  std::array<float, 3> mass{};  // added node masses, t
  bool operator==(const SNode&) const = default;

  int NodeLocalFrameText(CString& text);       // returns 1
  int SupportDisplacementText(CString& text);  // returns 1
  // The node's link summary, or its constrained degrees of freedom; 1.
  int NodeConstraintText(CString& text);
  // "x,y,z" of the added masses, none when all three are within 0.001 of zero; returns 1.
  int NodeMassText(CString& text);
};
static_assert(sizeof(SNode) == 348);

}  // namespace SpecialDefine
