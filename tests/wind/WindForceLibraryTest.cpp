// The building-code wind pressure routine of the sibling library: absent unless registered, held
// for the life of one object and given back, and called with its 22 arguments in order.
#include "building/Parameters.h"
#include "win/Modules.h"
#include "win/Paths.h"
#include "wind/WindForceLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using kvq::wind::WindForceLibrary;
using kvq::wind::WindForceQuery;

std::vector<double> recordedArguments;

void RecordingWindForce(int* a1, int* a2, int* a3, float* a4, float* a5, float* a6, float* a7, float* a8, float* a9,
                        float* a10, float* a11, float* a12, float* a13, int* a14, int* a15, int* a16, float* a17,
                        float* a18, float* a19, float* a20, int* a21, float* result) {
  recordedArguments = {double(*a1),  double(*a2),  double(*a3),  double(*a4),  double(*a5),  double(*a6),  double(*a7),
                       double(*a8),  double(*a9),  double(*a10), double(*a11), double(*a12), double(*a13), double(*a14),
                       double(*a15), double(*a16), double(*a17), double(*a18), double(*a19), double(*a20), double(*a21)};
  *result = 1.75f;
}

std::filesystem::path BesideTheExecutable() {
  wchar_t path[2048];
  EXPECT_GT(GetModuleFileNameW(nullptr, path, 2048), 0u);
  return kvq::ToFsPath(path).parent_path() / "membercalc.dll";
}

void RegisterRecordingLibrary() {
  kvq::RegisterInProcessLibrary(BesideTheExecutable(),
                                {{"get_wind_force", reinterpret_cast<FARPROC>(&RecordingWindForce)}});
}

TEST(WindForceLibrary, MissingLibraryOrRoutineLeavesTheOrdinaryRules) {
  {
    const WindForceLibrary none;
    EXPECT_FALSE(none.Available()) << "nothing is registered by default";
    EXPECT_EQ(none.Pressure({}), 0.0f);
  }
  kvq::RegisterInProcessLibrary(BesideTheExecutable(), {{"get_steel_ts", nullptr}});
  {
    const WindForceLibrary withoutRoutine;
    EXPECT_FALSE(withoutRoutine.Available());
    EXPECT_EQ(kvq::InProcessLibraryLoads(BesideTheExecutable()), 1);
  }
  EXPECT_EQ(kvq::InProcessLibraryLoads(BesideTheExecutable()), 0) << "given back although the routine was missing";
}

TEST(WindForceLibrary, LoadedOnceForTheObjectsLifeAndGivenBack) {
  RegisterRecordingLibrary();
  {
    const WindForceLibrary library;
    ASSERT_TRUE(library.Available());
    for (int m = 1; m <= 4; ++m) library.Pressure({m, 0, 10, 20, 30, 40});
    EXPECT_EQ(kvq::InProcessLibraryLoads(BesideTheExecutable()), 1);
  }
  EXPECT_EQ(kvq::InProcessLibraryLoads(BesideTheExecutable()), 0);
}

TEST(WindForceLibrary, TheRoutineGetsItsArgumentsInOrder) {
  RegisterRecordingLibrary();
  // Every parameter the routine reads gets a value of its own.
  for (int p : {233, 236, 237, 238, 239, 240, 241, 245, 246, 247, 248, 250, 269, 270, 271})
    kvqSetPvel(p, static_cast<float>(p) / 10);
  kvqSetPvel(203, 1.5f);
  kvqSetPvel(204, 1.25f);
  kvqSetPvel(234, 23402);
  kvqSetPvel(249, 3);
  kvqSetPvel(242, 1);
  kvqSetPvel(244, 24402);
  kvqSetPvel(243, 24303);
  kvqSetPvel(272, 5);
  const WindForceLibrary library;

  struct Case {
    const char* what;
    WindForceQuery query;
    std::vector<double> arguments;
  } const cases[] = {
      {"direction 1, component 0: X coefficient 236, period 203, flag needs 24401",
       {1, 0, 12.5f, 30, 60, 20},
       {1, 23402, 0, 23.6f, 23.3f, 24.0f, 24.1f, 12.5, 30, 60, 20, 1.5, 25.0f, 3, 0, 2, 24.5f, 24.6f, 24.7f, 24.8f, 5}},
      {"direction 3, component 1: Y coefficient 270, period 204, flag set by 24402",
       {3, 1, 12.5f, 20, 60, 30},
       {3, 23402, 1, 27.0f, 23.3f, 24.0f, 24.1f, 12.5, 20, 60, 30, 1.25, 25.0f, 3, 1, 2, 24.5f, 24.6f, 24.7f, 24.8f, 5}},
      {"component 2 takes 238 for both axes", {4, 2, 1, 2, 3, 4},
       {4, 23402, 2, 23.8f, 23.3f, 24.0f, 24.1f, 1, 2, 3, 4, 1.25, 25.0f, 3, 1, 2, 24.5f, 24.6f, 24.7f, 24.8f, 5}},
      {"component 4 along X takes 239", {2, 4, 1, 2, 3, 4},
       {2, 23402, 4, 23.9f, 23.3f, 24.0f, 24.1f, 1, 2, 3, 4, 1.5, 25.0f, 3, 0, 2, 24.5f, 24.6f, 24.7f, 24.8f, 5}},
      {"component 4 along Y takes 271", {3, 4, 1, 2, 3, 4},
       {3, 23402, 4, 27.1f, 23.3f, 24.0f, 24.1f, 1, 2, 3, 4, 1.25, 25.0f, 3, 1, 2, 24.5f, 24.6f, 24.7f, 24.8f, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(library.Pressure(c.query), 1.75f) << c.what;
    EXPECT_EQ(recordedArguments, c.arguments) << c.what;
  }
}

}  // namespace
