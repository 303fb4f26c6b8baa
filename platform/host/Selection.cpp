#include "host/Selection.h"

bool hoxSelection::Add(hoxEntityId id) {
  const DrawingEntity* entity = CurrentDrawing().Find(id);
  if (!entity) return false;
  if (filter_ && !filter_->Accepts(*entity)) return false;
  ids_.push_back(id);
  return true;
}

namespace {

class QotarCondition : public hoxCondition {
 public:
  QotarCondition(int kind, int hostId) : kind_(kind), hostId_(hostId) {}
  bool Accepts(const DrawingEntity& entity) const override {
    const hoxXDataArray* qotar = entity.xdata.GetXDataset(kQotarSet);
    return qotar && qotar->size() > 0 && qotar->at(0).I32() == kind_ &&
           (hostId_ == 0 || (qotar->size() > 1 && qotar->at(1).I32() == hostId_));
  }

 private:
  int kind_;
  int hostId_;
};

}  // namespace

std::shared_ptr<const hoxCondition> hxcQotarCompare(int kind, int hostId) {
  return std::make_shared<QotarCondition>(kind, hostId);
}
