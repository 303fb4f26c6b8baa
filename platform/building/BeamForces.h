#pragma once
// The beam forces of a floor that the host's load library hands out with the floor's loads: two
// values per beam, by the beam's number on its floor. The stand-in answers from a list a test or
// fixture gives; without one a floor has no beam forces.
#include <vector>

class MxldStructLoad {
 public:
  static constexpr int kCapacity = 12000;
  // Fills a and b (room for kCapacity values each) with the floor's two force lists, entry n - 1
  // for beam n; returns how many entries were written (0 when the floor has none).
  static int GetBeamForce(int floor, float* a, float* b);
};

namespace kvqhost {
// Gives natural floor `floor` its two force lists (entries beyond kCapacity are not handed out).
void SetBeamForces(int floor, std::vector<float> a, std::vector<float> b);
}  // namespace kvqhost
