// The shear springs of infill walls in the calculation data file: at a wall end, one spring along the
// wall's vertical edge; at a column end, one per column element, which share the stiffness.
#include "output/feadat/FeaWriter.h"
#include "model/BarElement.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "output/feadat/RecordWriter.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"

#include <map>

using kvq::output::RecordWriter;
using namespace kvq::model;

namespace {

constexpr int kInfillSpringsParameter = 680;
enum EndSide { kColumnEnd = 0, kWallStartEdge = 1, kWallEndEdge = 2 };

int NumberOr0(const std::map<int, int>& numbers, int key) {
  const auto found = numbers.find(key);
  return found == numbers.end() ? 0 : found->second;
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaInfillSprings() {
  if (kvq::specdef::IntParameter(kInfillSpringsParameter) == 0 || data->infillSprings.empty()) return;
  RecordWriter out(*outFile);
  out.Keyword("*KSA");
  int spring = 0;
  for (const InfillSpring& entry : data->infillSprings) {
    const auto& dir = entry.direction;
    for (const auto& [end, stiffness] :
         {std::pair{entry.endA, entry.stiffnessA}, std::pair{entry.endB, entry.stiffnessB}}) {
      if (end.member == 0) continue;
      if (end.side == kWallStartEdge || end.side == kWallEndEdge) {
        const CPWA* wall = data->walls.Find(end.member);
        if (!wall) continue;
        const auto& c = wall->corners;
        const bool start = end.side == kWallStartEdge;
        out.Line("%d\tN=%d,%d ET=WALL TAG=%d DIR=%g,%g,%g KT=shear K=%g", ++spring, start ? c[kTopI] : c[kTopJ],
                 start ? c[kBottomI] : c[kBottomJ], NumberOr0(numbering.PartNumberMap, wall->id), dir[0], dir[1], dir[2],
                 stiffness);
      } else if (end.side == kColumnEnd) {
        const CPCL* column = data->columns.Find(end.member);
        if (!column || column->segments.empty()) continue;
        const float share = stiffness / static_cast<float>(column->segments.size());
        for (const CPBarEle* element : column->segments) {
          if (!element) continue;
          out.Line("%d\tN=%d,%d ET=FRAME TAG=%d DIR=%g,%g,%g KT=shear K=%g", ++spring, element->nodeI, element->nodeJ,
                   NumberOr0(numbering.ColumnElementNumberMap, element->id), dir[0], dir[1], dir[2], share);
        }
      }
    }
  }
}
