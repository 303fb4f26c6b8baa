#pragma once
// Creating the solid nodes of one member's split: the per-floor running counters seeded from the
// store's node table, and each node found or added through the store's solid-node index.
#include "model/Member.h"
#include "model/Point3f.h"

#include <cstdint>
#include <vector>

class CPDataSS;
class CPObj;

namespace kvq::model {

// The first step of every split: the member's section (MeshSolid) and the element size. False,
// with the member's solid record released, when either is missing.
bool PrepareSolidSplit(CPGJ& member, const NodeMemberTable& members, SolidSectionMesh& mesh, float& size);

// The 3D distance between two points in single precision.
float SolidLength(const Point3f& a, const Point3f& b);

class SolidNodeMaker {
 public:
  // Counters seeded with the highest running number per floor of the store's nodes.
  SolidNodeMaker(CPDataSS& store, const CPObj& member);
  // The id of the solid node at p (an existing one at the same place is reused); 0 once the
  // member's floor has no room for another id (reported in the log, and every later call gives 0).
  int32_t At(const Point3f& p);
  bool Failed() const { return failed_; }

 private:
  CPDataSS& store_;
  const CPObj& member_;
  std::vector<int32_t> counters_;
  bool failed_ = false;
};

}  // namespace kvq::model
