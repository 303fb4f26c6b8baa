#pragma once
// The calls the export makes into the reinforcement design library (loaded at run time beside the
// host, LoadRcDesignLibrary): the procedures' names, their signatures and the records they fill.
// The library is optional: without it, or without a procedure, the export leaves out what the
// procedure would have given.
#include "export/common/ExportModel.h"
#include "win/Modules.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kvq::exporter {

// The per-side reinforcement record the bar-sides procedure fills: three lists of one entry per bar
// side (four sides), a fourth list of the library's own, and two factors. The export makes a fresh
// one for each call and reads nothing of it.
struct DmBarRebar {
  std::array<std::vector<float>, 4> lists{std::vector<float>(4, 0.0f), std::vector<float>(4, 0.0f),
                                          std::vector<float>(4, 0.0f), std::vector<float>{}};
  float factor1 = 1.0f;
  float factor2 = 1.0f;
};

// The library's own working record, handed over empty.
struct DesignWorkRecord {
  std::vector<float> values;
};

// The bar-sides procedure: for a member (kind code beam 0, column 3, brace 4; its floor; its
// number on the floor less 1) and a part (1 or 2), a scalar, a row count and four lists; the
// export keeps the scalar and the first three lists. Nonzero on success.
inline constexpr const char* kBarSidesProcedure = "BarSidesPJ";
struct BarSidesResult {
  int scalar = 0;
  int count = 0;
  std::array<std::vector<float>, 4> lists;
};
using BarSidesProc = int (*)(int kindCode, int floor, int memberIndex, int part, BarSidesResult* result,
                             DmBarRebar* rebar, DesignWorkRecord* work, float* value, int* flag, PlanPoint* point);

// The edge-member procedure: the wall edge members the library designed. Bar sets are (d1, d2, s1,
// s2); an edge member's bars list [0] and [2] bar areas (mm²), [1] a rebar grade code, [4] a bar
// diameter d and [5] a spacing s (mm).
inline constexpr const char* kEdgeMembersProcedure = "EdgeMNum";
struct EdgeMemberTables {
  int count = 0;
  std::vector<int> list;
  std::map<int, std::vector<std::wstring>> namesOfMember;  // edge member number → its bar-set names
  std::map<int, std::vector<int>> unread;
  std::map<std::wstring, std::vector<int>> wallKeysOfName;  // floor × 1,000,000 + the wall's running number
  std::map<std::wstring, std::vector<std::array<float, 4>>> barSetsOfName;
  std::map<std::wstring, std::vector<float>> edgeBarsOfName;
};
using EdgeMembersProc = void (*)(EdgeMemberTables* tables);

// A procedure of the loaded library by name, as its signature; null without the library or the
// procedure.
template <class Proc>
Proc DesignLibraryProcedure(const ExportModel& model, const char* name) {
  if (model.rcDesignLibrary == nullptr) return nullptr;
  return reinterpret_cast<Proc>(GetProcAddress(model.rcDesignLibrary, name));
}

}  // namespace kvq::exporter
