/*
 * Forwards coefficient queries to one module-wide source, which has to be installed before the
 * first query.
 */
#include "model/MemberCoefficients.h"

#include "services/Invariant.h"

namespace kvq::model {

namespace {
const MemberCoefficientSource* g_source = nullptr;
}  // namespace

const MemberCoefficientSource* InstallMemberCoefficients(const MemberCoefficientSource* source) {
  // Handed back so that a temporary source can be swapped out again afterwards.
  const MemberCoefficientSource* before = g_source;
  g_source = source;
  return before;
}

int32_t LiveGravCoef(int32_t floor, int32_t kindCode, int32_t hostEntityId, float& coefficient) {
  KVQ_ASSERT(g_source != nullptr);
  return g_source->LiveGravCoef(floor, kindCode, hostEntityId, coefficient);
}

}  // namespace kvq::model
