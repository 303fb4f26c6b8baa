#pragma once
// Scope guards of the steps that write a side model (the reduced wall model, the tower and
// plane-frame sub-models) beside the main one: whatever they change for the writing is given back
// when the guard goes, also when the writing stops on an exception.
#include "generation/driver/CPProcSS.h"

#include <tuple>
#include <utility>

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

// The numbering tables of the pipeline's data-file writers, as references into the pipeline, and
// as a copy.
inline auto WriterTables(CPProcSS& p) {
  return std::tie(p.PartNumberMap, p.SlabPartNumberMap, p.LinkMemberMap, p.NodeLinkMap, p.ElasticLinkMap,
                  p.SlabElementMap, p.InterfaceLineNumberMap, p.SolidElementNumberMap, p.NodeNumberMap,
                  p.BeamElementNumberMap, p.ColumnElementNumberMap, p.BraceNumberMap, p.HaunchSectionMap,
                  p.StoreyNumberMap, p.WallBeamIdMap, p.WallColumnIdMap, p.cutWallBeams);
}
inline auto WriterTablesCopy(CPProcSS& p) {
  return std::apply([](const auto&... table) { return std::make_tuple(table...); }, WriterTables(p));
}

// Keeps the writers' numbering tables and puts them back when it goes, so that a side model's data
// file neither sees nor leaves the numbers of another model's file.
class WriterTablesRestore {
 public:
  explicit WriterTablesRestore(CPProcSS& pipeline);
  ~WriterTablesRestore();
  WriterTablesRestore(const WriterTablesRestore&) = delete;
  WriterTablesRestore& operator=(const WriterTablesRestore&) = delete;

 private:
  CPProcSS& pipeline_;
  decltype(WriterTablesCopy(std::declval<CPProcSS&>())) kept_;
};

}  // namespace kvq::gen
