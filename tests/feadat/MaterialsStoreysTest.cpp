// The material table with its damping ratios, and the storey table with its numbering, kinds,
// widths and the storeys below.
#include "FeaTestSupport.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "output/feadat/StoreyWidths.h"
#include "tower/Tower.h"

namespace {

using kvqtest::Crlf;

// Checks the material and storey tables as text, and the width calculation behind the storey table
// by itself. Materials go straight into the store, whereas storeys come from tower records kept
// per floor, which need the host model read and the floor list sized first. Writing the storeys
// also fills numbering.StoreyNumberMap, which maps floor and tower to the storey number. Short or
// degenerate input is expected to give reduced output with a logged message, not a failure.
class MaterialsTest : public kvqtest::FeaTest {
 protected:
  void AddMaterial(int id, int kind, float steelGrade = 0.0f) {
    CPMat& material = store.materials[id];
    material.id = id;
    material.kind = kind;
    material.steelGrade = steelGrade;
  }
};

TEST_F(MaterialsTest, EachMaterialGetsItsModulusRatioExpansionAndTheDampingOfItsKind) {
  // Added as 2 and then 1, but written in id order.
  AddMaterial(2, CPMat::kFixedModulus);
  AddMaterial(1, CPMat::kSteel, 345.0f);
  kvqSetPvel(325, 32502);
  kvqSetPvel(328, 3);
  // Table 329 holds material kinds and 330 their damping in percent, matched by position. Kind 5
  // at positions 1 and 3 gives the steel 2 and 3, written as D=0.02 D=0.03; kind 1 at position 2
  // gives the other material D=0.04.
  kvqSetPvelTable(329, std::vector<std::int32_t>{5, 5, 1, 5});  // entry 0 is not read
  kvqSetPvelTable(330, std::vector<float>{9, 2, 4, 3});
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaMaterials), Crlf("\n*MATERIAL\n"
                                                        "1 P=2.06e+08,0.3,0,0,1.2e-05 D=0.02 D=0.03\n"
                                                        "2 P=2.4e+06,0.15,0,0,1e-05 D=0.04\n"));

  // Without the switch there are no damping ratios; a table shorter than its count is read as far
  // as it goes, and said so.
  kvqSetPvel(325, 32501);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaMaterials),
            Crlf("\n*MATERIAL\n1 P=2.06e+08,0.3,0,0,1.2e-05\n2 P=2.4e+06,0.15,0,0,1e-05\n"));
  kvqSetPvel(325, 32502);
  // The count now exceeds the three usable entries of both tables, so the ratios stay the same as
  // with a count of 3.
  kvqSetPvel(328, 6);
  kvqtest::LogRecorder log;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaMaterials), Crlf("\n*MATERIAL\n"
                                                        "1 P=2.06e+08,0.3,0,0,1.2e-05 D=0.02 D=0.03\n"
                                                        "2 P=2.4e+06,0.15,0,0,1e-05 D=0.04\n"));
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(MaterialsTest, AnEmptyTableWritesTheKeywordAlone) {
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaMaterials), Crlf("\n*MATERIAL\n"));
}

class StoreysTest : public kvqtest::FeaTest {
 protected:
  StoreysTest() : FeaTest(kvqtest::TwoFloorsUnderASpatialOne()) {
    Get()->ReadModel();
    store.floorCount = 3;
    // Tower() indexes this list by floor, so it must have its three entries before any test adds a
    // record.
    GetTowerData()->m_vFlrTow.resize(3);
  }
  // Floors count from 1, so floor 1 is entry 0, and floor must lie within 1 to 3 here. The height
  // is in millimetres: 3000 is written as H=3.
  StructureTowerInfo::STow& Tower(int floor, int tower, int height) {
    StructureTowerInfo::STow& record = GetTowerData()->m_vFlrTow[static_cast<std::size_t>(floor - 1)][tower];
    record.nFlr = floor;
    record.nTow = tower;
    record.nTowH = height;
    return record;
  }
};

