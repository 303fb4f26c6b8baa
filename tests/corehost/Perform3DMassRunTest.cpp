// The engineer's check of the PERFORM-3D masses: on the example with a shear wall, the masses of
// JdMass.txt total the storeys' mass of the same building's fea.dat once (its storey mass centres,
// kind T=4), not twice (the mass-group centres, T=2, hold the same masses again), and the masses of
// the nodes on no rigid floor (kind T=0: the stair's landings and flights), which no centre holds.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The sum of the first mass (t) of fea.dat's node records of a kind.
double FeaMassOfKind(const std::string& feaDat, int kind) {
  const std::regex record(R"(\tC=\S+ NM=\S+ VM=\S+ FM=\S+ M=([-0-9.eE+]+),[^\n]* T=(-?[0-9]+) )");
  double total = 0;
  for (auto it = std::sregex_iterator(feaDat.begin(), feaDat.end(), record); it != std::sregex_iterator(); ++it)
    if (std::stoi((*it)[2].str()) == kind) total += std::stod((*it)[1].str());
  return total;
}

// The sum of the first mass of JdMass.txt's lines (× 1000 there), in t.
double JdMassTotal(const std::string& file) {
  std::istringstream lines(file);
  std::string line;
  std::getline(lines, line);  // the title
  double total = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string field;
    for (int k = 0; k < 4 && std::getline(fields, field, ','); ++k)
      if (k == 3) total += std::stod(field) / 1000.0;
  }
  return total;
}

TEST(Perform3DMassRun, JdMassTotalsTheStoreysMassOfFeaDatOnce) {
  kvqtest::TempFolder project(true);
  kvqtest::CopyExample("frame-shear-wall", project.path());
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({project.path().string(), "gendata", "perform3d"}, output), 0) << output;
  const std::string feaDat = kvqtest::ReadBytes(project / "fea.dat");
  const double storeys = FeaMassOfKind(feaDat, 4);
  const double free = FeaMassOfKind(feaDat, 0);
  ASSERT_GT(storeys, 0.0);
  ASSERT_GT(free, 0.0);
  const double written =
      JdMassTotal(kvqtest::ReadBytes(project / "PERFORM-3D\xE6\x96\x87\xE4\xBB\xB6" / "Masses" / "JdMass.txt"));
  EXPECT_NEAR(written, storeys + free, 0.01 * storeys);
}

}  // namespace
