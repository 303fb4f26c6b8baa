#pragma once
// Scope guards of the steps that write a side model (the reduced wall model, the tower and
// plane-frame sub-models) beside the main one: whatever they change for the writing is given back
// when the guard goes, also when the writing stops on an exception.
#include "generation/driver/CPProcSS.h"


class CPDataSS;

namespace kvq::gen {

// Sets an integer analysis parameter for as long as the object lives.
class ParameterOverride {
 public:
  ParameterOverride(int number, int value);
  ~ParameterOverride();
  ParameterOverride(const ParameterOverride&) = delete;
  ParameterOverride& operator=(const ParameterOverride&) = delete;

 private:
  int number_;
  int kept_;
};

// Makes the project folder current again when it goes.
class ProjectFolderRestore {
 public:
  ProjectFolderRestore() = default;
  ~ProjectFolderRestore();
  ProjectFolderRestore(const ProjectFolderRestore&) = delete;
  ProjectFolderRestore& operator=(const ProjectFolderRestore&) = delete;
};

// Makes store the module's current data store and the pipeline's store for as long as the object
// lives; both are pointed back at what they were.
class DataStoreSwitch {
 public:
  DataStoreSwitch(CPProcSS& pipeline, CPDataSS& store);
  ~DataStoreSwitch();
  DataStoreSwitch(const DataStoreSwitch&) = delete;
  DataStoreSwitch& operator=(const DataStoreSwitch&) = delete;

 private:
  CPProcSS& pipeline_;
  CPDataSS* pipelineStore_;
  CPDataSS* currentStore_;
};

// Keeps the pipeline's data-file numbering and puts it back when it goes, so that a side model's data
// file neither sees nor leaves the numbers of another model's file.
class WriterTablesRestore {
 public:
  explicit WriterTablesRestore(CPProcSS& pipeline);
  ~WriterTablesRestore();
  WriterTablesRestore(const WriterTablesRestore&) = delete;
  WriterTablesRestore& operator=(const WriterTablesRestore&) = delete;

 private:
  CPProcSS& pipeline_;
  FeaNumbering kept_;
};

}  // namespace kvq::gen
