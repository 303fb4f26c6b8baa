#pragma once
// What every sub-module does as it leaves its view: the host's current drawing is cleared, no
// sub-module's mode is current any more, and the view's redraw hook is removed.

namespace kvq::services {

void LeaveModeView();

}  // namespace kvq::services
