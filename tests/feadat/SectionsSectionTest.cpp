// The section tables: member sections, the steel of composite sections, haunch sections and the
// stations of variable sections.
#include "FeaTestSupport.h"

#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPSect.h"

#include <memory>
#include <sstream>

namespace {

using kvqtest::Crlf;

class SectionsTest : public kvqtest::FeaTest {
 protected:
  CPSect& AddSection(int id, int memberKind, int shapeKind, std::array<double, 10> values) {
    CPSect& record = store.sections[id];
    record.id = id;
    record.kind = memberKind;
    record.override = std::make_shared<geSect>(geShape(shapeKind, values));
    return record;
  }
  // A beam element on a beam of section, with its haunch growths (height and width at i, at j).
  void AddHaunchedElement(int id, int section, std::array<float, 4> growths) {
    CPBE& beam = beams_.emplace_back(std::make_unique<CPBE>()).operator*();
    beam.section = &store.sections.at(section);
    CPBeamEle& element = store.beamElements.FindOrInsert(id);
    element.id = id;
    element.member = &beam;
    element.haunchI = {growths[0], growths[1]};
    element.haunchJ = {growths[2], growths[3]};
  }
  // The first field of each line of the section's records (the record numbers).
  static std::vector<std::string> Numbers(const std::string& text, const std::string& keyword) {
    std::vector<std::string> numbers;
    std::istringstream lines(text.substr(text.find(keyword) + keyword.size()));
    std::string line;
    while (std::getline(lines, line)) {
      if (line.empty() || line == "\r") continue;
      if (line[0] == '*') break;
      numbers.push_back(line.substr(0, line.find_first_of(" \t")));
    }
    return numbers;
  }

  std::vector<std::unique_ptr<CPBE>> beams_;
};

TEST_F(SectionsTest, ARectangleIsWrittenInMetresWithItsShearAreasCentroidAndAngle) {
  AddSection(1, CPSect::kBeam, kShapeRect, {200, 400});
  // A = 0.08 m², I1 = 200·400³/12 mm⁴, I2 = 400·200³/12 mm⁴, J = 400·200³·(1/3 − 0.21·0.5·(1 − 0.5⁴/12)),
  // both shear areas A / 1.2.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSections),
            Crlf("\n*SECTION\n"
                 "1 P=0.08,1.066667E-03,2.666667E-04,0.000732417,0.0666667,0.0666667 CM=0,0,0\n"));
}

TEST_F(SectionsTest, AnEmptyTableWritesNothingAndAVariableSectionOnlyGetsItsStations) {
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSections), "");
  AddSection(1, CPSect::kBeam, kShapeRect, {200, 400});
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSections).find("*VARSECTION"), std::string::npos);
}

TEST_F(SectionsTest, CompositeSteelTakesTheIdBeyondTheLargestAndTheFirstHaunchTheNextId) {
  AddSection(1, CPSect::kBeam, kShapeRect, {200, 400});
  AddSection(2, CPSect::kBeam, kShapeRect, {200, 500});
  // A 400×600 column with an encased I: web 10, height 300, flanges 200×20.
  AddSection(3, CPSect::kColumn, kShapeRectEncasedI, {400, 600, 10, 300, 200, 20});
  AddHaunchedElement(1000001, 1, {300, 0, 300, 0});
  AddHaunchedElement(1000002, 1, {300.4f, 0, 299.6f, 0});  // rounds to the same haunch
  AddHaunchedElement(1000003, 1, {300, 0, 0, 0});
  AddHaunchedElement(1000004, 1, {0.9f, 0, 0, 0});  // below 1 mm: no haunch
  const std::size_t materialsBefore = store.materials.size();

  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaSections);
  EXPECT_EQ(Numbers(text, "*SECTION"), (std::vector<std::string>{"1", "2", "3", "6", "7", "8"}));
  EXPECT_EQ(numbering.HaunchSectionMap, (std::map<int, int>{{1000001, 7}, {1000002, 7}, {1000003, 8}}));
  // The steel I: A = 2·200·20 + 10·260 = 10600 mm², shear areas 10·300 and 5/6·2·200·20, no centroid.
  EXPECT_NE(text.find("\n6 P=0.0106,"), std::string::npos) << text;
  EXPECT_NE(text.find(",0.003,0.00666667 CM=0,0,0\r\n"), std::string::npos) << text;
  // One steel material of grade 235, the same on a second run.
  ASSERT_EQ(store.materials.size(), materialsBefore + 1);
  const CPMat& steel = store.materials.rbegin()->second;
  EXPECT_EQ(steel.kind, CPMat::kSteelConcrete);
  EXPECT_EQ(steel.steelGrade, 235.0f);
  Section(&kvq::output::FeaWriter::WriteFeaSections);
  EXPECT_EQ(store.materials.size(), materialsBefore + 1);

  // The haunch stations in the order of the haunches' growths: section 8 (300 at i only) is 200×700
  // then 200×400, section 7 200×700 at both ends.
  const std::string stations = text.substr(text.find("*VARSECTION"));
  EXPECT_EQ(Numbers(text, "*VARSECTION"), (std::vector<std::string>{"8", "8", "7", "7"}));
  EXPECT_NE(stations.find("\n7 X=0 P=0.14,5.716667E-03,4.666667E-04,"), std::string::npos) << stations;
  EXPECT_NE(stations.find("\n8 X=1 P=0.08,1.066667E-03,2.666667E-04,0.000732417,0.0666667,0.0666667 VAR=1,3"),
            std::string::npos)
      << stations;
}

