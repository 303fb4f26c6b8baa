#include "model/GridLine.h"

#include "model/DataStore.h"

void CPWG::Reset() { ResetKeepingHeader(*this); }
