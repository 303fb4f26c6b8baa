/*
 * Resets a node and describes it, using its own coordinates when no data store is current.
 */
#include "model/Node.h"

#include "model/DataStore.h"

using namespace kvq::model;

void CPJD::Reset() { ResetKeepingHeader(*this); }

CString& CPJD::Describe(CString& text) const {
  const Point3f at = CurrentAnalysisData ? CurrentAnalysisData->GetNodeCoord(id) : Position();
  text = DescribeBetween(*this, at, at);
  return text;
}
