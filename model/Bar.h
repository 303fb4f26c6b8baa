#pragma once
// The bar: the common base of the line members of the calculation model (columns, beams, braces).
// It adds to the member base the grid line that carries the bar and gives its two end nodes, its
// section, eccentricities and rotation, the offsets of its ends from its nodes, its stiffness
// factors and end releases, and the line loads acting on it.
#include "model/CaseLoad.h"
#include "model/ElementTypeCode.h"
#include "model/Member.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CPDataSS;
class CPJD;
class CPLoadLn;
class CPSect;
class CPWG;

namespace kvq::model {

class RecordFieldReader;
class RecordSink;
class RecordSource;

// The (load case, line load) pairs of a bar or an element segment; the loads belong to the store.
using LineLoadList = std::vector<CaseLoad<CPLoadLn>>;

// Stiffness factors A, GA2, GA3, GJ, I2, I3; negative = not set.
using StiffnessFactors = std::array<float, 6>;
enum StiffnessFactor : int {
  kAxialFactor = 0,
  kShear2Factor,
  kShear3Factor,
  kTorsionFactor,
  kBending2Factor,
  kBending3Factor
};

// Stiffness ratios of a composite section with an inner concrete core: axial, bending about axes 2
// and 3, shear.
using CompositeRatios = std::array<float, 4>;

}  // namespace kvq::model

class CPBar : public CPGJ {
 public:
  // The release of one end of a bar; shared by the bar, its copies and its end segments.
  struct SEndRelease {
    int32_t kind = 0;                   // first value of the end-release definition
    std::array<int32_t, 6> released{};  // per degree of freedom; 1 = released
    std::array<float, 6> values{};
  };

  CPBar() = default;
  // A copy shares the end releases and refers to the same loads.
  CPBar(const CPBar&) = default;
  CPBar& operator=(const CPBar&) = default;
  CPBar(CPBar&&) = default;
  CPBar& operator=(CPBar&&) = default;
  ~CPBar() override = default;

  // String 1433 with the positions of node i and node j.
  CString& Describe(CString& text) const override;
  // The arc-centre node of the grid line; 0 when straight or without a grid line.
  int32_t ArcCentreNode() const override;
  // The bar's weight from its section area, material and length (kN).
  float SelfWeight() const override;

  // Divides the bar into solid elements along its axis with the section its MeshSolid gives; a bar
  // without such a section (or whose split fails) ends with no solid record.
  void SplitForSolid(const kvq::model::NodeMemberTable& members) override;

  // The grid line's length (plan when planOnly is non-zero), mm; 0 without a grid line.
  virtual float Length(int32_t planOnly) const;
  // Turns what the loading stage left in the end offsets into offsets from the nodes.
  virtual void ComputeEndZones();
  // The end nodes of the grid line. A bar without a grid line is reported and
  // answers 0.
  virtual int32_t NodeI() const;
  virtual int32_t NodeJ() const;

  // First, beside the member base's last field (no padding between them).
  int32_t sectionType10 = 0;  // 1 when the host section's type code is 10; not archived
  CPWG* gridLine = nullptr;   // a record of the store's grid-line table; not owned
  CPSect* section = nullptr;  // a record of the store's section table; not owned
  float offset2 = 0.0f;       // eccentricity along local axis 2, mm
  float offset3 = 0.0f;       // eccentricity along local axis 3, mm
  float angle = 0.0f;         // rotation of the section about the bar axis, degrees
  int32_t endCodeI = 0;
  int32_t endCodeJ = 0;
  float aux1 = 0.0f;  // carried and archived unchanged
  float aux2 = 0.0f;
  std::array<float, 3> endOffsetI{};  // offset of end i from node i, global x, y, z
  std::array<float, 3> endOffsetJ{};
  int32_t extraFlag = 0;  // 0: a non-vertical brace's self-weight becomes a line load
  float factorI3 = 1.0f;  // bending-stiffness multipliers; not archived
  float factorI2 = 1.0f;
  kvq::model::StiffnessFactors stiffFactors{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};  // not archived
  std::shared_ptr<SEndRelease> endReleaseI;  // null: end fully connected; not archived
  std::shared_ptr<SEndRelease> endReleaseJ;
  kvq::model::LineLoadList lineLoads;

 protected:
  // The bar's part of its archive record, after the member-base part: grid line and section by id,
  // eccentricities, angle, end codes, the two carried values, end offsets, flag and line loads.
  // Factors, multipliers and end releases are not archived. Reading resolves ids in the store,
  // making empty records there for ids it does not hold.
  void WriteBarPart(kvq::model::RecordSink& sink) const;
  void ReadBarPart(kvq::model::RecordFieldReader& reader, CPDataSS& store);
  // The length the bar's weight is taken over: the spatial length, less a beam's joint lengths.
  float WeightLength() const;
  // The factor by which an enlargement definition grows the section area.
  float EnlargementFactor() const;

 private:
  int32_t GridLineNode(bool endI) const;
};

namespace kvq::model {

// Node lookups of the bars in the current store. None of them inserts a node.
// The adjusted position of a node when recorded, else its own; (0, 0, 0) for an unknown node.
Point3f AdjustedNodePosition(int32_t id);
// The node's own position; (0, 0, 0) for an unknown node.
Point3f OwnNodePosition(int32_t id);
// The node record; null when the current store has none.
CPJD* FindCurrentNode(int32_t id);

}  // namespace kvq::model
