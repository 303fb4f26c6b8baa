#pragma once
// Points of a list filed by the whole-millimetre cube they lie in, so that the points near a
// position are found without scanning the list. Candidates come in no particular order: a caller
// that wants the first match in the list takes the smallest index that matches.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kvq::exporter {

class NearPointIndex {
 public:
  // Files the list index of a point (millimetres).
  void Add(double x, double y, double z, int index);
  // The indexes filed within one millimetre of the position in each axis (and maybe a few more).
  std::vector<int> Candidates(double x, double y, double z) const;

 private:
  struct Cube {
    std::int64_t x, y, z;
    bool operator==(const Cube&) const = default;
  };
  struct CubeHash {
    std::size_t operator()(const Cube& c) const;
  };
  static Cube CubeOf(double x, double y, double z);
  std::unordered_map<Cube, std::vector<int>, CubeHash> cubes_;
};

}  // namespace kvq::exporter
