#include "host/Selection.h"

bool hoxSelection::Add(hoxEntityId id) {
  const DrawingEntity* entity = CurrentDrawing().Find(id);
  if (!entity) return false;
  if (filter_ && !filter_->Accepts(*entity)) return false;
  ids_.push_back(id);
  return true;
}

namespace {

class QotarKindCondition : public hoxCondition {
 public:
  explicit QotarKindCondition(int kind) : kind_(kind) {}
  bool Accepts(const DrawingEntity& entity) const override {
    const hoxXDataArray* qotar = entity.xdata.GetXDataset(kQotarSet);
    return qotar && qotar->size() > 0 && qotar->at(0).I32() == kind_;
  }

 private:
  int kind_;
};

}  // namespace

std::shared_ptr<const hoxCondition> hxcQotarCompare(int kind, int) {
  return std::make_shared<QotarKindCondition>(kind);
}
