#pragma once
// What the analysis objects ask of their surroundings, through one narrow interface that tests can
// replace: the numbered analysis parameters and load types of the host model, the host's message
// box, the members' special definitions and layer properties, what bars, walls and slabs need of
// their host members, and the loads of rooms, slabs and walls for the solid elements. The default
// answers from the open building model, floors selected as each question needs; where the host has
// nothing to give yet, the answer is that of a model without such data (said at each).
#include "model/HostAnswers.h"

#include <array>
#include <cstdint>
#include <vector>

class CPSB;

namespace kvq::model {

struct WallExtraLoad;

class AnalysisHostAccess {
 public:
  virtual ~AnalysisHostAccess() = default;

  // The value of a numbered analysis parameter, as a float (an int parameter converted); 0 when the
  // project has no such parameter.
  virtual float ParameterValue(int number) const;
  // The host's description of a load type; false when the host does not know the code.
  virtual bool LoadType(int code, HostLoadType& type) const;
  // Shows a message to the engineer.
  virtual void ShowMessage(const CString& text) const;

  // The solid-element value of the special definition of a wall (kind 1), column (11) or beam (12)
  // host entity; 0, as in a definition's default state, when none is stored. Each asks its special
  // definition (model/SpecialDefinitionDefaults.h).
  virtual int SolidElementSetting(int kindCode, int hostEntityId) const;
  // The layer property name of a host entity; false when it has none.
  virtual bool GetLayerProperty(int32_t hostEntityId, const wchar_t* name, LayerProperty& property) const;

  // Bars. The joint lengths of beam number beamNumber on the standard floor of natural floor floor,
  // from the transferred-load library; false when the host has none (this host keeps none).
  virtual bool JointLengths(int32_t floor, int32_t beamNumber, BeamJointLengths& lengths) const;
  // The enlargement definition of a column (kind code 11) or beam (12) host entity; false when the
  // entity has none.
  virtual bool Enlargement(int32_t kindCode, int32_t hostEntityId, MemberEnlargement& definition) const;

  // Walls and slabs. The local axes of the special slab definition ("SpSlab") of a host entity:
  // the x-axis vector, then the y-axis vector; all zero when the definition sets none.
  virtual std::array<float, 6> SlabLocalAxes(int hostEntityId) const;
  // The host's switch for counting slab self-weight (1 counts it, 0 does not).
  virtual int SlabSelfWeightSwitch() const;
  // True when the host entity carries an equipment device ("PetroDevice") whose definition replaces
  // the member's own self-weight. Makes the entity's floor current.
  virtual bool DeviceReplacesSelfWeight(int hostEntityId) const;
  // The clear lengths (mm) deducted at the two ends of wall number wallNumber of natural floor floor,
  // from the transferred-load library (0 and 0 here: this host keeps none).
  virtual void WallClearLengths(int floor, int wallNumber, float& endI, float& endJ) const;

  // Loads for the solid elements. Floors are natural floors (from 1); slab numbers count the
  // floor's rooms first, then its mid slabs. The rooms of the floor:
  virtual int RoomCount(int floor) const;
  // The load area of a room (mm²) as the transferred-load library gives it.
  virtual double SlabLoadArea(int floor, int room) const;
  // The loads of a room; false without such a room.
  virtual bool RoomLoads(int floor, int room, RoomLoadSet& loads) const;
  // The dead and live loads of mid slab number midSlab (from 1); false without one.
  virtual bool MidSlabLoads(int floor, int midSlab, double& dead, double& live) const;
  // The slab's self-weight per unit area (kN/m²) for the room's dead load. The slab self-weight
  // belongs to the slab-calculation subsystem: none is counted.
  virtual double SlabSelfWeight(const CPSB& slab) const;
  // The load cases of the host loads on the slab, in the host's order (a case may repeat).
  virtual std::vector<int32_t> SlabLoadCases(int floor, int slab) const;
  virtual std::vector<FootprintLoad> SlabPointLoads(int floor, int slab, int32_t loadCase) const;
  virtual std::vector<FootprintLoad> SlabLineLoads(int floor, int slab, int32_t loadCase) const;
  // The host's surface loads on wall number wallNumber of the floor, with their load cases.
  virtual std::vector<WallExtraLoad> WallLoads(int floor, int wallNumber) const;
};

// Installs the access the analysis objects use and returns the one installed before (null for the
// default); null restores the default. The caller keeps ownership and keeps the object alive while
// it is installed.
const AnalysisHostAccess* SetAnalysisHostAccess(const AnalysisHostAccess* access);
const AnalysisHostAccess& AnalysisHost();

// Parameter `number` as the analysis host answers it.
inline float AnalysisParameter(int number) { return AnalysisHost().ParameterValue(number); }

}  // namespace kvq::model

// Analysis parameter 309: the live-load mass coefficient.
constexpr int kLiveMassCoefficientParameter = 309;
