// The import of a wind-load file (windLoad.dat, command WIND_IMPORTDATA1): node loads of the four
// principal wind cases, computed elsewhere for points of the plan, become the engineer's node loads
// of the joints at those points. The file is a little-endian int32 header (not used), then floor
// blocks to the end: int32 floor index (0-based natural floor), int32 record count, and that many
// 104-byte records {float x, y (mm); six floats Fx, Fy, Fz, Mx, My, Mz for +X, +Y, -X, -Y}.
//
// The whole file is read and checked before the wind data is touched: a record cut short, or a
// count running past the end of the file, refuses the file with a message and leaves the wind data
// as it was.
#include "wind/Wind.h"

#include "building/ModelRelationData.h"
#include "mfc/File.h"
#include "mfc/FileDialog.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/NaturalFloors.h"
#include "services/ProblemReport.h"
#include "services/SectionStream.h"
#include "win/FileApi.h"
#include "wind/WindDataEdits.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The cases of the four load groups of a record, in the order the file gives them.
constexpr std::array<int, 4> kRecordCases = {101, 103, 102, 104};  // +X, +Y, -X, -Y
constexpr std::size_t kRecordBytes = 2 * 4 + kRecordCases.size() * 6 * 4;
// How far (mm, along x and along y) a record may lie from the joint it loads.
constexpr double kJointTolerance = 10;
// The load of a joint no record reaches: small enough to mean nothing, present so that no other
// wind load of the case applies to the joint.
constexpr float kUnloadedJoint = 0.0001f;

struct WindRecord {
  float x = 0, y = 0;
  std::array<kvq::wind::NodeOverride, kRecordCases.size()> loads{};
};

struct WindFloorBlock {
  std::int32_t floorIndex = 0;  // 0-based natural floor
  std::vector<WindRecord> records;
};

std::optional<std::string> ReadWholeFile(const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return std::nullopt;
  const std::uint64_t length = file.GetLength();
  if (length > std::numeric_limits<UINT>::max()) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  if (file.Read(bytes.data(), static_cast<UINT>(length)) != length) return std::nullopt;
  return bytes;
}

// The floor blocks of the file's bytes; nothing, with the offset where the file fell short, when a
// header, a record or a count reaches past the end.
std::optional<std::vector<WindFloorBlock>> ParseWindLoadFile(const std::string& bytes, std::size_t& failedAt) {
  kvq::services::SectionReader in(bytes);
  in.Int32();  // header
  std::vector<WindFloorBlock> blocks;
  while (in.ok() && in.left() > 0) {
    WindFloorBlock& block = blocks.emplace_back();
    block.floorIndex = in.Int32();
    block.records.resize(static_cast<std::size_t>(in.Count(kRecordBytes)));
    for (WindRecord& record : block.records) {
      record.x = in.Float();
      record.y = in.Float();
      for (auto& load : record.loads)
        for (float& component : load) component = in.Float();
    }
  }
  if (in.ok()) return blocks;
  failedAt = in.offset();
  return std::nullopt;
}

// The first joint, in host order, not taken yet and within the tolerance of the point.
std::optional<std::size_t> FreeJointNear(const std::vector<kvqhost::HostJoint>& joints, const std::vector<bool>& taken,
                                         const WindRecord& record) {
  for (std::size_t k = 0; k < joints.size(); ++k)
    if (!taken[k] && std::fabs(joints[k].x - static_cast<double>(record.x)) <= kJointTolerance &&
        std::fabs(joints[k].y - static_cast<double>(record.y)) <= kJointTolerance)
      return k;
  return std::nullopt;
}

// Each record loads the first free joint near it; every joint of the floor no record reached gets
// the token load in the four cases. A record near no free joint, and every record of a floor the
// model does not have, is left out with a notice naming the file and the floor.
void ApplyFloorBlock(SpecialWindData& data, const WindFloorBlock& block, const CString& path) {
  const int floor = block.floorIndex + 1;
  const int records = static_cast<int>(block.records.size());
  if (block.floorIndex < 0 || block.floorIndex >= kvq::services::NaturalFloorCount()) {
    if (records > 0) kvq::services::ReportProblem(kStrWindImportFloorMissing, path.GetString(), floor, records);
    return;
  }
  ModelRelationData& host = *Get();
  host.ReadFlr(floor);
  const std::vector<kvqhost::HostJoint>& joints = host.joints;
  std::vector<bool> taken(joints.size(), false);
  int unmatched = 0;
  for (const WindRecord& record : block.records) {
    const std::optional<std::size_t> joint = FreeJointNear(joints, taken, record);
    if (!joint) {
      ++unmatched;
      continue;
    }
    taken[*joint] = true;
    for (std::size_t g = 0; g < kRecordCases.size(); ++g)
      kvq::wind::SetUserNodeLoad(data, floor, joints[*joint].id, kRecordCases[g], record.loads[g]);
  }
  kvq::wind::NodeOverride unloaded;
  unloaded.fill(kUnloadedJoint);
  for (std::size_t k = 0; k < joints.size(); ++k)
    if (!taken[k])
      for (const int caseId : kRecordCases) kvq::wind::SetUserNodeLoad(data, floor, joints[k].id, caseId, unloaded);
  if (unmatched > 0) kvq::services::ReportProblem(kStrWindImportRecordsUnmatched, path.GetString(), floor, unmatched);
}

// The file the engineer chooses, the current folder kept as it was.
std::optional<CString> ChooseWindLoadFile() {
  std::vector<wchar_t> folder(4096, L'\0');
  GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
  CFileDialog choose(TRUE, L"windLoad.dat", L"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, nullptr);
  const INT_PTR answer = choose.DoModal();
  SetCurrentDirectoryW(folder.data());
  if (answer != IDOK) return std::nullopt;
  return choose.GetPathName();
}

}  // namespace

void ImportWindLoadDat() {
  const std::optional<CString> path = ChooseWindLoadFile();
  if (!path) return;
  EnterWindView();
  const std::optional<std::string> bytes = ReadWholeFile(*path);
  if (!bytes) {
    kvq::services::ReportProblem(kStrWindImportUnreadable, path->GetString());
    return;
  }
  std::size_t failedAt = 0;
  const auto blocks = ParseWindLoadFile(*bytes, failedAt);
  if (!blocks) {
    kvq::services::ReportProblem(kStrWindImportDamaged, path->GetString(), static_cast<long long>(failedAt));
    return;
  }
  SpecialWindData& data = *GetSpecialWind();
  ClearSpecialWind(&data);
  InitWindCases(&data);
  for (const WindFloorBlock& block : *blocks) ApplyFloorBlock(data, block, *path);
  RedrawWindView();
}