TEST_F(SectionsTest, SparseIdsKeepTheSteelRecordClearOfEverySection) {
  AddSection(1, CPSect::kColumn, kShapeRectEncasedI, {400, 600, 10, 300, 200, 20});
  AddSection(3, CPSect::kBeam, kShapeRect, {200, 400});
  AddSection(4, CPSect::kBeam, kShapeRect, {200, 500});
  // 1 + the number of sections would be 4, a section of its own.
  EXPECT_EQ(Numbers(Section(&kvq::output::FeaWriter::WriteFeaSections), "*SECTION"), (std::vector<std::string>{"1", "5", "3", "4"}));
}

TEST_F(SectionsTest, AnOffAxisPrincipalAngleTakesAreaOver12AsBothShearAreas) {
  // An equal-leg angle 100×100×10 mm: its principal axes lie at a quarter of a right angle.
  AddSection(1, CPSect::kBrace, kShapeAngle, {10, 100, 100, 10});
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaSections);
  // A = 1900 mm²; A / 1.2 = 1583.33 mm².
  EXPECT_NE(text.find(",0.00158333,0.00158333 CM="), std::string::npos) << text;
  EXPECT_NE(text.find(",0.785398\r\n"), std::string::npos) << text;
}

TEST_F(SectionsTest, VariableSectionsWriteFiveStationsColumnsFromTheSecondEnd) {
  // B 200, height 400 at the first end and 600 at the second.
  AddSection(1, CPSect::kColumn, kShapeVariableRect, {200, 400, 600});
  AddSection(2, CPSect::kBeam, kShapeVariableRect, {200, 400, 600});
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaSections);
  EXPECT_NE(text.find("\n1 T=VAR P=0.08,"), std::string::npos) << text;
  const std::string stations = text.substr(text.find("*VARSECTION"));
  std::vector<std::string> heads;
  std::istringstream lines(stations);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) heads.push_back(line.substr(0, line.find(',')));
  EXPECT_EQ(heads, (std::vector<std::string>{"1 X=0 P=0.12", "1 X=0.25 P=0.11", "1 X=0.5 P=0.1", "1 X=0.75 P=0.09",
                                             "1 X=1 P=0.08", "2 X=0 P=0.08", "2 X=0.25 P=0.09", "2 X=0.5 P=0.1",
                                             "2 X=0.75 P=0.11", "2 X=1 P=0.12"}));
  // The shear areas of a station are its area / 1.2: 0.12 / 1.2.
  EXPECT_NE(stations.find("1 X=0 P=0.12,3.600000E-03,4.000000E-04,"), std::string::npos) << stations;
  EXPECT_NE(stations.find(",0.1,0.1 VAR=1,3\r\n1 X=0.25"), std::string::npos) << stations;
}

TEST_F(SectionsTest, ASectionWithoutAShapeIsReportedAndWrittenAsZero) {
  kvqtest::LogRecorder log;
  CPSect& record = store.sections[5];
  record.id = 5;
  record.kind = CPSect::kBeam;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSections), Crlf("\n*SECTION\n5 P=0,0.000000E+00,0.000000E+00,0,0,0 CM=0,0,0\n"));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"5"), std::wstring::npos);
}

}  // namespace
