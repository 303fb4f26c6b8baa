#pragma once
// The module's command table: the 301 commands in registration order.
#include "services/CommandRows.h"

namespace kvq::frame {

CommandRows ModuleCommandTable();

}  // namespace kvq::frame
