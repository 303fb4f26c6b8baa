#include "host/HostApp.h"

namespace {
int g_buildingCodeType = 0;
}

int QGetBuildingCodeType() { return g_buildingCodeType; }

namespace kvqhost {
void SetBuildingCodeType(int codeType) { g_buildingCodeType = codeType; }
}  // namespace kvqhost
