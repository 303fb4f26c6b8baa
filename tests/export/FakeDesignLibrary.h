#pragma once
// A stand-in for the reinforcement design library, registered beside the test executable: its
// bar-sides procedure (the library's own signature) records the arguments of every call and
// answers fixed bars (a brace's part 2 fails).
#include "building/RcDesignLibrary.h"
#include "export/common/DesignLibrary.h"
#include "win/Modules.h"
#include "win/Paths.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fakedesign {

struct BarSidesCall {
  int kindCode, floor, memberIndex, part;
  double callerValue;     // what the caller's value held when the call came
  double pointX, pointY;  // the reference point
  bool operator==(const BarSidesCall&) const = default;
};

struct State {
  std::vector<BarSidesCall> calls;
};
inline State& Library() {
  static State state;
  return state;
}

inline int BarSides(int kindCode, int floor, int memberIndex, int part, int* grade, int* count,
                    std::vector<float>* areas, std::vector<float>* first, std::vector<float>* second,
                    std::vector<float>* sides, kvqhost::RcBarRecord*, double* callerValue, std::uint8_t*, double pointX,
                    double pointY) {
  Library().calls.push_back({kindCode, floor, memberIndex, part, *callerValue, pointX, pointY});
  if (kindCode == 4 && part == 2) return 0;
  *grade = 10 * part;
  *count = part == 1 ? 2 : 3;  // part 2 counts a bar beyond its lists
  *areas = {1, 2};
  *first = {3, 4};
  *second = {5, 6};
  *sides = {99, 99};
  return 1;
}

// Registers the library with the bar-sides procedure (or with none), and clears the recorded calls.
inline void Install(bool barSides) {
  wchar_t executable[2048];
  GetModuleFileNameW(nullptr, executable, 2048);
  std::map<std::string, FARPROC> procedures;
  if (barSides) procedures[kvq::exporter::kBarSidesProcedure] = reinterpret_cast<FARPROC>(&BarSides);
  kvq::RegisterInProcessLibrary(kvq::ToFsPath(executable).parent_path() / "omber.dll", std::move(procedures));
  Library() = State{};
}

}  // namespace fakedesign
