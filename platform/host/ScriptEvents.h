#pragma once
// What the engineer does on the open views and panels, taken from the script.

namespace kvqhost {

// Makes the script's monitor events, panel changes and floor choices that come before its next pick
// or mark: the point monitors, the open panels and the floor list receive them in script order.
void DeliverScriptEvents();

}  // namespace kvqhost
