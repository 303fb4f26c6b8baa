// The live-load reduction store, its section "LLCO" and the lookups other subsystems read.
#include "coefficients/Coefficients.h"
#include "model/AnalysisHost.h"
#include "services/NaturalFloors.h"
#include "services/SectionStream.h"
#include "services/StoreSlot.h"

#include <algorithm>
#include <cmath>

using namespace LiveLoadReduce;
using kvq::services::SectionReader;
using kvq::services::SectionWriter;

namespace {

constexpr kvq::services::SectionFormat kLlcoSection{L"LLCO", 20180711, 10000000};

kvq::services::StoreSlot<CVornLLReduce> llReduceSlot(L"live-load reduction store");

// The sign does not matter: -1 counts as a value, while 0.0005 and -0.0005 do not.
bool Stored(float value) { return std::fabs(value) > 0.001f; }

using MemberCoefs = FloorCoefs::mapped_type;

// The values of the members of natural floor floor, or null.
const MemberCoefs* FloorMembers(const FloorCoefs& coefs, int floor) {
  // A floor number out of range is answered like a floor without values, before any key is asked
  // for.
  if (floor < 1 || floor > kvq::services::NaturalFloorCount()) return nullptr;
  auto floorEntry = coefs.find(kvq::services::NaturalFloorKey(floor));
  return floorEntry == coefs.end() ? nullptr : &floorEntry->second;
}

// The value of a member among a floor's, or null.
const float* Find(const MemberCoefs* members, int memberId) {
  if (members == nullptr) return nullptr;
  auto member = members->find(memberId);
  return member == members->end() ? nullptr : &member->second;
}

const float* Find(const FloorCoefs& coefs, int floor, int memberId) {
  return Find(FloorMembers(coefs, floor), memberId);
}

// A look-up's answer: 1 with the value found, else 0 with the value of an absent member.
int Answer(const float* value, float absent, float* out) {
  *out = value ? *value : absent;
  return value ? 1 : 0;
}

int Lookup(const MemberCoefs* members, int memberId, float absent, float* out) {
  return Answer(Find(members, memberId), absent, out);
}

int Lookup(const FloorCoefs& coefs, int floor, int memberId, float absent, float* out) {
  return Lookup(FloorMembers(coefs, floor), memberId, absent, out);
}

// What a gravity coefficient is without a value of the member's own.
float GravAbsent() { return -kvq::model::AnalysisHost().ParameterValue(kLiveMassCoefficientParameter); }

// Stores the value, or removes the member's entry for a value of magnitude 0.001 or less.
void Set(FloorCoefs& coefs, int floor, int memberId, float value) {
  if (floor < 1 || floor > kvq::services::NaturalFloorCount()) return;
  const std::int32_t key = kvq::services::NaturalFloorKey(floor);
  if (Stored(value)) {
    // The reduction sets a floor's members mostly in ascending ids: one placed past the floor's last
    // value goes in without a search (any other is found as without the hint).
    MemberCoefs& members = coefs[key];
    members.insert_or_assign(members.end(), memberId, value);
    return;
  }
  // Looked up with find rather than by index, so that removing a value never creates an entry for
  // a floor that had none.
  auto floorEntry = coefs.find(key);
  if (floorEntry != coefs.end()) floorEntry->second.erase(memberId);
}

// Reads the layout WriteFloors produces: the number of floors, then for each its key, its number
// of members and their pairs of id and value. The two functions must change together.
void ReadFloors(SectionReader& in, FloorCoefs& coefs) {
  for (std::int32_t f = in.Count(8); f > 0; --f) {
    auto& members = coefs[in.Int32()];
    for (std::int32_t m = in.Count(8); m > 0; --m) {
      // The id needs a statement of its own. In a single assignment C++ evaluates the right side
      // first, so the value would be read before the id.
      const std::int32_t member = in.Int32();
      members[member] = in.Float();
    }
  }
}

void WriteFloors(SectionWriter& out, const FloorCoefs& coefs) {
  out.Count(coefs.size());
  for (const auto& [floorKey, members] : coefs) {
    out.Int32(floorKey);
    out.Count(members.size());
    for (const auto& [member, value] : members) {
      out.Int32(member);
      out.Float(value);
    }
  }
}

// Reads the parts in the order SaveLlco writes them: version, reduction coefficients, gravity
// coefficients, then the cases.
void ReadLlco(SectionReader& in, CVornLLReduce& store) {
  store.reduceCoefs.clear();
  store.gravCoefs.clear();
  const std::int32_t version = in.Int32();
  ReadFloors(in, store.reduceCoefs);
  ReadFloors(in, store.gravCoefs);
  // A section with version 20180710 or lower ends after the two tables above, so nothing more may
  // be read from it.
  if (version > 20180710)
    for (std::int32_t c = in.Count(8); c > 0; --c) ReadFloors(in, store.caseCoefs[in.Int32()]);
}

}  // namespace

