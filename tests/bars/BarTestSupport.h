#pragma once
// A small model for the bar tests: a current store with nodes and grid lines, and fakes of the
// host and of the special definitions, each installed while it lives.
#include "../datastore/ModelTestSupport.h"

#include "SectionFixtures.h"
#include "host/HostApp.h"
#include "model/CPMat.h"
#include "model/MemberCoefficients.h"
#include "specdef/records/SpecialDefinitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace bartest {

// Answers the definitions the test stores; the defaults otherwise.
class FakeDefinitions : public kvq::specdef::SpecialDefinitionAccess, public kvq::model::MemberCoefficientSource {
 public:
  FakeDefinitions() : store_(kvq::model::InstallMemberCoefficients(this)) {
    kvq::specdef::SetSpecialDefinitionAccess(this);
  }
  ~FakeDefinitions() override {
    kvq::specdef::SetSpecialDefinitionAccess(nullptr);
    kvq::model::InstallMemberCoefficients(store_);
  }
  void GetSBeam(int32_t id, SpecialDefine::SBeam& record) const override { Copy(beams, id, record); }
  void GetSColumn(int32_t id, SpecialDefine::SColumn& record) const override { Copy(columns, id, record); }
  void GetSBrace(int32_t id, SpecialDefine::SBrace& record) const override { Copy(braces, id, record); }
  int32_t GetSBarRig(int32_t id, std::array<float, 6>& factors) const override { return Copy(barRigs, id, factors); }
  bool IsLinkMember(int32_t id) const override { return links.count(id) != 0; }
  bool IsCompositeBeam(int32_t id) const override { return composites.count(id) != 0; }
  int32_t LiveGravCoef(int32_t floor, int32_t kind, int32_t id, float& coefficient) const override {
    auto at = liveCoefficients.find(id);
    if (at == liveCoefficients.end()) return store_->LiveGravCoef(floor, kind, id, coefficient);
    coefficient = at->second;
    return 1;
  }

  std::map<int32_t, SpecialDefine::SBeam> beams;
  std::map<int32_t, SpecialDefine::SColumn> columns;
  std::map<int32_t, SpecialDefine::SBrace> braces;
  std::map<int32_t, std::array<float, 6>> barRigs;
  std::map<int32_t, float> liveCoefficients;
  std::set<int32_t> links;
  std::set<int32_t> composites;

 private:
  const kvq::model::MemberCoefficientSource* store_;
  template <class Record>
  static int32_t Copy(const std::map<int32_t, Record>& from, int32_t id, Record& record) {
    auto at = from.find(id);
    if (at == from.end()) return 0;
    record = at->second;
    return 1;
  }
};

// The building-code family for one test; back to 0 afterwards.
class CodeType {
 public:
  explicit CodeType(int type) { kvqhost::SetBuildingCodeType(type); }
  ~CodeType() { kvqhost::SetBuildingCodeType(0); }
};

inline CPMat MakeMaterial(float concreteGrade, float steelGrade) {
  CPMat material;
  material.concreteGrade = concreteGrade;
  material.steelGrade = steelGrade;
  return material;
}

// Fakes and a current store; nodes and grid lines are added through it.
class BarModel {
 public:
  CPJD& AddNode(int32_t id, float x, float y, float z, int32_t numberOnFloor = 0) {
    CPJD& node = current.store.nodes[id];
    node.id = id;
    node.floor = 1;
    node.numberOnFloor = numberOnFloor;
    node.SetPosition({x, y, z});
    return node;
  }
  CPWG* AddLine(int32_t id, int32_t nodeI, int32_t nodeJ, int32_t arcCentre = 0) {
    CPWG& line = current.store.gridLines[id];
    line.id = id;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    line.arcCentre = arcCentre;
    return &line;
  }
  CPDataSS& Store() { return current.store; }

  modeltest::CurrentStore current;
  modeltest::FakeHost host;
  FakeDefinitions definitions;
};

// Compares an axis within a few float steps.
inline ::testing::AssertionResult AxisIs(const kvq::model::Axis3f& axis, float x, float y, float z) {
  constexpr float kTolerance = 1e-6f;
  if (std::fabs(axis[0] - x) < kTolerance && std::fabs(axis[1] - y) < kTolerance && std::fabs(axis[2] - z) < kTolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << axis[0] << ", " << axis[1] << ", " << axis[2] << ") is not (" << x
                                       << ", " << y << ", " << z << ")";
}

}  // namespace bartest
