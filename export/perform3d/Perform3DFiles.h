#pragma once
// The PERFORM-3D text files: a folder tree of comma-separated whole numbers that PERFORM-3D imports.
// Every file begins with "PF3D.200 - " and its title; numbers are "%.0f" (exact halves to even),
// lines end in CR LF, the text is code page 936. Each writer creates its sub-folder of the given
// folder when missing, and says whether all its files were written and put in place (a failure is
// reported with the file and the reason).
#include "export/perform3d/Perform3DModel.h"

#include <filesystem>

namespace kvq::perform3d {

// "Nodes Only/Node.txt": x, y, z of every node point, in order; written also when empty.
bool WritePerform3DNodeFile(const Perform3DModel& model, const std::filesystem::path& folder);
// "Element/<group>.txt" per wall group, in group-name order: x, y, z of the bottom-start,
// bottom-end, top-start and top-end corners. Nothing when there is no wall group.
bool WritePerform3DWallFiles(const Perform3DModel& model, const std::filesystem::path& folder);
// "Element/<group>.txt" per beam group, then column and brace group, each in group-name order: x,
// y, z of the start, then of the end.
bool WritePerform3DFrameFiles(const Perform3DModel& model, const std::filesystem::path& folder);
// "Masses/JdMass.txt": x, y, z, the three masses × 1000, 0, 0 and the rotational value, in
// ascending node id; written also when empty.
bool WritePerform3DMassFile(const Perform3DModel& model, const std::filesystem::path& folder);
// "Nodal Loads/JdDeadLoad.txt" and "JdLiveLoad.txt", each only when it has a point: x, y, z, FX, FY,
// FZ, MX, MY, MZ.
bool WritePerform3DLoadFiles(const Perform3DModel& model, const std::filesystem::path& folder);
// Every file above, in that order; the first that fails stops the writing.
bool WritePerform3DFiles(const Perform3DModel& model, const std::filesystem::path& folder);

}  // namespace kvq::perform3d
