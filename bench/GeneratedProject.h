#pragma once
// A generated building as the open project, ready for the input stage to load it.
#include "BuildingGenerator.h"

#include <filesystem>

class CPProcSS;

namespace kvqbench {

// Installs the building generated for size in folder as the open project, reads the host model,
// the project information and the host's sections into pipeline: what the input stage's floor
// loader needs before it runs.
void PrepareGeneratedBuilding(const BuildingSize& size, const std::filesystem::path& folder, CPProcSS& pipeline);

}  // namespace kvqbench
