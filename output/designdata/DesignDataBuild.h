#pragma once
// Building the design data of a generation run: the record set, made on the run's data store and
// given the pipeline's hand-over tables, is filled from the store, the definitions, the tower data
// and the host, before it is written as the project's .2ds file.
#include "output/designdata/DesignDataFile.h"

#include <cstdint>
#include <filesystem>
#include <map>

class CToQelmData;

// qt3dRun: the run writes into "$QT3D".
void BuildToQelmData(CToQelmData& set, bool qt3dRun);

// The pipeline's part numbers of walls and of slabs, which the file holds as ElemNoMapA and
// ElemNoMapB; a null table stands for the set's own.
struct PartNumberTables {
  const std::map<int32_t, int32_t>* walls = nullptr;
  const std::map<int32_t, int32_t>* slabs = nullptr;
};

// Builds the design data into the set as BuildToQelmData does and writes it as file, the same
// bytes, while the records of nodes, beams, columns and braces are encoded as they are made and
// never kept: the set lacks them afterwards. The part-number tables given are written from where
// they are, not copied into the set first (which then lacks them too). Without a source store the
// set, given the tables, is written as it is.
kvq::output::DesignDataOutcome BuildAndWriteDesignData(CToQelmData& set, bool qt3dRun,
                                                       const std::filesystem::path& file,
                                                       const PartNumberTables& partNumbers = {});
