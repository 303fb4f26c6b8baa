// The loads after the model correction: beams get their end offsets from the moved nodes and keep
// the totals of their distributed loads, walls carry their self-weight on their top edges, nodal
// loads of moved nodes optionally get the moments that keep them statically equivalent, and crane
// positions follow their moved nodes.
#include "generation/adjust/LoadAdjustSteps.h"
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/HostLoadConversion.h"
#include "generation/loads/LoadRegistry.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kUniformOverMember = 1;  // host member-load type
constexpr float kJointLoadMm = 0.001f;          // m per mm
constexpr float kVerticalForce = 0.001f;

// The wall's weight spread over its top edge as a dead line load.
void AddWallSelfWeight(CPDataSS& data, CPWA& wall) {
  const float length = wall.PlanLength();
  if (!(length > 0.0f)) return;  // a wall of no length has no top to carry its weight
  const double value = wall.SelfWeight() * 1000.0 / length;
  const kvq::gen::MemberLoadRecord<double> record{kUniformOverMember, value, 0.0, 0.0, 0.0};
  CPLoadLn load, second;
  if (!ConvertHostLoadRecord(record, load, second, length * kJointLoadMm, 0.0f, 1, false)) return;
  load.origin = kvq::gen::kSelfWeightLoad;
  CPLoadLn* stored = kvq::gen::AddLineLoad(data, kvq::gen::kDeadCase, load);
  if (stored == nullptr) return;
  std::vector<int32_t> topLines;
  wall.EdgeGridLines(kvq::model::kTopEdge, topLines);
  for (int32_t line : topLines) wall.lineLoads[line].push_back({kvq::gen::kDeadCase, stored});
}

// A vertical nodal load at a moved node gets the moments of its shift (dx, dy in mm).
void AddShiftMoments(CPDataSS& data) {
  for (const auto& [id, moved] : data.adjustedCoords) {
    CPJD* node = data.FindNode(id);
    if (node == nullptr) continue;
    const float dx = moved.x - node->x, dy = moved.y - node->y;
    for (auto& entry : node->loads) {
      if (entry.load == nullptr) continue;
      CPLoadJD copy = *entry.load;
      const float fz = copy.components[2];
      if (std::fabs(fz) < kVerticalForce) continue;
      copy.components[3] -= fz * dy * kJointLoadMm;
      copy.components[4] += fz * dx * kJointLoadMm;
      if (CPLoadJD* stored = kvq::gen::AddNodalLoad(data, entry.loadCase, copy)) entry.load = stored;
    }
  }
}

}  // namespace

void CPProcSS::AdjustJointLoads() {
  if (data == nullptr) return;
  kvq::gen::RescaleBeamLineLoads(*data);
  kvq::gen::RescaleWallLineLoads(*data);
  for (auto& [id, wall] : data->walls)
    if (!wall.HasNoHostNumber()) AddWallSelfWeight(*data, wall);
  if (kvq::gen::IntegerDesignKey(L"节点荷载调整", L"0") != 0) AddShiftMoments(*data);
  kvq::gen::ShiftCranePositions(*data);
}
