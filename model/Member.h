#pragma once
// The base of every member of the calculation model (bars and plates): its material, two stored
// values, its solid-element record, and the virtual operations the whole member family shares.
// Member classes keep the order of these operations and append their own after them.
#include "model/AnalysisObject.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CPGJ;
class CPMat;
class CPSupSolid;

namespace kvq::model {

// A local axis or other direction: three floats.
using Axis3f = std::array<float, 3>;

// For each node id, the members that meet at that node; built by the solid-element step.
using NodeMemberTable = std::map<int32_t, std::vector<CPGJ*>>;

// What a member's MeshSolid hands to the solid split: the ends of its solid axis and its meshed
// cross-section at both ends.
struct SolidSectionMesh {
  Point3f startPoint;
  Point3f endPoint;
  std::vector<Point3f> startNodes;  // section nodes of the start face
  std::vector<Point3f> endNodes;    // the same count and order at the end face
  // Section elements: 1-based section node numbers, 0 for the absent fourth corner of a triangle.
  std::vector<std::array<int32_t, 4>> startElements;
  std::vector<std::array<int32_t, 4>> endElements;
  // For each side of the outline, its section nodes from its first corner to the next side's.
  std::vector<std::vector<int32_t>> outlineSides;
};

}  // namespace kvq::model

class CPGJ : public CPObj {
 public:
  CPGJ() = default;
  // A copy shares the solid record; the last member that refers to it destroys it. A move takes the
  // values over without copying the lists.
  CPGJ(const CPGJ&) = default;
  CPGJ& operator=(const CPGJ&) = default;
  CPGJ(CPGJ&&) = default;
  CPGJ& operator=(CPGJ&&) = default;
  ~CPGJ() override = default;

  // The id of the arc-centre node of the member's curved axis or edge; 0 when straight.
  virtual int32_t ArcCentreNode() const;
  // The member's own weight.
  virtual float SelfWeight() const;
  // A value no member sets: 0 for every member.
  virtual float ReservedValue() const;
  // Adds the member's gravity loads to the dead, live and live-mass totals of its nodes.
  virtual void AddGravityLoadsToNodes();
  // The member's local x, y and z axes; the base leaves what the caller put in them.
  virtual void GetLocalAxes(kvq::model::Axis3f& x, kvq::model::Axis3f& y, kvq::model::Axis3f& z) const;
  // True for members the generation made, without a host entity.
  virtual bool HasNoHostEntity() const;
  // The member's solid-element setting from its special definition.
  virtual int32_t SolidElementFlag() const;
  // Builds the member's meshed cross-section for solids; 0 when none was made.
  virtual int32_t MeshSolid(kvq::model::SolidSectionMesh& mesh, const kvq::model::NodeMemberTable& members);
  // Divides the member into solid elements.
  virtual void SplitForSolid(const kvq::model::NodeMemberTable& members);
  // Does nothing; nothing in the generation calls it.
  virtual void WriteSolidGeometry(const kvq::model::NodeMemberTable& members);
  // Turns the member's loads into nodal loads on the nodes of its solid or mesh.
  virtual void DistributeLoadsToSolid();
  // Copies values of the member's special definitions into its own fields.
  virtual void ReadSpecialProperties();

  int32_t floorLevelFlag = 0;  // non-zero marks face group 2 of a beam's solid for its loads
  CPMat* material = nullptr;   // a record of the data store's material table; not owned
  std::shared_ptr<CPSupSolid> solid;  // present only after a split into solid elements
  // Last, so that a member class that starts with a four-byte field packs it beside this one.
  int32_t constructionStage = 0;
};