TEST_F(StoreysTest, StoreysAreNumberedByFloorAndTowerWithTheirKindsWidthsAndTheStoreysBelow) {
  kvqSetPvel(304, 1);
  // Parameters 305 and 306 are shares of the widths: for storey 1, 0.05 × 6 and 0.1 × 3 both give
  // the 0.3 seen in ECC.
  kvqSetPvel(305, 0.05f);
  kvqSetPvel(306, 0.1f);
  // With these two floors set, floor 1 is written as T=2, floor 2 as T=1 and floor 3 as T=4.
  kvqSetPvel(105, 2);  // the embedding floor
  kvqSetPvel(106, 1);  // one basement floor
  // The 6 m side along x comes out as WY and the 3 m side along y as WX.
  Tower(1, 1, 3000).vPoly = {{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}};
  Tower(2, 1, 3000).vDownTow = {{1, 1}};  // an outline without area
  // fBaseZ is in metres, unlike the height. Floors 1 and 2 leave it unset and still get Elev 0 and
  // 3.
  Tower(3, 1, 4000).fBaseZ = 6.0f;
  StructureTowerInfo::STow& second = Tower(3, 2, 4000);
  second.fBaseZ = 6.5f;
  // BS lists storey numbers, not floors: floor 2 of tower 1 is looked up as storey 2.
  second.vDownTow = {{2, 1}, {9, 9}};  // no storey 9 of tower 9: 0
  second.vPoly = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};

  kvqtest::LogRecorder log;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStories), Crlf("\n*STORY\n"
                                                      "1\tTWR=1 L=1 T=2 Elev=0 H=3 WX=3 WY=6 ECC=0.3,0.3 \n"
                                                      "2\tTWR=1 L=2 T=1 Elev=3 H=3 WX=0 WY=0 ECC=0,0  BS=1\n"
                                                      "3\tTWR=1 L=3 T=4 Elev=6 H=4 WX=0 WY=0 ECC=0,0 \n"
                                                      "4\tTWR=2 L=3 T=4 Elev=6.5 H=4 WX=1 WY=2 ECC=0.1,0.1  BS=2,0\n"));
  EXPECT_EQ(numbering.StoreyNumberMap,
            (std::map<std::pair<int, int>, int>{{{1, 1}, 1}, {{2, 1}, 2}, {{3, 1}, 3}, {{3, 2}, 4}}));
  EXPECT_EQ(log.warnings.size(), 2u);  // the two outlines without area

  kvqSetPvel(304, 0);  // without the switch no widths
  // Only the widths and ECC drop to 0; the kind, elevation and height stay.
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaStories);
  EXPECT_NE(text.find("1\tTWR=1 L=1 T=2 Elev=0 H=3 WX=0 WY=0 ECC=0,0 \r\n"), std::string::npos) << text;
}

TEST_F(StoreysTest, AModelWithoutFloorsWritesTheKeywordAlone) {
  store.floorCount = 0;
  // A tower record exists, so it is the floor count of 0 that keeps the table empty.
  Tower(1, 1, 3000);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStories), Crlf("\n*STORY\n"));
}

TEST(StoreyWidthsTest, TheWidthsAreTheSidesOfTheEquivalentRectangleTurnedByTheAngle) {
  const kvq::tower::Polygon rectangle = {{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}};
  struct Case {
    // In degrees. Turning the second moments by 1° would give about 5999.3 for the long side,
    // outside the 0.01 tolerance, so the expected 6000 means that so small an angle has no effect.
    float angle;
    float b, h;
  } cases[] = {
      {0.0f, 6000.0f, 3000.0f}, {1.0f, 6000.0f, 3000.0f}, {90.0f, 3000.0f, 6000.0f}, {-90.0f, 3000.0f, 6000.0f}};
  for (const Case& c : cases) {
    // Starts from impossible widths, so an output left unwritten fails the check.
    float b = -1.0f, h = -1.0f;
    ComputeStoreyWidths(rectangle, c.angle, b, h);
    EXPECT_NEAR(b, c.b, 0.01f) << c.angle;
    EXPECT_NEAR(h, c.h, 0.01f) << c.angle;
  }
  // An L of two arms 1000 wide and 3000 long: area 5e6, centroid (1100, 1100), and about it
  // ∫y² = ∫x² = 3.616667e12, so that both widths are 2√3 · √723333.3 = 2946.2.
  float b = 0.0f, h = 0.0f;
  ComputeStoreyWidths({{0, 0}, {3000, 0}, {3000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}}, 0.0f, b, h);
  EXPECT_NEAR(b, 2946.2f, 0.1f);
  EXPECT_NEAR(h, 2946.2f, 0.1f);
  // For the empty polygon b and h still hold 2946.2 from the L, so the zeros must be written. The
  // second polygon has points but no area, as they lie on one line.
  for (const kvq::tower::Polygon& flat : {kvq::tower::Polygon{}, kvq::tower::Polygon{{0, 0}, {1000, 0}, {2000, 0}}}) {
    ComputeStoreyWidths(flat, 0.0f, b, h);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(h, 0.0f);
  }
}

}  // namespace
