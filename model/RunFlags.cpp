#include "model/RunFlags.h"

int GenQt3dRun = 0;
int GenFullRun = 1;
bool GenEsbRun = false;

void SetRunModeFlags(int mode) {
  GenQt3dRun = mode % 10 != 0 ? 1 : 0;
  GenEsbRun = (mode / 10) % 10 != 0;
}
