// The earthquake step and its amplitude file as an outside solver reads them: a 10-sample record
// written from a wave file, the linear direct-integration step written for it, on a small column
// fixed at its base, run through CalculiX (Debian calculix-ccx, which scripts/install-deps.sh
// installs). CalculiX knows the amplitude only as "*AMPLITUDE,NAME=" with the file included, so
// that line is rewritten as such; the rest of the step is the writer's.
#include "DeckTextFixture.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/Accelerograms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;

// A 3 m concrete column of two B31 elements in mm, N and t; the base node 1 is BASENODESET, held in
// every degree of freedom but the shaken X.
constexpr const char* kModel =
    "*HEADING\ncolumn\n*NODE, NSET=allnode\n1, 0., 0., 0.\n2, 0., 0., 1500.\n3, 0., 0., 3000.\n"
    "*NSET, NSET=BASENODESET\n1\n*ELEMENT, TYPE=B31, ELSET=B-1\n1, 1, 2\n2, 2, 3\n"
    "*BEAM SECTION, ELSET=B-1, MATERIAL=C30, SECTION=RECT\n400., 400.\n1., 0., 0.\n"
    "*MATERIAL, NAME=C30\n*ELASTIC\n30000., 0.2\n*DENSITY\n2.5e-9\n*BOUNDARY\n1, 2, 6\n";

TEST(AbaqusCalculixTimeHistory, TheLinearDirectIntegrationStepOnTheWrittenRecordRunsToTheEnd) {
  ASSERT_EQ(std::system("command -v ccx > /dev/null 2>&1"), 0)
      << "CalculiX (ccx, Debian package calculix-ccx) is not installed: scripts/install-deps.sh installs it";
  kvqtest::WriteBytes("wave.txt", "$ ten samples\r\nD 0.02\r\n0.1\r\n-0.2\r\n0.35\r\n-0.3\r\n0.2\r\n-0.1\r\n0.05\r\n"
                                  "-0.02\r\n0.01\r\n0\r\n");
  kvq::abaqus::AccelerogramRequest request;
  request.waves[0] = {1.0, L"wave.txt"};
  request.peakAccel = 35;
  DataModel model;
  ASSERT_TRUE(WriteAccelerogramInp(request, model));
  model.m_nAnalysisKind = 0;
  model.m_nDynamicSolver = 1;
  model.m_mapSection[L"K1"].elementSet = L"B-1";

  AbaqusInpWriter writer;
  std::string step = abaqustest::WrittenTo(L"step.inp", [&](kvq::TextStream& out) {
    writer.WriteTimeHistoryStep(out, model);
  });
  const std::string amplitude = "*AMPLITUDE,NAME=AccelerationX,INPUT=AccelerationX.inp\r\n";
  ASSERT_EQ(step.rfind(amplitude, 0), 0u) << step;
  step.replace(0, amplitude.size(), "*AMPLITUDE,NAME=AccelerationX\r\n*INCLUDE,INPUT=AccelerationX.inp\r\n");
  kvqtest::WriteBytes("job.inp", abaqustest::Crlf(kModel) + step);

  ASSERT_EQ(std::system("ccx job > ccx.log 2>&1"), 0) << kvqtest::ReadBytes("ccx.log");
  const std::string log = kvqtest::ReadBytes("ccx.log");
  EXPECT_NE(log.find("Job finished"), std::string::npos) << log;
  EXPECT_EQ(log.find("*ERROR"), std::string::npos) << log;
  // Ten increments of 0.02 s.
  EXPECT_EQ(writer.m_nFrameCount, 10);
}

}  // namespace
