#pragma once
// The column of the calculation model: a vertical bar from node i at its top to node j at its
// bottom, with its effective-length coefficients and calculation lengths, the stiffness ratios of a
// composite section, and its element segments.
#include "model/Bar.h"

class CPBarEle;

class CPCL : public CPBar {
 public:
  CPCL() = default;

  static constexpr int32_t ColumnTypeCode() { return kColumnTypeCode; }

  // A copy shares the composite ratios and refers to the same segments.
  CPCL(const CPCL&) = default;
  CPCL& operator=(const CPCL&) = default;
  CPCL(CPCL&&) = default;
  CPCL& operator=(CPCL&&) = default;
  ~CPCL() override = default;

  // Adds the column's concentrated axial loads to the gravity totals of node i.
  void AddGravityLoadsToNodes() override;
  // Axis 1 downward, axes 2 and 3 horizontal, turned by the section angle.
  void GetLocalAxes(kvq::model::Axis3f& axis1, kvq::model::Axis3f& axis2, kvq::model::Axis3f& axis3) const override;
  // Stiffness factors from the engineer's definitions, the code defaults and the composite ratios.
  void ReadSpecialProperties() override;
  // The factors that operation stores, computed without changing the column; the composite ratios
  // are those given, updated as that operation updates the column's own.
  kvq::model::StiffnessFactors FilledStiffFactors(std::shared_ptr<kvq::model::CompositeRatios>& ratios) const;
  // The column's section meshed and placed at node i (start face) and node j (end face); 0 when the
  // column has no host segment or its section cannot be meshed.
  int32_t MeshSolid(kvq::model::SolidSectionMesh& mesh, const kvq::model::NodeMemberTable& members) override;
  // Moves node i's nodal loads and the column's line loads onto the nodes of its solid.
  void DistributeLoadsToSolid() override;
  // Turns the section centre held in the plan part of endOffsetI into plan offsets of both ends.
  void ComputeEndZones() override;

  // The plan position of the section centre: node i's own position moved by the eccentricities
  // turned by the section angle.
  void SectionCentreXY(float& x, float& y) const;

  // The column's archive record after its member-base part. Reading gives false, the column unchanged,
  // for a record cut short or damaged. The second coefficient set is always written and read only
  // from archives later than 20131023; segment ids are resolved in the column-element table.
  void WriteRecord(kvq::model::RecordSink& sink) const;
  bool ReadRecord(kvq::model::RecordSource& source, CPDataSS& store);

  float muX = 1.0f;  // effective-length coefficients of the first set
  float muY = 1.0f;
  float muX2 = 1.0f;  // of the second set
  float muY2 = 1.0f;
  float calcLenX = 0.0f;  // calculation lengths, mm
  float calcLenY = 0.0f;
  std::shared_ptr<kvq::model::CompositeRatios> compositeRatios;  // not archived
  float colAux = 0.0f;                                           // carried and archived unchanged
  int32_t upFloorCount = 0;
  float pDeltaForce = 0.0f;         // axial force of the P-Delta analysis, kN; not archived
  std::vector<CPBarEle*> segments;  // records of the store's column-element table, from node i
};
