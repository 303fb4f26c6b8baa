// Asks the host model about every joint and beam of one floor of generated wall-heavy buildings
// (a wall under every beam): the walls, beams and column at each joint, the walls the object view
// finds at it, and the loads of each beam. The time per question must not grow with the building:
// at 120 storeys at most 1.5 times that at one storey, and on a floor of 33 x 33 bays at most 1.5
// times that on one of 5 x 5 bays. Exits 1 when either bound is missed.
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "building/KvqFloors.h"
#include "building/KvqLoads.h"
#include "building/KvqMembers.h"
#include "building/ModelReader.h"
#include "building/WepModel.h"

#include <cstdio>
#include <vector>

namespace {

// Nanoseconds per question about the middle storey of a building of the size.
double NanosecondsPerQuestion(const kvqbench::BuildingSize& size) {
  kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(kvqbench::GenerateBuilding(size)), "");
  const int floor = (size.storeys + 1) / 2;
  kvqRedlyr(floor);
  wepProjectInfo::Instance().LoadProjectInfo();
  const wepModelFloor* objects = wepProjectInfo::Instance().FloorAt(floor - 1);
  int joints = 0, beams = 0;
  const kvqhost::HostJoint* jointTable = nullptr;
  kvqGetJd(&joints, &jointTable);
  kvqGetNBeam(&beams);
  std::vector<int> numbers(kJointBeamCapacity), cases(16), definitions(16);
  long long answered = 0;  // keeps the answers from being optimised away
  const double seconds = kvqbench::BestSeconds(
      [&] {
        for (int j = 1; j <= joints; ++j) {
          int count = 0, column = 0;
          answered += kvqJWal(j, &count, numbers.data());
          answered += kvqJBem(j, &count, numbers.data());
          answered += kvqJCol(j, &column);
          answered += static_cast<long long>(objects->FindWallsByJoint(j - 1).size());
        }
        for (int b = 1; b <= beams; ++b) {
          int count = 0;
          answered += kvqGetLoad(12, b, &count, cases.data(), definitions.data(), 16);
        }
      },
      7);
  const double questions = 4.0 * joints + beams;
  std::printf("%3d storeys, %2d x %2d bays: %d joints, %d beams, %.1f ns per question (%lld answers)\n", size.storeys,
              size.baysX, size.baysY, joints, beams, seconds / questions * 1e9, answered);
  std::string error;
  kvqhost::CloseBuildingModel(error);
  return seconds / questions * 1e9;
}

}  // namespace

int main() {
  const double small = NanosecondsPerQuestion({1, 5, 5, true});
  const double oneStorey = NanosecondsPerQuestion({1, 33, 33, true});
  const double tall = NanosecondsPerQuestion({120, 33, 33, true});
  const bool storeys = kvqbench::WithinBound("per question, 120 storeys / 1 storey", tall / oneStorey, 1.5);
  const bool plan = kvqbench::WithinBound("per question, 33 x 33 bays / 5 x 5 bays", oneStorey / small, 1.5);
  return storeys && plan ? 0 : 1;
}
