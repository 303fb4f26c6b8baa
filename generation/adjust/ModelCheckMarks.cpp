#include "generation/adjust/ModelCheckMarks.h"

#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/ElementTypeCode.h"
#include "model/Node.h"
#include "services/ModelCheckErrors.h"

namespace {

void Mark(int code, int32_t kind, const CPObj& element) {
  AddModelCheckError(code, kind, element.floor, element.numberOnFloor, element.hostEntityId);
}

}  // namespace

void MarkCheckBeam(int code, const CPBE& beam) { Mark(code, kBeamTypeCode, beam); }
void MarkCheckBrace(int code, const CPBR& brace) { Mark(code, kBraceTypeCode, brace); }
void MarkCheckColumn(int code, const CPCL& column) { Mark(code, kColumnTypeCode, column); }
void MarkCheckNode(int code, const CPJD& node) { Mark(code, kNodeTypeCode, node); }

int IsTemperatureCase(int32_t loadCase) { return loadCase == 8 || loadCase == 9 || loadCase == 40 ? 1 : 0; }
