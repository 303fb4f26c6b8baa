#include "model/Bar.h"

#include "model/DataStore.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

using namespace kvq::model;

namespace kvq::model {

Point3f AdjustedNodePosition(int32_t id) {
  return CurrentAnalysisData ? CurrentAnalysisData->GetNodeCoord(id) : Point3f{};
}

Point3f OwnNodePosition(int32_t id) {
  const CPJD* node = FindCurrentNode(id);
  return node ? node->Position() : Point3f{};
}

CPJD* FindCurrentNode(int32_t id) { return CurrentAnalysisData ? CurrentAnalysisData->FindNode(id) : nullptr; }

}  // namespace kvq::model

CString& CPBar::Describe(CString& text) const {
  Point3f first;
  Point3f second;
  if (gridLine != nullptr) {
    first = AdjustedNodePosition(gridLine->nodeI);
    second = AdjustedNodePosition(gridLine->nodeJ);
  }
  text = DescribeBetween(*this, first, second);
  return text;
}

int32_t CPBar::ArcCentreNode() const { return gridLine ? gridLine->arcCentre : 0; }

float CPBar::Length(int32_t planOnly) const { return gridLine ? gridLine->Length(planOnly) : 0.0f; }

void CPBar::ComputeEndZones() {}

int32_t CPBar::NodeI() const { return GridLineNode(true); }

int32_t CPBar::NodeJ() const { return GridLineNode(false); }

int32_t CPBar::GridLineNode(bool endI) const {
  if (gridLine == nullptr) {
    LogError(LoadResString(kStrBarWithoutGridLine), DescriptionHead(*this).GetString());
    return 0;
  }
  return endI ? gridLine->nodeI : gridLine->nodeJ;
}
