#pragma once
// The loads the .mgt file leaves out: those of the host's user load cases, for which the file has
// no static load case, as each case's downward force in kN.
#include "export/common/LeftOutLoads.h"
#include "export/midas/MidasModel.h"

namespace kvq::midas {

// The model's loads under user load cases (codes above 10000), by case, in kN, downward positive:
// nodal forces, beam loads in global Z over their element's length, and wall top-edge pressures
// over the edge's length. Loads along an element's own axes carry no vertical force here.
kvq::exporter::CaseForces MidasUserCaseForces(const MidasModel& model);

}  // namespace kvq::midas
