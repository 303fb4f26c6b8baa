// The loads of a column: the engineer's loads along its local axes (with the moment of an eccentric
// axial force), its transferred load, special wind and temperatures.
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/HostMemberLoads.h"
#include "generation/loads/MemberKindLoads.h"
#include "generation/loads/MemberLoadTarget.h"
#include "generation/loads/WindAndTemperatureLoads.h"
#include "model/Column.h"
#include "building/MemberKinds.h"

namespace kvq::gen {

namespace {

// A column's linear load is measured from its end: the host's type 11 is read as type -11.
constexpr double kLinearLoad = 11, kLinearLoadFromEnd = -11;

void AddHostLoads(MemberLoadTarget& target, const CPCL& column) {
  std::vector<HostLoad> hosts = HostLoadsOf(kColumnKind, column.numberOnFloor, column.hostEntityId, column);
  target.Expect(hosts.size());
  for (HostLoad& host : hosts) {
    if (LoadTypeOf(MemberRecordOf(host.definition)) == static_cast<int>(kLinearLoad))
      host.definition.type = kLinearLoadFromEnd;
    CPLoadLn load, second;
    load.origin = second.origin = kLibraryLoad;
    if (!target.Convert(MemberRecordOf(host.definition), load, second, 0.0f, ColumnLoadAxis(host.loadCase), false))
      continue;
    const int32_t loadCase = ColumnLoadCase(host.loadCase);
    target.Add(loadCase, load);
    if (second.distribution != 0) target.Add(loadCase, second);
  }
}

}  // namespace

void CollectColumnLoads(CPProcSS& pipeline, CPCL& column) {
  MemberLoadTarget target(pipeline, column, column.lineLoads, column.Length(0) * 0.001f, 0.0f);
  AddHostLoads(target, column);
  const ModelRelationData* host = Get();
  const int number = column.numberOnFloor;
  if (number >= 1 && static_cast<std::size_t>(number) <= host->columns.size())
    pipeline.transLoadCache.ColumnTransferredLoad(host->columns[static_cast<std::size_t>(number - 1)].joint,
                                                  column.colAux);
  AddSpecialWindLoads(target, 1.0f);
  AddTemperatureGradients(target, 1.0f);
  AddUniformTemperatures(target);
}

}  // namespace kvq::gen
