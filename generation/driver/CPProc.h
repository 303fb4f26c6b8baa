#pragma once
// The model-building pipeline: one run turns the host's building model into the calculation model
// in six stages, always in the same order.
#include "generation/RunProduct.h"

class CPProc {
 public:
  virtual ~CPProc() = default;
  // Reads the input, adjusts the model, generates the calculation information, checks the model,
  // writes the data file and, except in the all-elastic-slab variant, the stiffness file. No stage
  // result stops the sequence.
  virtual void Run();
  virtual void LoadModel() = 0;
  virtual void ModelAdjust() = 0;
  virtual void ModelCheck() = 0;
  virtual void GenCalcInfo() = 0;
  virtual void WriteFea() = 0;
  virtual void WriteFeaStiff() = 0;
  // The debug data file of the members meshed into solids; Run does not call it.
  virtual void WriteFeaDebug() = 0;

  // What kind of run this is.
  kvq::gen::RunOptions options;
};
