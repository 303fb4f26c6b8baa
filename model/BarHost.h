#pragma once
// What the bar members ask of the host building model beyond the analysis parameters: the joint
// lengths at a beam's ends, the enlargement definitions of columns and beams, and the named layer
// properties of a host entity (beam haunches). The host model answers through this interface; until
// it is connected the default answers as for a model without any of them.
#include <array>
#include <cstdint>
#include <vector>

// The joint lengths at the two ends of a host beam, each with the host joint it belongs to.
struct BeamJointLengths {
  int32_t jointI = 0;  // host joint number of the beam's end I on its floor
  float lengthI = 0.0f;
  int32_t jointJ = 0;
  float lengthJ = 0.0f;
};

// An enlargement definition: its kind and the four integers at byte offsets 40 to 52 of the host's
// record (t1 … t4, mm).
struct MemberEnlargement {
  int32_t kind = 0;
  std::array<int32_t, 4> t{};
};

// A named layer property of a host entity.
struct LayerProperty {
  int32_t typeCode = 0;
  std::vector<double> values;
};

class BarHostAccess {
 public:
  virtual ~BarHostAccess() = default;
  // The joint lengths of beam number beamNumber on the standard floor of natural floor floor;
  // false when the host has none.
  virtual bool JointLengths(int32_t floor, int32_t beamNumber, BeamJointLengths& lengths) const;
  // The enlargement definition of a column (kind code 11) or beam (12) host entity; false when the
  // entity has none.
  virtual bool Enlargement(int32_t kindCode, int32_t hostEntityId, MemberEnlargement& definition) const;
  // The layer property name of a host entity; false when it has none.
  virtual bool GetLayerProperty(int32_t hostEntityId, const wchar_t* name, LayerProperty& property) const;
};

// Installs the access the bars use; null restores the default. The caller keeps the object alive
// while it is installed.
void SetBarHostAccess(const BarHostAccess* access);
const BarHostAccess& BarHost();