namespace LiveLoadReduce {

// Gives the stored coefficient and 1, or -1 and 0 when the member has none. The unnamed argument
// plays no part: a member is found by floor and id alone.
int CVornLLReduce::GetReduceCoef(int floor, int, int memberId, float* out) const {
  return Lookup(reduceCoefs, floor, memberId, -1.0f, out);
}

// Without a value of its own a member gets the negated live mass parameter: 0.5 there gives -0.5,
// with 0 returned.
int CVornLLReduce::GetGravCoef(int floor, int, int memberId, float* out) const {
  return Lookup(gravCoefs, floor, memberId, GravAbsent(), out);
}

void CVornLLReduce::SetReduceCoef(int floor, int, int memberId, float value) {
  Set(reduceCoefs, floor, memberId, value);
}
void CVornLLReduce::SetGravCoef(int floor, int, int memberId, float value) { Set(gravCoefs, floor, memberId, value); }

// A case's table is created only for a value worth storing. A removal works on a table that
// already exists and otherwise does nothing.
void CVornLLReduce::SetCaseCoef(int caseId, int floor, int, int memberId, float value) {
  if (Stored(value)) {
    Set(caseCoefs[caseId], floor, memberId, value);
    return;
  }
  auto caseEntry = caseCoefs.find(caseId);
  if (caseEntry != caseCoefs.end()) Set(caseEntry->second, floor, memberId, value);
}

// Zero is too small to be stored, so Set erases the member's entry.
void CVornLLReduce::RemoveReduceCoef(int floor, int, int memberId) { Set(reduceCoefs, floor, memberId, 0.0f); }

// Floor 0 empties all the tables and the case names; a natural floor loses only its own entries,
// in the case tables too. The reduction is then computed again, even when the floor number lies
// above the count and nothing was cleared.
void CVornLLReduce::ClearFloor(int floor) {
  if (floor == 0) {
    reduceCoefs.clear();
    gravCoefs.clear();
    caseCoefs.clear();
    caseNames.clear();
  } else if (floor <= kvq::services::NaturalFloorCount()) {
    const std::int32_t key = kvq::services::NaturalFloorKey(floor);
    reduceCoefs.erase(key);
    gravCoefs.erase(key);
    for (auto& [caseId, coefs] : caseCoefs) coefs.erase(key);
  }
  ComputeLiveLoadReduction(this);
}

CVornLLReduce* GetLLReduceStore() { return llReduceSlot.Get(); }

// An unknown case answers just like a known one without a value for the member: -1, with 0
// returned.
int GetCaseCoef(const CVornLLReduce* store, int caseId, int floor, int, int memberId, float* out) {
  auto caseEntry = store->caseCoefs.find(caseId);
  if (caseEntry == store->caseCoefs.end()) {
    *out = -1.0f;
    return 0;
  }
  return Lookup(caseEntry->second, floor, memberId, -1.0f, out);
}

void LoadLlco(CVornLLReduce* store) {
  // Any outcome but a refusal marks the store as coming from the project.
  if (kvq::services::LoadProjectSection(kLlcoSection, *store, ReadLlco) != kvq::services::SectionLoad::kRefused)
    store->fromProject = true;
}

// Builds the whole section in memory and hands it over in one call. The version goes first because
// ReadLlco decides by it whether case tables follow.
void SaveLlco(CVornLLReduce* store) {
  SectionWriter out;
  out.Int32(kLlcoSection.version);
  WriteFloors(out, store->reduceCoefs);
  WriteFloors(out, store->gravCoefs);
  out.Count(store->caseCoefs.size());
  for (const auto& [caseId, coefs] : store->caseCoefs) {
    out.Int32(caseId);
    WriteFloors(out, coefs);
  }
  kvq::services::WriteProjectSection(kLlcoSection, out.bytes());
}

}  // namespace LiveLoadReduce

