// The temperature store, its section "TEMP" and the lookups other subsystems read.
#include "coefficients/Coefficients.h"
#include "services/SectionStream.h"
#include "services/StoreSlot.h"

using namespace TemperatureLoad;
using kvq::services::SectionReader;
using kvq::services::SectionWriter;

namespace {

// WriteTemp puts the version given here first, and it equals the highest threshold ReadTemp tests,
// so a section written by this code is read back with all three of its parts. A change of layout
// needs a higher version and a matching test in ReadTemp.
constexpr kvq::services::SectionFormat kTempSection{L"TEMP", 20181112, 2000000};
// The reader's buffer for a case name, its terminator included.
constexpr std::size_t kNameBuffer = 260;

kvq::services::StoreSlot<CVornTemp> temperatureSlot(L"temperature store");

// Both calls advance the reader, so the floor has to be taken before the member id, the order
// WriteKey writes them in.
MemberKey ReadKey(SectionReader& in) {
  const std::int32_t floor = in.Int32();
  return {floor, in.Int32()};
}

void WriteKey(SectionWriter& out, const MemberKey& key) {
  out.Int32(key.first);
  out.Int32(key.second);
}

// The stored version decides which parts are expected. A section of version 20180920, for example,
// holds temperatures with a fire temperature and the gradient cases, but no fire protection, which
// then stays empty.
void ReadTemp(SectionReader& in, CVornTemp& store) {
  store.memberTemps.clear();
  store.gradCases.clear();
  store.fireProtection.clear();
  const std::int32_t version = in.Int32();
  const bool withFire = version >= 20180920;
  // The argument is the size of one record in bytes: 8 for the key and 4 for each float, so 16
  // with two temperatures and 20 with three. It has to follow the fields read in the loop.
  for (std::int32_t m = in.Count(withFire ? 20 : 16); m > 0; --m) {
    // A key that occurs twice ends up with the later record's temperatures, because the same entry
    // is filled again.
    MemberTemp& temp = store.memberTemps[ReadKey(in)];
    temp.tempRise = in.Float();
    temp.tempDrop = in.Float();
    if (withFire) temp.fireTemp = in.Float();
  }
  if (version >= 20170626) {
    // A case takes at least 8 bytes: the length of its name and the count of its values, both
    // possibly 0.
    store.gradCases.resize(static_cast<std::size_t>(in.Count(8)));
    for (TempGradCase& gradCase : store.gradCases) {
      gradCase.name = in.AnsiText(in.Int32(), kNameBuffer);
      for (std::int32_t g = in.Count(24); g > 0; --g) {
        const MemberKey key = ReadKey(in);
        TempGradValue value;
        value.dT2 = in.Float();
        value.dT3 = in.Float();
        value.h2 = in.Float();
        value.h3 = in.Float();
        // Here a repeated key keeps its first values, since emplace does not replace an entry.
        gradCase.values.emplace(key, value);
      }
    }
  }
  if (version >= 20181112)
    for (std::int32_t f = in.Count(28); f > 0; --f) {
      FireProtection& protection = store.fireProtection[ReadKey(in)];
      protection.rating = in.Float();
      protection.coatingKind = in.Float();
      protection.thermalValue = in.Float();
      protection.thickness = in.Float();
      protection.sectionFactor = in.Float();
    }
}

// Always writes the newest layout, whatever version the store was read from. Parts, fields and
// counts must keep the order in which ReadTemp takes them, as nothing in the stream names them.
std::string WriteTemp(const CVornTemp& store) {
  SectionWriter out;
  out.Int32(kTempSection.version);
  out.Count(store.memberTemps.size());
  for (const auto& [key, temp] : store.memberTemps) {
    WriteKey(out, key);
    out.Float(temp.tempRise);
    out.Float(temp.tempDrop);
    out.Float(temp.fireTemp);
  }
  out.Count(store.gradCases.size());
  for (const TempGradCase& gradCase : store.gradCases) {
    // The limit of 259 leaves room for the terminator in the reader's buffer of 260. The length
    // written next is that of the converted bytes, which can differ from the number of wide
    // characters.
    const std::string name = kvq::services::SectionAnsiText(gradCase.name, kNameBuffer - 1);
    out.Count(name.size());
    out.Bytes(name);
    out.Count(gradCase.values.size());
    for (const auto& [key, value] : gradCase.values) {
      WriteKey(out, key);
      out.Float(value.dT2);
      out.Float(value.dT3);
      out.Float(value.h2);
      out.Float(value.h3);
    }
  }
  out.Count(store.fireProtection.size());
  for (const auto& [key, protection] : store.fireProtection) {
    WriteKey(out, key);
    out.Float(protection.rating);
    out.Float(protection.coatingKind);
    out.Float(protection.thermalValue);
    out.Float(protection.thickness);
    out.Float(protection.sectionFactor);
  }
  return out.bytes();
}

}  // namespace

