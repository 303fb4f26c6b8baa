// Section "SPWD" of the special wind data: the writer of the current version and a reader of every
// earlier one.
#include "wind/Wind.h"

#include "services/NaturalFloors.h"
#include "services/SectionStream.h"

using kvq::services::SectionReader;
using kvq::services::SectionWriter;
using kvq::wind::CaseFloorLoads;

namespace {

constexpr kvq::services::SectionFormat kSection{L"SPWD", 20170510, 20000000};

// The last versions without a field, or with the old form of one.
constexpr std::int32_t kNoCaseNumbers = 20120907;  // node loads without case numbers and moments
constexpr std::int32_t kNoUserLoads = 20111222;
constexpr std::int32_t kNoMemberLoads = 20140320;
constexpr std::int32_t kLegacyMemberLoads = 20170509;  // legacy member block, old user marks

constexpr std::int32_t kSpwdFirstCase = 101;

// A member value of the legacy block: case index k (case 101 + k), floor index, member, value.
struct LegacyMemberLoad {
  std::int32_t caseIndex, floorIndex, member;
  float value;
};

template <class Load, class ReadLoad>
void ReadCaseFloorLoads(SectionReader& in, bool withCaseNumbers, std::size_t recordBytes, CaseFloorLoads<Load>& loads,
                        ReadLoad readLoad) {
  const std::int32_t cases = in.Count(withCaseNumbers ? 8 : 4);
  for (std::int32_t k = 0; k < cases; ++k) {
    auto& floors = loads[withCaseNumbers ? in.Int32() : kSpwdFirstCase + k];
    floors.resize(static_cast<std::size_t>(in.Count(4)));
    for (auto& entries : floors)
      for (std::int32_t m = in.Count(recordBytes); m > 0; --m) {
        const std::int32_t id = in.Int32();
        readLoad(entries[id]);
      }
  }
}

template <class Load>
void WriteCaseFloorLoads(SectionWriter& out, const CaseFloorLoads<Load>& loads) {
  out.Count(loads.size());
  for (const auto& [caseId, floors] : loads) {
    out.Int32(caseId);
    out.Count(floors.size());
    for (const auto& entries : floors) {
      out.Count(entries.size());
      for (const auto& [id, load] : entries) {
        out.Int32(id);
        for (float component : load) out.Float(component);
      }
    }
  }
}

std::vector<LegacyMemberLoad> ReadLegacyMemberLoads(SectionReader& in) {
  std::vector<LegacyMemberLoad> legacy;
  for (std::int32_t k = 0, cases = in.Count(4); k < cases; ++k)
    for (std::int32_t j = 0, floors = in.Count(4); j < floors; ++j)
      for (std::int32_t m = in.Count(8); m > 0; --m) {
        const std::int32_t member = in.Int32();
        legacy.push_back({k, j, member, in.Float()});
      }
  return legacy;
}

// The legacy member values become the negated third component of the member loads of cases 101 to
// 104 over the model's floors; values of other cases or floors have no list to go to.
void ApplyLegacyMemberLoads(const std::vector<LegacyMemberLoad>& legacy, SpecialWindData& data) {
  const auto floorCount = static_cast<std::size_t>(kvq::services::NaturalFloorCount());
  for (std::int32_t c = kSpwdFirstCase; c < kSpwdFirstCase + 4; ++c) data.MemberLoads[c].resize(floorCount);
  for (const LegacyMemberLoad& load : legacy) {
    auto floors = data.MemberLoads.find(kSpwdFirstCase + load.caseIndex);
    if (floors == data.MemberLoads.end() || static_cast<std::size_t>(load.floorIndex) >= floors->second.size())
      continue;
    floors->second[static_cast<std::size_t>(load.floorIndex)][load.member][2] = -load.value;
  }
}

void ReadUserLoads(SectionReader& in, std::int32_t version, SpecialWindData& data) {
  for (std::int32_t n = in.Count(36); n > 0; --n) {
    const std::int32_t floor = in.Int32();
    const std::int32_t node = in.Int32();
    const std::int32_t caseId = in.Int32();
    kvq::wind::NodeOverride& load = data.NodeLoadOverrides[{floor, node, caseId}];
    for (float& component : load) component = in.Float();
  }
  for (std::int32_t n = in.Count(12); n > 0; --n) {
    const std::int32_t a = in.Int32();
    const std::int32_t b = in.Int32();
    const std::int32_t c = in.Int32();
    // Older marks are (floor, member, direction index).
    data.UserMemberLoadKeys.insert(version > kLegacyMemberLoads ? kvq::wind::MemberLoadKey(a, b, c)
                                                                : kvq::wind::MemberLoadKey(c + 100, a, b));
  }
}

void ReadSpwd(SectionReader& in, SpecialWindData& data) {
  ClearSpecialWind(&data);
  const std::int32_t version = in.Int32();
  data.DisplayDirection = in.Int32();
  for (std::int32_t n = in.Count(16); n > 0; --n) {
    const std::int32_t floorId = in.Int32();
    const std::int32_t room = in.Int32();
    const float positive = in.Float();
    data.RoomShapeFactors[{floorId, room}] = {positive, in.Float()};
  }
  const bool withCaseNumbers = version > kNoCaseNumbers;
  ReadCaseFloorLoads(in, withCaseNumbers, withCaseNumbers ? 16 : 12, data.NodeLoads,
                     [&in, withCaseNumbers](kvq::wind::NodeLoad& load) {
                       load[0] = in.Float();
                       load[1] = in.Float();
                       load[2] = withCaseNumbers ? in.Float() : 0.0f;
                     });
  std::vector<LegacyMemberLoad> legacy;
  if (version <= kLegacyMemberLoads) legacy = ReadLegacyMemberLoads(in);
  if (version > kNoMemberLoads)
    ReadCaseFloorLoads(in, true, 16, data.MemberLoads, [&in](kvq::wind::MemberLoad& load) {
      for (float& component : load) component = in.Float();
    });
  if (version <= kLegacyMemberLoads && !legacy.empty()) ApplyLegacyMemberLoads(legacy, data);
  if (version > kNoUserLoads) ReadUserLoads(in, version, data);
  if (version > kLegacyMemberLoads)
    for (std::int32_t n = in.Count(4); n > 0; --n) data.PortalFrameFloors.insert(in.Int32());
}

std::string WriteSpwd(const SpecialWindData& data) {
  SectionWriter out;
  out.Int32(kSection.version);
  out.Int32(data.DisplayDirection);
  out.Count(data.RoomShapeFactors.size());
  for (const auto& [key, factors] : data.RoomShapeFactors) {
    out.Int32(key.first);
    out.Int32(key.second);
    out.Float(factors[0]);
    out.Float(factors[1]);
  }
  WriteCaseFloorLoads(out, data.NodeLoads);
  WriteCaseFloorLoads(out, data.MemberLoads);
  out.Count(data.NodeLoadOverrides.size());
  for (const auto& [key, load] : data.NodeLoadOverrides) {
    out.Int32(std::get<0>(key));
    out.Int32(std::get<1>(key));
    out.Int32(std::get<2>(key));
    for (float component : load) out.Float(component);
  }
  out.Count(data.UserMemberLoadKeys.size());
  for (const auto& [caseId, floor, member] : data.UserMemberLoadKeys) {
    out.Int32(caseId);
    out.Int32(floor);
    out.Int32(member);
  }
  out.Count(data.PortalFrameFloors.size());
  for (std::int32_t floorId : data.PortalFrameFloors) out.Int32(floorId);
  return out.bytes();
}

}  // namespace

void LoadWindData(SpecialWindData* data) {
  if (kvq::services::LoadProjectSection(kSection, *data, ReadSpwd) != kvq::services::SectionLoad::kRefused)
    data->fromProject = true;
}

void SaveWindData(SpecialWindData* data) { kvq::services::WriteProjectSection(kSection, WriteSpwd(*data)); }

void SpecialWind::Load() { LoadWindData(GetSpecialWind()); }

void OnCmdSPWINDSAVE() {
  SpecialWindData* data = GetSpecialWind();
  if (data->fromProject) SaveWindData(data);
}
