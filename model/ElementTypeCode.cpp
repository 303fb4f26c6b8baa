#include "model/ElementTypeCode.h"

#include "model/AnalysisHost.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/Node.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <typeinfo>

namespace kvq::model {

// The object's own class, not a class it derives from: no other class answers for these kinds.
int32_t KindCodeOf(const CPObj& object) {
  const std::type_info& type = typeid(object);
  if (type == typeid(CPSB)) return kSlabTypeCode;
  if (type == typeid(CPJD)) return kNodeTypeCode;
  if (type == typeid(CPWA)) return kWallTypeCode;
  if (type == typeid(CPBR)) return kBraceTypeCode;
  if (type == typeid(CPCL)) return kColumnTypeCode;
  if (type == typeid(CPBE)) return kBeamTypeCode;
  return kUnknownTypeCode;
}

}  // namespace kvq::model

int32_t ElementTypeCode(const CPObj& object) {
  const int32_t code = kvq::model::KindCodeOf(object);
  if (code == kUnknownTypeCode) kvq::model::AnalysisHost().ShowMessage(LoadResString(kStrUnhandledComponentLoad));
  return code;
}
