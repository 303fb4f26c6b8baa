#pragma once
// The root of every object of the calculation model: the five integers that identify an object,
// place it in the building and trace it back to the host model, and the operations every object
// answers (reset to the unset state, a one-line description for messages).
#include "mfc/CString.h"
#include "model/AnalysisIds.h"
#include "model/Point3f.h"

#include <cstdint>

class CPObj {
 public:
  CPObj() = default;
  CPObj(const CPObj&) = default;
  CPObj& operator=(const CPObj&) = default;
  virtual ~CPObj() = default;

  // Back to the unset state: id and floor -9999, the rest 0.
  virtual void Reset();
  // Writes the object's description into text and returns it; the root's is empty.
  virtual CString& Describe(CString& text) const;

  // True for objects the model building made itself, with no host member behind them.
  bool HasNoHostNumber() const { return numberOnFloor < 0; }

  int32_t id = kUnsetId;      // unique within its kind's table of the data store
  int32_t floor = kUnsetId;   // natural floor, from 1
  int32_t tower = 0;          // 0 when no tower was assigned
  int32_t numberOnFloor = 0;  // the host member's number on its floor; negative when generated
  int32_t hostEntityId = 0;   // the host entity the object was made from; 0 = none
};

namespace kvq::model {

// "%d:%d层%d号" with id, floor and number on floor: the head of every description.
CString DescriptionHead(const CPObj& object);

// The head followed by two positions (string 1433), each coordinate rounded to a whole millimetre.
CString DescribeBetween(const CPObj& object, const Point3f& first, const Point3f& second);

// Puts an object's own fields back to their defaults and keeps its identifying header: the reset of
// classes whose reset leaves the five integers as they are.
template <class Object>
void ResetKeepingHeader(Object& object) {
  const CPObj header = object;
  object = Object();
  static_cast<CPObj&>(object) = header;
}

}  // namespace kvq::model
