// The module's SAP2000 settings and their values at a fresh opening of the dialog.
#include "export/sap2000/SapSettings.h"

namespace kvq::sap2000 {

SapExportSettings& SapSettings() {
  static SapExportSettings settings;
  return settings;
}

void ResetSettingsForOpening(SapExportSettings& settings) {
  const int eurocode = settings.eurocode;
  settings = SapExportSettings{};
  settings.eurocode = eurocode;
}

}  // namespace kvq::sap2000
