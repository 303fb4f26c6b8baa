#pragma once
// The beam of the calculation model: a bar the loading stage makes for each host beam segment (and
// for beams it makes itself), divided by the adjustment stage into element segments.
#include "model/Bar.h"

class CPBeamEle;
class CPWA;

namespace kvq::model {

// How a beam's archive record writes and reads the wall record of its shell representation; the
// wall class provides it.
class ShellWallRecords {
 public:
  virtual ~ShellWallRecords() = default;
  virtual void Write(const CPWA& wall, RecordSink& sink) const = 0;
  // A new wall read from the source; null when its record is cut short or damaged.
  virtual std::shared_ptr<CPWA> Read(RecordSource& source, CPDataSS& store) const = 0;
};

}  // namespace kvq::model

class CPBE : public CPBar {
 public:
  CPBE() = default;

  static constexpr int32_t BeamTypeCode() { return kBeamTypeCode; }

  // A copy refers to the same segments and shares the shell wall.
  CPBE(const CPBE&) = default;
  CPBE& operator=(const CPBE&) = default;
  CPBE(CPBE&&) = default;
  CPBE& operator=(CPBE&&) = default;
  ~CPBE() override = default;

  // The bar's weight plus the wedges of the haunches at its ends.
  float SelfWeight() const override;
  // Axis x along the beam, the second up for a level beam, turned by the section angle.
  void GetLocalAxes(kvq::model::Axis3f& x, kvq::model::Axis3f& second, kvq::model::Axis3f& third) const override;
  // Stiffness factors from the engineer's definitions, the code defaults and the amplification.
  void ReadSpecialProperties() override;
  // The factors that operation stores, computed without changing the beam.
  kvq::model::StiffnessFactors FilledStiffFactors() const;
  // Mode 2 on a straight beam: the plan distance of the two ends with their offsets; otherwise the
  // bar's length.
  float Length(int32_t mode) const override;
  // The beam's section meshed and placed at the ends of its solid body, which stops at supports or
  // runs through neighbouring beams; 0 when the beam gets no solid.
  int32_t MeshSolid(kvq::model::SolidSectionMesh& mesh, const kvq::model::NodeMemberTable& members) override;
  // Distributes the beam's line loads over the faces of the first or second outline side.
  void DistributeLoadsToSolid() override;
  // Replaces the plan end positions held in the end offsets by offsets of the beam's ends from its
  // nodes.
  void ComputeEndZones() override;

  // The plan end points moved sideways (radially on an arc) by the eccentricity offset3.
  // Returns 2 for a curved beam, with its centre in (cx, cy), and 1 for a straight one.
  virtual int32_t PlanEndPoints(float& xi, float& yi, float& xj, float& yj, float& cx, float& cy) const;
  // True for a rectangular section below 101 mm in both height and width.
  virtual bool IsSmallSection() const;
  // Does nothing: a curved beam's solid elements take no extra cuts.
  virtual void ArcSolidCuts();

  // The local axes of GetLocalAxes for a beam between the given end points.
  void LocalAxesFromEnds(const Point3f& start, const Point3f& end, kvq::model::Axis3f& x, kvq::model::Axis3f& second,
                         kvq::model::Axis3f& third) const;

  // The beam's archive record after its member-base part: the bar part, segment ids, the shell
  // wall (flag and record), amplification, spare value, and from archives later than 20160411 the
  // special code and the foundation value. Reading gives false, the beam unchanged, for a record
  // cut short or damaged; segment ids are resolved in the beam-element table.
  void WriteRecord(kvq::model::RecordSink& sink, const kvq::model::ShellWallRecords& walls) const;
  bool ReadRecord(kvq::model::RecordSource& source, CPDataSS& store, const kvq::model::ShellWallRecords& walls);

  float hostLength = 0.0f;       // m; not archived
  float sideCalcLength = -1.0f;  // out-of-plane calculation length, mm; -1 none; not archived
  int32_t specialKind = 0;       // transfer-beam kind of the special definition; not archived
  int32_t couplingBeam = 0;      // non-zero: no stiffness amplification; not archived
  // The shell model of the special definition: 1 the beam becomes a wall plate (shells in its
  // height direction), 2 shells in its width direction, 0 a beam; not archived.
  int32_t shellConversion = 0;
  int32_t specialCode = 0;
  int32_t stairSubBeam = 0;  // 1 on a stair sub-beam (a secondary beam the stairs rest on); not archived
  float stiffAmplify = 1.0f;
  float spareValue = 0.0f;           // carried and archived unchanged
  float extraValue = 0.0f;           // foundation stiffness per metre of a foundation beam
  std::vector<CPBeamEle*> segments;  // records of the store's beam-element table, from node i
  std::shared_ptr<CPWA> shellWall;   // the beam as shell elements; shared by every copy
};
