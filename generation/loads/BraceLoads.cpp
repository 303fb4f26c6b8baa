// The loads of a brace: the self-weight of a sloping brace as a uniform line load, special wind and
// temperatures, the latter two turned with the brace when its ends run against the host's.
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/MemberKindLoads.h"
#include "generation/loads/MemberLoadTarget.h"
#include "generation/loads/WindAndTemperatureLoads.h"
#include "model/Brace.h"

namespace kvq::gen {

namespace {

// +1 when the brace's node i stands at the first joint of its host brace, else -1.
float OrientationSign(const CPDataSS& store, const CPBR& brace) {
  const ModelRelationData* host = Get();
  const int number = brace.numberOnFloor;
  if (number < 1 || static_cast<std::size_t>(number) > host->braces.size()) return 1.0f;
  const int32_t joint = host->braces[static_cast<std::size_t>(number - 1)].jointI;
  const bool known = joint >= 1 && static_cast<std::size_t>(joint) <= host->joints.size();
  const CPJD* node = store.FindNode(brace.NodeI());
  return known && node != nullptr && node->hostEntityId == host->joints[static_cast<std::size_t>(joint - 1)].id ? 1.0f
                                                                                                                : -1.0f;
}

// The weight of a sloping brace, uniform over its length; a vertical brace gets it at a node.
void AddSelfWeight(MemberLoadTarget& target, const CPBR& brace) {
  if (brace.extraFlag != 0 || brace.IsVertical() || !(target.length > 0.0f)) return;
  const float weight = brace.SelfWeight();
  if (!(weight > 0.0f)) return;
  CPLoadLn load, second;
  load.origin = kSelfWeightLoad;
  const MemberLoadRecord<double> uniform{1, weight / target.length, 0, 0, 0};
  if (target.Convert(uniform, load, second, 0.0f, 0, false)) target.Add(kDeadCase, load);
}

}  // namespace

void CollectBraceLoads(CPProcSS& pipeline, CPBR& brace) {
  MemberLoadTarget target(pipeline, brace, brace.lineLoads, brace.Length(0) * 0.001f, 0.0f);
  AddSelfWeight(target, brace);
  const float sign = OrientationSign(*pipeline.data, brace);
  AddSpecialWindLoads(target, sign);
  AddTemperatureGradients(target, sign);
  AddUniformTemperatures(target);
}

}  // namespace kvq::gen
