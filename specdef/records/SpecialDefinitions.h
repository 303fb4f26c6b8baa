#pragma once
// The records of the engineer's special definitions of single members, as far as the analysis
// model reads them, and the getters that fill them from the host model.
#include <array>
#include <cstdint>

namespace SpecialDefine {

// User-given section stiffness factors A, GA2, GA3, GJ, I2, I3; negative = not given.
struct SBarRig {
  std::array<float, 6> values{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
};

struct SWall {
  int32_t solidElement = 0;
};

struct SBeam {
  int32_t solidElement = 0;
  int32_t portalFrameBeam = 0;  // magnitude 1: a steel portal-frame beam (stored array position 27)
};

struct SColumn {
  int32_t solidElement = 0;
  float innerConcreteGrade = 0.0f;  // infill concrete of a filled tube ("hntdjinner")
  int32_t portalFrameColumn = 0;    // ±1: a steel portal-frame column (stored array position 19)
};

struct SBrace {
  float innerConcreteGrade = 0.0f;  // infill concrete of a filled tube ("hntdjinner")
  int32_t portalFrameBrace = 0;     // ±1: a steel portal-frame member (stored array position 16)
  float nodeWeightRatio = 0.0f;     // node self-weight, percent of the member's (array position 20)
};

}  // namespace SpecialDefine

namespace kvq::specdef {

// Where the getters below take their answers. The base class answers the defaults; the definition
// and coefficient stores install their own access when they exist, tests install fakes.
class SpecialDefinitionAccess {
 public:
  virtual ~SpecialDefinitionAccess() = default;
  virtual void GetSWall(int32_t hostEntityId, SpecialDefine::SWall& record) const;
  virtual void GetSBeam(int32_t hostEntityId, SpecialDefine::SBeam& record) const;
  virtual void GetSColumn(int32_t hostEntityId, SpecialDefine::SColumn& record) const;
  virtual void GetSBrace(int32_t hostEntityId, SpecialDefine::SBrace& record) const;
  virtual int32_t GetSBarRig(int32_t hostEntityId, std::array<float, 6>& factors) const;
  virtual bool IsLinkMember(int32_t hostEntityId) const;
  virtual bool IsCompositeBeam(int32_t hostEntityId) const;
};

// Installs the access the getters use; null restores the defaults. The caller keeps the object
// alive while it is installed.
void SetSpecialDefinitionAccess(const SpecialDefinitionAccess* access);

}  // namespace kvq::specdef

// Fill the record of a host entity from its stored definition; fields not stored keep what the
// caller put in.
void GetSWall(int32_t hostEntityId, SpecialDefine::SWall& record);
void GetSBeam(int32_t hostEntityId, SpecialDefine::SBeam& record);
void GetSColumn(int32_t hostEntityId, SpecialDefine::SColumn& record);
void GetSBrace(int32_t hostEntityId, SpecialDefine::SBrace& record);

// Writes the six stiffness factors of the entity's "SpBarRig" definition and returns 1; returns 0
// with the six values unchanged when it has none.
int32_t GetSBarRig(int32_t hostEntityId, std::array<float, 6>& factors);

// True when the host member is a non-linear link: it then weighs nothing.
bool IsLinkMember(int32_t hostEntityId);
// True when the beam has a composite-beam definition with flange width and slab thickness.
bool IsCompositeBeam(int32_t hostEntityId);