namespace TemperatureLoad {

// A refused section leaves fromProject as it was; the other outcomes set it.
void CVornTemp::LoadTemp() {
  if (kvq::services::LoadProjectSection(kTempSection, *this, ReadTemp) != kvq::services::SectionLoad::kRefused)
    fromProject = true;
}

void CVornTemp::SaveTemp() { kvq::services::WriteProjectSection(kTempSection, WriteTemp(*this)); }

// Case 1 is element 0 of gradCases. An existing entry is overwritten, and four zeros are stored as
// an entry too, which HasTemperatureLoads then counts.
void CVornTemp::SetGradValue(int caseNumber, int floorKey, int memberId, float dT2, float dT3, float h2, float h3) {
  if (caseNumber < 1 || caseNumber > static_cast<int>(gradCases.size())) return;
  gradCases[static_cast<std::size_t>(caseNumber - 1)].values[{floorKey, memberId}] = {dT2, dT3, h2, h3};
}

void CVornTemp::SetMemberTemp(const MemberKey& key, const MemberTemp& temp) {
  if (temp.tempRise != 0 || temp.tempDrop != 0 || temp.fireTemp != 0)
    memberTemps[key] = temp;
  else
    memberTemps.erase(key);
}

// A gradient case without values does not count, nor does fire protection alone.
bool CVornTemp::HasTemperatureLoads() const {
  if (!memberTemps.empty()) return true;
  for (const TempGradCase& gradCase : gradCases)
    if (!gradCase.values.empty()) return true;
  return false;
}

int CVornTemp::GetFireProtection(int floor, int memberId, float* rating, int* coatingKind, float* thermalValue,
                                 float* thickness, float* sectionFactor) const {
  auto entry = fireProtection.find({floor, memberId});
  if (entry == fireProtection.end()) return 0;
  // The coating kind is kept as a float and the cast cuts off decimals, so a small amount is added
  // first: 1.9995 becomes 2.0005 and gives 2, not 1.
  const FireProtection& protection = entry->second;
  *rating = protection.rating;
  *coatingKind = static_cast<int>(protection.coatingKind + 0.001f);
  *thermalValue = protection.thermalValue;
  *thickness = protection.thickness;
  *sectionFactor = protection.sectionFactor;
  return 1;
}

CVornTemp* GetTemperatureStore() { return temperatureSlot.Get(); }

}  // namespace TemperatureLoad

// The outputs are cleared before the lookup, so a member without an entry gives three zeros along
// with the answer 0.
int GetMemberTemp(int floor, int memberId, float temperatures[3]) {
  temperatures[0] = temperatures[1] = temperatures[2] = 0.0f;
  const auto& temps = GetTemperatureStore()->memberTemps;
  auto entry = temps.find({floor, memberId});
  if (entry == temps.end()) return 0;
  temperatures[0] = entry->second.tempRise;
  temperatures[1] = entry->second.tempDrop;
  temperatures[2] = entry->second.fireTemp;
  return 1;
}

// Hits are packed without gaps, so a member with values in cases 1 and 3 gets caseIndexes {1, 3},
// with its values at 0 to 3 and 4 to 7. The caller's arrays need room for GetTempGradCaseCount()
// indexes and four times as many floats.
int GetMemberTempGrads(int floorKey, int memberId, int* count, int* caseIndexes, float* values) {
  *count = 0;
  const auto& cases = GetTemperatureStore()->gradCases;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    auto entry = cases[i].values.find({floorKey, memberId});
    if (entry == cases[i].values.end()) continue;
    caseIndexes[*count] = static_cast<int>(i + 1);
    float* at = values + 4 * static_cast<std::size_t>(*count);
    at[0] = entry->second.dT2;
    at[1] = entry->second.dT3;
    at[2] = entry->second.h2;
    at[3] = entry->second.h3;
    ++*count;
  }
  return *count;
}

int GetTempGradCaseCount() { return static_cast<int>(GetTemperatureStore()->gradCases.size()); }

// A number outside the cases gives an empty name, the same answer as for a case without a name.
std::wstring GetTempGradCaseName(int caseNumber) {
  const auto& cases = GetTemperatureStore()->gradCases;
  if (caseNumber < 1 || caseNumber > static_cast<int>(cases.size())) return std::wstring();
  return cases[static_cast<std::size_t>(caseNumber - 1)].name;
}
