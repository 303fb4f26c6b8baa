#pragma once
// The brace of the calculation model: a straight or inclined bar between two nodes of any height,
// with its effective-length coefficients in and out of plane, the stiffness ratios of a composite
// section and its element segments. None of its own fields is archived.
#include "model/Bar.h"

class CPBarEle;

class CPBR : public CPBar {
 public:
  CPBR() = default;

  static constexpr int32_t BraceTypeCode() { return kBraceTypeCode; }

  // A copy shares the composite ratios and refers to the same segments.
  CPBR(const CPBR&) = default;
  CPBR& operator=(const CPBR&) = default;
  CPBR(CPBR&&) = default;
  CPBR& operator=(CPBR&&) = default;
  ~CPBR() override = default;

  // Adds the resultant of each line load to the dead (case 1) or live (case 2) total of node i.
  void AddGravityLoadsToNodes() override;
  void GetLocalAxes(kvq::model::Axis3f& axis1, kvq::model::Axis3f& axis2, kvq::model::Axis3f& axis3) const override;
  void ReadSpecialProperties() override;
  // The factors that operation stores, computed without changing the brace; the composite ratios
  // are those given, updated as that operation updates the brace's own.
  kvq::model::StiffnessFactors FilledStiffFactors(std::shared_ptr<kvq::model::CompositeRatios>& ratios) const;
  // End offsets from the eccentricities along the local axes, corrected for adjusted node positions.
  void ComputeEndZones() override;

  // True for a straight brace whose plan length is at most 0.001 of its length; false for an arc
  // or for coincident nodes.
  bool IsVertical() const;

  // The brace's archive record after its member-base part. Reading gives false, the brace unchanged,
  // for a record cut short or damaged.
  void WriteRecord(kvq::model::RecordSink& sink) const;
  bool ReadRecord(kvq::model::RecordSource& source, CPDataSS& store);

  float muIn = 1.0f;
  float muOut = 1.0f;
  float calcLenIn = 0.0f;  // -1 once the effective-length step assigned the coefficients
  float calcLenOut = 0.0f;
  int32_t braceAux = 0;      // carried unchanged
  int32_t upFloorCount = 0;  // upper-floor count of the joint of end i; not archived
  std::shared_ptr<kvq::model::CompositeRatios> compositeRatios;
  std::vector<CPBarEle*> segments;  // records of the store's brace-element table
};
