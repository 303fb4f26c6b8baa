#pragma once
// The live-load reduction store: per natural floor's key and member id, the live-load reduction
// coefficient and the gravity-representative coefficient of the live load, and per custom load
// case of the host a reduction factor. It is kept in section "LLCO" of the project's named-section
// file. A positive value was set by the engineer, a negative one by the automatic rules; values of
// magnitude 0.001 or less are never stored.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace LiveLoadReduce {

// Floor key to member id to value.
using FloorCoefs = std::map<std::int32_t, std::map<std::int32_t, float>>;

class CVornLLReduce {
 public:
  std::int32_t curKind = 12;  // the member kind the view labels
  std::int32_t curSet = 1;    // 1 reduction, 2 gravity, -k custom case k
  FloorCoefs reduceCoefs;
  FloorCoefs gravCoefs;
  std::map<std::int32_t, FloorCoefs> caseCoefs;  // by case id
  std::map<std::int32_t, std::wstring> caseNames;
  // Whether the store was brought up to date from the project (a section read, or none there):
  // only such a store is saved when the page is left.
  bool fromProject = false;

  // The operations take the natural floor (from 1); a floor the model does not have holds nothing.
  int GetReduceCoef(int floor, int kind, int memberId, float* out) const;
  int GetGravCoef(int floor, int kind, int memberId, float* out) const;
  void SetReduceCoef(int floor, int kind, int memberId, float value);
  void SetGravCoef(int floor, int kind, int memberId, float value);
  void SetCaseCoef(int caseId, int floor, int kind, int memberId, float value);
  void RemoveReduceCoef(int floor, int kind, int memberId);
  // Floor 0 empties everything, another floor its entries; then the automatic values are redone.
  void ClearFloor(int floor);
};

// The store, made on first use and kept while the library is loaded.
CVornLLReduce* GetLLReduceStore();
int GetCaseCoef(const CVornLLReduce* store, int caseId, int floor, int kind, int memberId, float* out);
// Section "LLCO": reading replaces both coefficient maps and merges the custom-case factors.
void LoadLlco(CVornLLReduce* store);
void SaveLlco(CVornLLReduce* store);
// The automatic reduction coefficients of every member the engineer has not set.
void ComputeLiveLoadReduction(CVornLLReduce* store);

}  // namespace LiveLoadReduce

namespace kvq::coefficients {

// The live-load coefficients of the members of one natural floor, read as GetLiveReduceCoef,
// GetLiveGravCoef and GetCustCaseReduce read each: the floor's tables and the live-mass coefficient
// are found once, for a pass over the floor's members that changes no coefficient meanwhile.
class FloorLiveLoadCoefficients {
 public:
  explicit FloorLiveLoadCoefficients(int floor);

  std::int32_t Reduce(std::int32_t hostEntityId, float& coefficient) const;
  std::int32_t Grav(std::int32_t hostEntityId, float& coefficient) const;
  void CaseFactors(std::int32_t hostEntityId, std::vector<std::pair<std::int32_t, float>>& factors) const;

 private:
  // One table's values of the floor's members, copied side by side in ascending member id: a pass
  // asks for member after member mostly in that order, so the place the last look-up ended at is
  // tried before a search, and no look-up walks the store's tree.
  class MemberValues {
   public:
    MemberValues() = default;
    explicit MemberValues(const LiveLoadReduce::FloorCoefs::mapped_type* members);
    // The member's value, or null.
    const float* Find(std::int32_t memberId) const;

   private:
    std::vector<std::pair<std::int32_t, float>> values_;
    mutable std::size_t next_ = 0;  // where the last look-up ended: past the value found, or where it would lie
  };

  MemberValues reduce_;
  MemberValues grav_;
  float gravAbsent_ = 0.0f;
  std::vector<std::pair<std::int32_t, MemberValues>> cases_;  // ascending case id
};

}  // namespace kvq::coefficients