int32_t GetLiveReduceCoef(int32_t floor, int32_t kindCode, int32_t hostEntityId, float& coefficient) {
  return GetLLReduceStore()->GetReduceCoef(floor, kindCode, hostEntityId, &coefficient);
}

int32_t GetLiveGravCoef(int32_t floor, int32_t kindCode, int32_t hostEntityId, float& coefficient) {
  return GetLLReduceStore()->GetGravCoef(floor, kindCode, hostEntityId, &coefficient);
}

// Lists only the cases that hold a value for the member; the others are left out, not given as -1.
// What factors held before is dropped even if no case is found.
void GetCustCaseReduce(int32_t floor, int32_t, int32_t hostEntityId, std::vector<std::pair<int32_t, float>>& factors) {
  factors.clear();
  for (const auto& [caseId, coefs] : GetLLReduceStore()->caseCoefs)
    if (const float* value = Find(coefs, floor, hostEntityId)) factors.emplace_back(caseId, *value);
}

namespace kvq::coefficients {

// Copies the floor's values in their table's order; Find relies on ascending ids. A null table
// gives an empty list, in which no member is found.
FloorLiveLoadCoefficients::MemberValues::MemberValues(const MemberCoefs* members) {
  if (members != nullptr) values_.assign(members->begin(), members->end());
}

// With ids 10, 20, 30, finding 20 leaves next_ at 2, so 30 is then met without a search; asking
// for 10 after that fails the first test and is searched for. next_ changes although the method is
// const, so two threads must not use one object at the same time.
const float* FloorLiveLoadCoefficients::MemberValues::Find(int32_t memberId) const {
  // The member's place is that of the first value of its id or above. Members asked in ascending
  // ids mostly find it where the last look-up ended; any other place is searched for.
  const bool endedHere = (next_ == 0 || values_[next_ - 1].first < memberId) &&
                         (next_ == values_.size() || memberId <= values_[next_].first);
  if (!endedHere) {
    const auto below = [](const std::pair<int32_t, float>& value, int32_t id) { return value.first < id; };
    next_ =
        static_cast<std::size_t>(std::lower_bound(values_.begin(), values_.end(), memberId, below) - values_.begin());
  }
  // For an absent id next_ stays where the id would stand, so the next higher one can still be met
  // without a search.
  if (next_ == values_.size() || values_[next_].first != memberId) return nullptr;
  return &values_[next_++].second;
}

// Takes a copy of one floor's values, to answer many members without looking up the floor each
// time. Values set in the store afterwards are not seen, so a new object is needed after a change.
FloorLiveLoadCoefficients::FloorLiveLoadCoefficients(int floor) {
  const CVornLLReduce& store = *GetLLReduceStore();
  reduce_ = MemberValues(FloorMembers(store.reduceCoefs, floor));
  grav_ = MemberValues(FloorMembers(store.gravCoefs, floor));
  gravAbsent_ = GravAbsent();
  // Cases without an entry for this floor are not kept, so CaseFactors does not visit them.
  for (const auto& [caseId, coefs] : store.caseCoefs)
    if (const MemberCoefs* members = FloorMembers(coefs, floor)) cases_.emplace_back(caseId, MemberValues(members));
}

int32_t FloorLiveLoadCoefficients::Reduce(int32_t hostEntityId, float& coefficient) const {
  return Answer(reduce_.Find(hostEntityId), -1.0f, &coefficient);
}

// Uses the absent value fixed at construction, so the parameter is not asked for again with each
// member.
int32_t FloorLiveLoadCoefficients::Grav(int32_t hostEntityId, float& coefficient) const {
  return Answer(grav_.Find(hostEntityId), gravAbsent_, &coefficient);
}

// Gives pairs of case and value as GetCustCaseReduce does, but from the copy. Each case has its
// own look-up position, so asking members in ascending ids helps in all of them.
void FloorLiveLoadCoefficients::CaseFactors(int32_t hostEntityId,
                                            std::vector<std::pair<int32_t, float>>& factors) const {
  factors.clear();
  for (const auto& [caseId, members] : cases_)
    if (const float* value = members.Find(hostEntityId)) factors.emplace_back(caseId, *value);
}

}  // namespace kvq::coefficients
