#pragma once
// The calls the export makes into the reinforcement design library (loaded at run time beside the
// host, LoadRcDesignLibrary): the procedures' names and what the export keeps of their answers.
// The procedures' signatures are the library's own (building/RcDesignLibrary.h), the same for every
// caller. The library is optional: without it, or without a procedure, the export leaves out what
// the procedure would have given.
#include "building/RcDesignLibrary.h"
#include "export/common/ExportModel.h"
#include "win/Modules.h"

namespace kvq::exporter {

// The bar-sides procedure (kvqhost::BarSidesProc): for a member (kind code beam 0, column 3, brace
// 4; its floor; its number on the floor less 1) and a part (1 or 2). The export keeps the grade code,
// the count and, per bar, its area and two coordinates.
inline constexpr const char* kBarSidesProcedure = "BarSidesPJ";

// The wall-design procedure (kvqhost::EdgeMNumProc). The export reads three of its maps: the labels
// of each wall column (its edge member), the wall-beam keys of each label (floor × 1,000,000 + the
// wall's running number) and, by label, the layer records (diameters d1 d2, spacings s1 s2 first)
// and the design vector ([0] and [2] bar areas in mm², [1] a rebar grade code, [4] a bar diameter d
// and [5] a spacing s, in mm).
inline constexpr const char* kEdgeMembersProcedure = "EdgeMNum";

// A procedure of the loaded library by name, as its signature; null without the library or the
// procedure.
template <class Proc>
Proc DesignLibraryProcedure(const ExportModel& model, const char* name) {
  if (model.rcDesignLibrary == nullptr) return nullptr;
  return reinterpret_cast<Proc>(GetProcAddress(model.rcDesignLibrary, name));
}

}  // namespace kvq::exporter
