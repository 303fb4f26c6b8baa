#include "generation/driver/CPProc.h"

#include "model/RunFlags.h"

void CPProc::Run() {
  LoadModel();
  ModelAdjust();
  GenCalcInfo();
  ModelCheck();
  WriteFea();
  if (!GenEsbRun) WriteFeaStiff();
}
