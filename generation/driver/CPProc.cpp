#include "generation/driver/CPProc.h"

#include "generation/driver/RunFlags.h"

void CPProc::Run() {
  LoadModel();
  ModelAdjust();
  GenCalcInfo();
  ModelCheck();
  WriteFea();
  if (!GenEsbRun) WriteFeaStiff();
}
