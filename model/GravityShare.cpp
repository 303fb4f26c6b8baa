/*
 * Books shares of load into a node's running dead, live and live-mass totals; a share passed twice
 * counts twice. Cases 1 and 2 are settled locally, while codes above 10000 need the host's
 * description of the load type.
 */
#include "model/GravityShare.h"

#include "model/AnalysisHost.h"
#include "model/Member.h"
#include "model/MemberCoefficients.h"
#include "model/Node.h"

#include <cmath>

namespace kvq::model {

namespace {
constexpr int32_t kDeadCase = 1;
constexpr int32_t kLiveCase = 2;
constexpr int32_t kFirstHostLoadType = 10000;
constexpr float kSignificantCoefficient = 0.001f;
}  // namespace

float LiveMassCoefficient(const CPGJ& member, int32_t kindCode) {
  float coefficient = 1.0f;
  kvq::model::LiveGravCoef(member.floor, kindCode, member.hostEntityId, coefficient);
  return std::fabs(coefficient);
}

void AddGravityShare(CPJD& node, int32_t loadCase, float share, float liveMassCoefficient) {
  if (loadCase == kDeadCase) {
    node.deadTotal += share;
  } else if (loadCase == kLiveCase) {
    node.liveTotal += share;
    node.liveMassTotal += share * liveMassCoefficient;
  } else if (loadCase > kFirstHostLoadType) {
    HostLoadType type;
    if (!AnalysisHost().LoadType(loadCase, type)) return;
    const bool significant = std::fabs(type.coefficient) > kSignificantCoefficient;
    if (type.loadClass == 0) {
      if (significant) node.deadTotal += share;
    } else if (type.loadClass == 1 || type.loadClass == 2) {
      if (significant) node.liveTotal += share;
      // Live mass takes the type's own signed coefficient, not the one passed in, and skips the
      // threshold: share 10 at 0.0005 leaves liveTotal alone but adds 0.005 here.
      node.liveMassTotal += type.coefficient * share;
    }
  }
}

}  // namespace kvq::model
