/*
 * Scope guards around the writing of a side model: the destructors undo the change, so nested
 * guards of the same state must end in reverse order.
 */
#include "generation/driver/SideModelGuards.h"

#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"
#include "services/ProjectFolders.h"

namespace kvq::gen {

// The old value is read in the initialiser list, before the body overwrites it.
ParameterOverride::ParameterOverride(int number, int value) : number_(number), kept_(kvqGetPvel(number)->Int()) {
  kvqSetPvel(number_, value);
}

ParameterOverride::~ParameterOverride() { kvqSetPvel(number_, kept_); }

ProjectFolderRestore::~ProjectFolderRestore() { GetProjectFolders()->RestoreProjectDir(); }

// The two pointers are saved separately because they may differ; store must outlive the guard.
DataStoreSwitch::DataStoreSwitch(CPProcSS& pipeline, CPDataSS& store)
    : pipeline_(pipeline), pipelineStore_(pipeline.data), currentStore_(CurrentAnalysisData) {
  pipeline_.data = &store;
  CurrentAnalysisData = &store;
}

DataStoreSwitch::~DataStoreSwitch() {
  pipeline_.data = pipelineStore_;
  CurrentAnalysisData = currentStore_;
}

WriterTablesRestore::WriterTablesRestore(CPProcSS& pipeline) : pipeline_(pipeline), kept_(pipeline.numbering) {}

// An output stage takes the numbering by move, so after a throw only this copy still holds it.
WriterTablesRestore::~WriterTablesRestore() { pipeline_.numbering = std::move(kept_); }

}  // namespace kvq::gen
