// Wall load directions in global components.
#include "export/abaqus/model/WallLoadDirection.h"

#include "export/common/ExportModel.h"

namespace kvq::abaqus {

// For mode 1 the wall's own axes replace the default ones; DirectionComponents counts directions
// from 0, so direction 3 is passed as 2.
std::array<float, 3> WallDirectionComponents(const CPWA& wall, int mode, int direction, float value) {
  exporter::MemberAxes axes;
  if (mode == 1) {
    float deviation = 0;
    wall.LocalAxes(axes.axis[0], axes.axis[1], axes.axis[2], deviation);
  }
  return axes.DirectionComponents(mode, direction - 1, value);
}

}  // namespace kvq::abaqus
