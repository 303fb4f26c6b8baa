#pragma once
// Helpers of the analysis-model tests: a log recorder, a host stand-in with settable answers, and a
// store that is current while a test runs.
#include "LogRecorder.h"
#include "model/AnalysisHost.h"
#include "model/DataStore.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace modeltest {

// Compares a point by its coordinates.
inline ::testing::AssertionResult IsAt(const Point3f& p, float x, float y, float z) {
  if (p.x == x && p.y == y && p.z == z) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << x << ", " << y
                                       << ", " << z << ")";
}

using kvqtest::LogRecorder;

// The entries of a grid-line index in key order.
inline std::map<int64_t, int32_t> EntriesOf(const kvq::model::GridLineIndex& index) {
  return {index.begin(), index.end()};
}


// Answers as the test sets it up, records the messages shown; installed while it lives (the access
// installed before comes back afterwards). The loads of rooms, slabs and walls come from the host
// model unless a test overrides them.
class FakeHost : public kvq::model::AnalysisHostAccess {
 public:
  FakeHost() : previous_(kvq::model::SetAnalysisHostAccess(this)) {}
  ~FakeHost() override { kvq::model::SetAnalysisHostAccess(previous_); }
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  float ParameterValue(int number) const override {
    auto at = parameters.find(number);
    return at == parameters.end() ? 0.0f : at->second;
  }
  bool LoadType(int code, kvq::model::HostLoadType& type) const override { return Copy(loadTypes, code, type); }
  void ShowMessage(const CString& text) const override { messages.push_back(text); }
  int SolidElementSetting(int kindCode, int hostEntityId) const override {
    asked.push_back(kindCode);
    return hostEntityId == solidEntity ? 1 : 0;
  }
  bool GetLayerProperty(int32_t id, const wchar_t* name, kvq::model::LayerProperty& property) const override {
    return Copy(properties, {id, name}, property);
  }
  bool JointLengths(int32_t, int32_t beamNumber, kvq::model::BeamJointLengths& lengths) const override {
    return Copy(joints, beamNumber, lengths);
  }
  bool Enlargement(int32_t kindCode, int32_t id, kvq::model::MemberEnlargement& definition) const override {
    return Copy(enlargements, {kindCode, id}, definition);
  }
  std::array<float, 6> SlabLocalAxes(int) const override { return slabAxes; }
  int SlabSelfWeightSwitch() const override { return selfWeightSwitch; }
  bool DeviceReplacesSelfWeight(int hostEntityId) const override { return hostEntityId == deviceEntity; }
  void WallClearLengths(int, int, float& endI, float& endJ) const override {
    endI = clearI;
    endJ = clearJ;
  }

  std::map<int, float> parameters;
  std::map<int, kvq::model::HostLoadType> loadTypes;
  int solidEntity = -1;
  mutable std::vector<int> asked;
  mutable std::vector<CString> messages;
  std::map<std::pair<int32_t, std::wstring>, kvq::model::LayerProperty> properties;
  std::map<int32_t, kvq::model::BeamJointLengths> joints;
  std::map<std::pair<int32_t, int32_t>, kvq::model::MemberEnlargement> enlargements;
  std::array<float, 6> slabAxes{};
  int selfWeightSwitch = 1;
  int deviceEntity = -1;
  float clearI = 0.0f, clearJ = 0.0f;

 private:
  template <class Key, class Answer>
  static bool Copy(const std::map<Key, Answer>& from, const Key& key, Answer& answer) {
    auto at = from.find(key);
    if (at == from.end()) return false;
    answer = at->second;
    return true;
  }
  const kvq::model::AnalysisHostAccess* previous_;
};

// A fresh store, current while it lives.
class CurrentStore {
 public:
  CurrentStore() : previous_(CurrentAnalysisData) { CurrentAnalysisData = &store; }
  ~CurrentStore() { CurrentAnalysisData = previous_; }
  CPDataSS store;

 private:
  CPDataSS* previous_;
};

}  // namespace modeltest
