#pragma once
// The wall part of the design library stand-in: the "wallDesign" object of the design file and
// the two procedures that answer it (EdgeMNum, WallEdgeMPJofFloor). Used by RcDesignLibrary.cpp.
#include "building/RcDesignLibrary.h"
#include "building/RecordReader.h"
#include "win/Modules.h"

#include <map>
#include <string>

namespace kvqhost::rcdesign {

// Reads the file's "wallDesign" object (refusing what it does not know) and keeps it for the two
// procedures; without the object no wall design is kept.
void ReadWallDesign(RecordReader& file);
// Adds the two wall procedures to the library's procedures when the file had a wall design.
void AddWallProcedures(std::map<std::string, FARPROC>& procedures);

}  // namespace kvqhost::rcdesign
