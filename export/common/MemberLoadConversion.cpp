// Load-case codes of the export model and the conversion of analysis line loads into member-load
// records.
#include "export/common/ExportExtraction.h"
#include "export/common/CoordinateRounding.h"
#include "model/CPLoad.h"

#include <algorithm>
#include <cmath>

namespace kvq::exporter {

namespace {

constexpr int kNotExported = -1;
constexpr float kPositionStep = 0.000001f;  // keeps a point after the one before it
constexpr int kGravityDirection = 5;
constexpr int kMaxPoints = 4;

}  // namespace

int ExportLoadCaseCode(int loadKind) {
  switch (loadKind) {
    case 1: return 0;  // dead
    case 2: return 1;  // live
    case 101:
    case 102:
    case 103:
    case 104: return loadKind - 99;  // wind cases 1 to 4
    case 100: return 6;              // wind case 0
    default: break;
  }
  if (loadKind >= 7 && loadKind <= 13) return loadKind;
  if (loadKind > kFirstUserLoadKind) return loadKind;
  return kNotExported;
}

ExportMemberLoad NewMemberLoadRecord() {
  ExportMemberLoad record;
  record.direction = kGravityDirection;
  record.pointCount = kMaxPoints;
  return record;
}

int ExportLoadDirection(const CPLoadLn& load, int otherwise) {
  if (load.coordFlag == 0) return load.direction + 2;
  if (load.coordFlag == 1) return load.direction - 1;
  return otherwise;
}

void ConvertMemberLoad(int caseCode, int length, const CPLoadLn& load, ExportMemberLoad& record) {
  record.caseCode = caseCode;
  record.loadType = load.origin - 1;
  record.distribution = load.distribution - 1;
  record.direction = ExportLoadDirection(load, record.direction);
  // A stored count outside 0 to 4 is read as far as the load holds points.
  const int count = load.UsedPoints();
  record.pointCount = count;
  const float span = static_cast<float>(length);
  for (int i = 0; i < count; ++i) {
    const float stored = load.points[i][CPLoadLn::kPosition];
    float position = stored > 0 ? stored * 1000.0f : (std::fabs(stored) > 1.0f ? span : span * std::fabs(stored));
    if (i > 0) {
      if (std::fabs(position - record.points[i - 1].position) <= kPositionStep) position += kPositionStep;
      if (position > span) position = span;
    }
    record.points[static_cast<std::size_t>(i)] = {position, load.points[i][CPLoadLn::kValue]};
  }
  if (count == 1 && record.distribution > 1) record.distribution -= 2;
}

void AppendMemberLoads(const std::vector<kvq::model::CaseLoad<CPLoadLn>>& loads, int length,
                       std::vector<ExportMemberLoad>& records) {
  // Room for exactly the loads that are exported: a list grown by doubling keeps up to as much again
  // unused, on every bar of the model.
  const auto exported = [](const kvq::model::CaseLoad<CPLoadLn>& entry) {
    return entry.load != nullptr && ExportLoadCaseCode(entry.loadCase) != -1;
  };
  records.reserve(records.size() + static_cast<std::size_t>(std::count_if(loads.begin(), loads.end(), exported)));
  for (const auto& [loadKind, load] : loads) {
    const int code = ExportLoadCaseCode(loadKind);
    if (code == -1 || load == nullptr) continue;
    ExportMemberLoad record = NewMemberLoadRecord();
    ConvertMemberLoad(code, length, *load, record);
    records.push_back(record);
  }
}

std::array<float, 3> ExportNodeXyz(const ExportNode* node) {
  return node ? std::array<float, 3>{node->x, node->y, node->z} : std::array<float, 3>{};
}

std::array<int, 6> RoundedEndOffsets(const std::array<float, 3>& endI, const std::array<float, 3>& endJ) {
  std::array<int, 6> offsets{};
  for (std::size_t k = 0; k < 3; ++k) {
    offsets[k] = NearestMillimetreInt(endI[k]);
    offsets[k + 3] = NearestMillimetreInt(endJ[k]);
  }
  return offsets;
}

}  // namespace kvq::exporter
