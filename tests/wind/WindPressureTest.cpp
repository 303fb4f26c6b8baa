// The wind pressure at a point that the generation asks for: both code editions, the height above
// the tower's base, the period and width of the wind direction, the along-wind vibration switch,
// and the parameters that would spoil the pressure: errors, never a silent 0.
#include "WindFactorFixture.h"

#include "tower/Tower.h"
#include "wind/Wind.h"
#include "wind/WindCodeParameters.h"

namespace {

constexpr int kTowerNode = 777;  // a node of tower 2 on floor 3

class WindPressureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqSetPvel(221, 22102);
    kvqSetPvel(201, 20102);  // B
    kvqSetPvel(202, 0.55f);
    kvqSetPvel(203, 1.5f);
    kvqSetPvel(204, 1.2f);
    windtest::SetDampingPercent(5);
    kvqSetPvel(206, 0);
    kvq::wind::TowerWindTables& tables = kvq::wind::ModuleTowerWindTables();
    tables.elevations[1] = {10000, 110000};
    tables.elevations[2] = {20000, 120000};
    tables.widths[{3, 1}] = {30000, 20000};
    GetTowerData()->m_vFlrJDTow.resize(3);
    GetTowerData()->m_vFlrJDTow[2][kTowerNode] = 2;
  }
};

TEST_F(WindPressureTest, PressureByEditionHeightAndDirection) {
  struct Case {
    const char* what;
    int edition, vibration, node, direction;
    float z, expected;
  } const cases[] = {
      // 50 m above tower 1's base: μz = 5^0.30 = 1.62066; x 1.3 x 0.55.
      {"2012, a node in no tower is taken in tower 1", 22102, 0, 1, 5, 60000, 1.1587695f},
      // μz = 5^0.32 = 1.67365 of the 2001 edition.
      {"2001 at the same point", 22101, 0, 1, 5, 60000, 1.1966757f},
      // 40 m above tower 2's base: μz = 4^0.30.
      {"a node of tower 2 is measured from its base", 22102, 0, kTowerNode, 7, 60000, 1.0837374f},
      // βz(T 1.5 s, z 50 m, H 100 m, B 30 m) = 1.34435.
      {"along-wind vibration, wind along X: first period and width", 22102, 1, 1, 6, 60000, 1.5577966f},
      // βz(T 1.2 s, B 20 m) = 1.34168.
      {"along-wind vibration, wind along Y: second period and width", 22102, 1, 1, 8, 60000, 1.5547019f},
  };
  for (const Case& c : cases) {
    kvqSetPvel(221, c.edition);
    kvqSetPvel(206, c.vibration);
    EXPECT_NEAR(SpecialWind::CalcWk(3, c.node, c.direction, c.z, 1.3f), c.expected, 1e-5) << c.what;
  }
}

TEST_F(WindPressureTest, WithoutTowerTablesTheHeightIsTheElevation) {
  kvq::wind::ModuleTowerWindTables() = kvq::wind::TowerWindTables();
  EXPECT_NEAR(SpecialWind::CalcWk(3, 1, 5, 50000, 1.3f), 1.1587695f, 1e-5);
  EXPECT_TRUE(kvq::wind::ModuleTowerWindTables().elevations.empty()) << "a lookup adds no entry";
}

// A parameter that would make the pressure zero or reversed gives none, and is an error of the check
// report naming the parameter, once until the pressures are prepared anew.
TEST_F(WindPressureTest, ParametersThatSpoilThePressureAreErrorsReportedOnce) {
  struct Case {
    const char* what;
    int parameter;
    float value;
    const wchar_t* named;
  } const cases[] = {
      {"an edition the wind rules do not know", 221, 22103, L"221"},
      {"an unknown terrain roughness", 201, 20107, L"201"},
      {"a basic wind pressure below 0", 202, -1.0f, L"202"},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.parameter == 202)
      kvqSetPvel(c.parameter, c.value);
    else
      kvqSetPvel(c.parameter, static_cast<int>(c.value));
    SpecialWind::PreCalcWk();
    kvqtest::LogRecorder recorder;
    EXPECT_EQ(SpecialWind::CalcWk(3, 1, 5, 60000, 1.3f), 0) << c.what;
    EXPECT_EQ(SpecialWind::CalcWk(3, 1, 7, 60000, 1.3f), 0) << c.what;
    ASSERT_EQ(recorder.errors.size(), 1u) << c.what;
    EXPECT_TRUE(recorder.warnings.empty()) << c.what;
    EXPECT_NE(recorder.errors[0].find(c.named), std::wstring::npos) << c.what;
    EXPECT_EQ(kvq::wind::WindParameterErrors(), recorder.errors) << c.what;
    // A new preparation of the pressures reports it again.
    SpecialWind::PreCalcWk();
    EXPECT_EQ(SpecialWind::CalcWk(3, 1, 5, 60000, 1.3f), 0) << c.what;
    EXPECT_EQ(recorder.errors.size(), 2u) << c.what;
  }
}

TEST_F(WindPressureTest, WithoutABasicWindPressureNothingIsAskedNorReported) {
  kvqtest::LogRecorder recorder;
  kvqSetPvel(202, 0.0f);
  kvqSetPvel(221, 0);
  kvqSetPvel(201, 0);
  EXPECT_EQ(SpecialWind::CalcWk(3, 1, 5, 60000, 1.3f), 0);
  EXPECT_TRUE(recorder.records.empty());
}

}  // namespace
