// The self-weight of columns, vertical braces and beams as dead loads, once the whole structure is
// read: a downward nodal load at node i of a column or vertical brace, a uniform line load along a
// beam. Sloping braces got theirs with their other loads.
#include "generation/driver/CPProcSS.h"
#include "generation/loads/HostLoadConversion.h"
#include "generation/loads/LoadRegistry.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "services/DesignControlKeys.h"

#include <cwchar>

using namespace kvq::gen;

namespace {

// Members the generation made itself (stair members, for one) weigh only with this key on.
bool WeighMembersWithoutHost() {
  CString value;
  ReadDesignControlKey(value, L"考虑楼梯本身计算", L"1", 1);
  return std::wcstol(value.GetString(), nullptr, 10) != 0;
}

void AddNodalWeight(CPDataSS& store, const CPBar& bar) {
  const float weight = bar.SelfWeight();
  if (!(weight > 0.0f)) return;
  CPLoadJD load;
  load.origin = kSelfWeightLoad;
  ConvertHostNodalLoadRecord({weight, 0, 0, 0, 0, 0, 0}, load);
  AddNodalLoadToNode(store, bar.NodeI(), kDeadCase, load);
}

void AddBeamWeight(CPDataSS& store, CPBE& beam) {
  const float weight = beam.SelfWeight();
  const float length = beam.Length(0) * 0.001f;
  if (!(weight > 0.0f) || !(length > 0.0f)) return;
  CPLoadLn load, second;
  load.origin = kSelfWeightLoad;
  ConvertHostLoadRecord({1, weight / length, 0, 0, 0}, load, second, length, length, 0, false);
  AddLineLoad(store, kDeadCase, load, &beam.lineLoads);
}

}  // namespace

void CPProcSS::AddMemberSelfWeights() {
  const bool withoutHost = WeighMembersWithoutHost();
  CPDataSS& store = *data;
  for (auto& [id, column] : store.columns)
    if (column.extraFlag == 0 && (withoutHost || column.hostEntityId != 0)) AddNodalWeight(store, column);
  for (auto& [id, brace] : store.braces)
    if (brace.extraFlag == 0 && brace.IsVertical()) AddNodalWeight(store, brace);
  for (auto& [id, beam] : store.beams)
    if ((withoutHost || beam.hostEntityId != 0) && beam.extraFlag == 0 && !beam.IsSmallSection())
      AddBeamWeight(store, beam);
}
