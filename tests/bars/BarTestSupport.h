#pragma once
// A small model for the bar tests: a current store with nodes and grid lines, a fake of the host,
// and the special definitions the test gives, each in place while it lives.
#include "../datastore/ModelTestSupport.h"

#include "SectionFixtures.h"
#include "building/Properties.h"
#include "host/HostApp.h"
#include "model/CPMat.h"
#include "model/MemberCoefficients.h"
#include "specrecords/SpecialDefinitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace bartest {

// The special definitions the test gives its members, kept where the model reads them: in the
// host model's per-entity properties. A change reads the stored record, changes it and writes it
// back; what the fake stored goes with it. Also answers the live-load coefficients the test gives.
class FakeDefinitions : public kvq::model::MemberCoefficientSource {
 public:
  FakeDefinitions() : store_(kvq::model::InstallMemberCoefficients(this)) {}
  ~FakeDefinitions() override {
    for (int32_t id : touched_)
      for (const wchar_t* name : {L"SpBeam", L"SpColm", L"SpBrac", L"SpBarRig", L"SpCombBeam", L"SpNLProp", L"HNTDJ",
                                  L"hntdjinner", L"GANGH"})
        kvqDelLayerProperty(id, name);
    kvq::model::InstallMemberCoefficients(store_);
  }
  FakeDefinitions(const FakeDefinitions&) = delete;
  FakeDefinitions& operator=(const FakeDefinitions&) = delete;

  void Beam(int32_t id, const std::function<void(SpecialDefine::SBeam&)>& change) {
    Change<SpecialDefine::SBeam>(id, change, GetSBeam, PutSBeam);
  }
  void Column(int32_t id, const std::function<void(SpecialDefine::SColumn&)>& change) {
    Change<SpecialDefine::SColumn>(id, change, GetSColumn, PutSColumn);
  }
  void Brace(int32_t id, const std::function<void(SpecialDefine::SBrace&)>& change) {
    Change<SpecialDefine::SBrace>(id, change, GetSBrace, PutSBrace);
  }
  // Section stiffness A, GA2, GA3, GJ, I2, I3 (-1 not given), kept with the member's record.
  void BarRig(int32_t id, const std::array<float, 6>& factors) {
    Beam(id, [&](SpecialDefine::SBeam& beam) {
      beam.barRig = std::make_shared<SpecialDefine::SBarRig>(
          SpecialDefine::SBarRig{factors[0], factors[1], factors[2], factors[3], factors[4], factors[5]});
    });
  }
  // A composite beam: flange width and slab thickness given.
  void Composite(int32_t id) {
    touched_.insert(id);
    SpecialDefine::SCombBeam composite;
    composite.be = 1200;
    composite.hc1 = 120;
    PutSCombBeam(id, composite);
  }
  // A link member (one degree of freedom used), or none.
  void Link(int32_t id, bool link) {
    touched_.insert(id);
    SpecialDefine::SNLProp property;
    property.linkType = 2;
    property.dofActive[0] = 1;
    if (link) PutSNLProp(id, property);
    if (!link) kvqDelLayerProperty(id, L"SpNLProp");
  }

  int32_t LiveGravCoef(int32_t floor, int32_t kind, int32_t id, float& coefficient) const override {
    auto at = liveCoefficients.find(id);
    if (at == liveCoefficients.end()) return store_->LiveGravCoef(floor, kind, id, coefficient);
    coefficient = at->second;
    return 1;
  }

  std::map<int32_t, float> liveCoefficients;

 private:
  template <class Record>
  void Change(int32_t id, const std::function<void(Record&)>& change, void (*get)(int32_t, Record&),
              void (*put)(int32_t, const Record&)) {
    touched_.insert(id);
    Record record;
    get(id, record);
    change(record);
    put(id, record);
  }

  const kvq::model::MemberCoefficientSource* store_;
  std::set<int32_t> touched_;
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
