#pragma once
// The module's command table: the 301 commands in registration order.
#include "plugin/services/CommandRows.h"

namespace kvq::frame {

CommandRows ModuleCommandTable();

}  // namespace kvq::frame
