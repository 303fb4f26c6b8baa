#pragma once
// Services of the host application's executable.

// The project's building-code family: 1, 2, or another value (counted as 0 by the module).
int QGetBuildingCodeType();

namespace kvqhost {
void SetBuildingCodeType(int codeType);
}  // namespace kvqhost
