/*
 * Runs the stages; options must be set beforehand, since elasticSlabs decides the last.
 */
#include "generation/driver/CPProc.h"


void CPProc::Run() {
  LoadModel();
  ModelAdjust();
  GenCalcInfo();
  ModelCheck();
  WriteFea();
  if (!options.elasticSlabs) WriteFeaStiff();
}
