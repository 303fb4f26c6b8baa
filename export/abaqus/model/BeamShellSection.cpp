// The design library's section values of a beam turned into shells.
#include "export/abaqus/model/BeamShellSection.h"

#include <cstddef>

namespace kvq::abaqus {

bool TakeSectionValues(DmBeamShell& record, const std::vector<double>& values) {
  if (values.size() < record.sectionValues.size()) return false;
  for (std::size_t k = 0; k < record.sectionValues.size(); ++k) {
    const bool scaled = k == 0 || k == 2 || k == 8;
    record.sectionValues[k] = scaled ? values[k] / 1000000 : values[k];
  }
  return true;
}

}  // namespace kvq::abaqus
