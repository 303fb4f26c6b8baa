#pragma once
// Which stored loads the MIDAS file takes, by the exporters' common choice.
#include "export/midas/MidasModel.h"

namespace kvq::midas {

// MIDAS Gen weighs the members from their materials, so self-weight loads never reach the file;
// the loads the floor-load transfer handed on stay out when the floor loads stay on the slabs.
bool MidasTakesStoredLoad(const MidasOptions& options, int origin);

}  // namespace kvq::midas
