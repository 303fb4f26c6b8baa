#pragma once
// A stand-in for the reinforcement design library, registered beside the test executable: its
// bar-sides procedure records every call and answers fixed rows (a brace's part 2 fails), its
// edge-member procedure answers the tables a test sets.
#include "export/common/DesignLibrary.h"
#include "win/Paths.h"
#include "win/Modules.h"

#include <map>
#include <string>
#include <vector>

namespace fakedesign {

struct BarSidesCall {
  int kindCode, floor, memberIndex, part;
  bool freshRebar;   // the rebar record as constructed: three lists of four, factors 1
  bool noPlanPoint;  // the plan point (-1, -1)
  bool operator==(const BarSidesCall&) const = default;
};

struct State {
  std::vector<BarSidesCall> calls;
  kvq::exporter::EdgeMemberTables edgeTables;
};
inline State& Library() {
  static State state;
  return state;
}

inline int BarSides(int kindCode, int floor, int memberIndex, int part, kvq::exporter::BarSidesResult* result,
                    kvq::exporter::DmBarRebar* rebar, kvq::exporter::DesignWorkRecord*, float*, int*,
                    kvq::exporter::PlanPoint* point) {
  const bool fresh = rebar->lists[0].size() == 4 && rebar->lists[1].size() == 4 && rebar->lists[2].size() == 4 &&
                     rebar->lists[3].empty() && rebar->factor1 == 1.0f && rebar->factor2 == 1.0f;
  Library().calls.push_back({kindCode, floor, memberIndex, part, fresh, point->x == -1.0f && point->y == -1.0f});
  if (kindCode == 4 && part == 2) return 0;
  result->scalar = 10 * part;
  result->count = part == 1 ? 2 : 3;  // part 2 counts a row beyond its lists
  result->lists = {std::vector<float>{1, 2}, {3, 4}, {5, 6}, {99, 99}};
  return 1;
}

inline void EdgeMembers(kvq::exporter::EdgeMemberTables* tables) { *tables = Library().edgeTables; }

// Registers the library with the procedures asked for, and clears the recorded calls.
inline void Install(bool barSides, bool edgeMembers) {
  wchar_t executable[2048];
  GetModuleFileNameW(nullptr, executable, 2048);
  std::map<std::string, FARPROC> procedures;
  if (barSides) procedures[kvq::exporter::kBarSidesProcedure] = reinterpret_cast<FARPROC>(&BarSides);
  if (edgeMembers) procedures[kvq::exporter::kEdgeMembersProcedure] = reinterpret_cast<FARPROC>(&EdgeMembers);
  kvq::RegisterInProcessLibrary(kvq::ToFsPath(executable).parent_path() / "omber.dll", std::move(procedures));
  Library() = State{};
}

}  // namespace fakedesign
