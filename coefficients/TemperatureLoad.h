#pragma once
// The temperature store: per natural floor and member (or joint) a temperature rise, drop and fire
// temperature, the fire protection of steel members, and the named temperature-gradient load cases
// with their per-member gradients (keyed by floor key). It is kept in section "TEMP" of the
// project's named-section file.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace TemperatureLoad {

// (floor, member id): the natural floor for temperatures and fire protection, the floor key for
// gradients.
using MemberKey = std::pair<std::int32_t, std::int32_t>;

struct MemberTemp {
  float tempRise = 0;  // °C, load case 8
  float tempDrop = 0;  // °C, load case 9
  float fireTemp = 0;  // °C, load case 40
};

struct FireProtection {
  float rating = 0;       // h
  float coatingKind = 0;  // 0 intumescent, 1 non-intumescent, 2 cement mortar (by magnitude)
  float thermalValue = 0;
  float thickness = 0;      // mm
  float sectionFactor = 0;  // 1/m
};

struct TempGradValue {
  float dT2 = 0;  // °C
  float dT3 = 0;
  float h2 = 0;  // m; 0 the full height
  float h3 = 0;
};

// Gradient case i (from 1) is load case 19 + i.
struct TempGradCase {
  std::wstring name;
  std::map<MemberKey, TempGradValue> values;
};

class CVornTemp {
 public:
  std::map<MemberKey, MemberTemp> memberTemps;
  std::map<MemberKey, FireProtection> fireProtection;
  std::vector<TempGradCase> gradCases;
  // Whether the store was brought up to date from the project (a section read, or none there):
  // only such a store is saved when the page is left.
  bool fromProject = false;

  // Section "TEMP": reading replaces the whole store.
  void LoadTemp();
  void SaveTemp();
  // Sets the entry of case caseNumber (from 1); nothing for a case the store does not have.
  void SetGradValue(int caseNumber, int floorKey, int memberId, float dT2, float dT3, float h2, float h3);
  // Stores the member's three temperatures under the key, or removes its entry when all are 0.
  void SetMemberTemp(const MemberKey& key, const MemberTemp& temp);
  // Whether anything reaches the calculation model as a temperature load: a temperature, a fire
  // temperature or a gradient entry of any case.
  bool HasTemperatureLoads() const;
  // 1 with the five values (the coating kind as its whole number), else 0 with the outputs untouched.
  int GetFireProtection(int floor, int memberId, float* rating, int* coatingKind, float* thermalValue, float* thickness,
                        float* sectionFactor) const;
};

// The store, made empty on first use and kept while the library is loaded.
CVornTemp* GetTemperatureStore();

}  // namespace TemperatureLoad
