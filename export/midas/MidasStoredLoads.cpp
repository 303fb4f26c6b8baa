// Which stored loads the MIDAS file takes.
#include "export/midas/MidasStoredLoads.h"

#include "export/common/StoredLoadChoice.h"

namespace kvq::midas {

bool MidasTakesStoredLoad(const MidasOptions& options, int origin) {
  return kvq::exporter::TakesStoredLoad({true, options.floorLoadMode == 1}, origin);
}

}  // namespace kvq::midas
