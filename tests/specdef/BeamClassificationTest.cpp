// The beam classification from the floor geometry on tests/fixtures/specdef/beam-classification:
// a two-span frame line with a cantilever first span (beams 1, 2), a frame line whose first two
// beams are free (3 to 5), two frame lines (6 to 9) carrying a steel secondary beam (10, composite),
// a 1500 mm span between wall ends in two beams (11, 12), a beam on walls of material 1 (13), a
// crane rail (14 to 16, two beams on its first grid line), a beam carried by nothing (17).
#include "FloorStore.h"
#include "SpecDefTestSupport.h"

#include "building/WepModel.h"
#include "geometry/GeSect.h"
#include "services/LogManager.h"
#include "specdef/BeamClassificationSteps.h"
#include "specdef/BeamMarks.h"
#include "specdef/SpecDef.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace kvq::specdef;
using SpecialDefine::SBeam;

namespace {

constexpr const char* kFixture = "specdef/beam-classification/beam-classification.building.json";

// A fixture change: the model document as JSON.
using Change = std::function<void(nlohmann::json&)>;

nlohmann::json& Floor(nlohmann::json& document) { return document["standardFloors"][0]; }
void MoveJoint(nlohmann::json& document, int joint, double x, double y) {
  Floor(document)["joints"][joint - 1]["x"] = x;
  Floor(document)["joints"][joint - 1]["y"] = y;
}
void AddColumn(nlohmann::json& document, int joint) {
  Floor(document)["columns"].push_back({{"id", 2490 + joint}, {"sect", 1}, {"joint", joint}});
}

class BeamClassificationTest : public ::testing::Test {
 protected:
  void TearDown() override { project_.reset(); }

  // The fixture, changed as the case says, its floor's stored definitions read and classified.
  void Classify(const Change& change = {}) {
    project_.reset();
    project_.emplace(kFixture, change);
    Get()->ReadModel();
    store_ = SpecDefStore{};
    specdeftest::LoadFloor(store_, 1);
    ClassifyFloorBeams(&store_);
  }
  const SBeam& Beam(int b) const { return store_.beams.at(static_cast<std::size_t>(b - 1)); }
  std::vector<std::uint32_t> Roles() const {
    std::vector<std::uint32_t> roles;
    for (const SBeam& b : store_.beams) roles.push_back(b.role);
    return roles;
  }
  bool Marked(int b, std::uint32_t mark) const { return (Beam(b).geometryMarks & mark) != 0; }

 private:
  std::optional<specdeftest::OpenProject> project_;
  SpecDefStore store_;
};

TEST_F(BeamClassificationTest, RolesAlongContinuousBeams) {
  Classify();
  // cantilever, frame; two free beams before the first column form the cantilever span; frame
  // lines; the secondary beam; coupling span; walls; crane rail; carried by nothing.
  EXPECT_EQ(Roles(), (std::vector<std::uint32_t>{2, 1, 2, 2, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 3}));
}

TEST_F(BeamClassificationTest, OnASpatialFloorEveryBeamIsBeyondSupportsButCantilevers) {
  Classify([](nlohmann::json& d) { Floor(d)["hostId"] = -1; });
  EXPECT_EQ(Roles(), (std::vector<std::uint32_t>{2, 3, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
}

TEST_F(BeamClassificationTest, EndsOnJointsHeldByWallsOfMaterialOneOnly) {
  Classify();
  EXPECT_TRUE(Marked(13, kEndIOnWallJoint));
  EXPECT_TRUE(Marked(13, kEndJOnWallJoint));
  EXPECT_FALSE(Marked(11, kEndIOnWallJoint)) << "its walls are of material 6";
  EXPECT_FALSE(Marked(12, kEndJOnWallJoint));

  Classify([](nlohmann::json& d) { AddColumn(d, 24); });
  EXPECT_TRUE(Marked(13, kEndIOnWallJoint));
  EXPECT_FALSE(Marked(13, kEndJOnWallJoint)) << "a column stands on its joint J";
}

TEST_F(BeamClassificationTest, CouplingBeamCandidates) {
  // Walls end at joints 19 and 21; joints 18 and 22 are their far ends, 3000 mm away. Span 1500,
  // section heights 400 and 500: 1500 / 450 = 3.33.
  const struct {
    const char* name;
    Change change;
    bool candidate;
  } cases[] = {
      {"walls in line at both ends", nullptr, true},
      {"heights 250 and 250: 1500 / 250 = 6",
       [](nlohmann::json& d) {
         Floor(d)["beams"][10]["sect"] = 5;
         Floor(d)["beams"][11]["sect"] = 5;
       },
       false},
      {"both walls turned 35 degrees off the line",
       [](nlohmann::json& d) {
         MoveJoint(d, 18, 542.5439, 18279.2707);
         MoveJoint(d, 22, 6957.4561, 21720.7293);
       },
       false},
      {"one wall 25 degrees off the line, the other 35",
       [](nlohmann::json& d) {
         MoveJoint(d, 18, 281.0766, 18732.1452);
         MoveJoint(d, 22, 6957.4561, 21720.7293);
       },
       true},
      {"a column at one end", [](nlohmann::json& d) { AddColumn(d, 21); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Classify(c.change);
    EXPECT_EQ(Marked(11, kCouplingBeamCandidate), c.candidate);
    EXPECT_EQ(Marked(12, kCouplingBeamCandidate), c.candidate);
    EXPECT_FALSE(Marked(13, kCouplingBeamCandidate)) << "6000 / 600 = 10";
  }
}

TEST_F(BeamClassificationTest, SlabSidesFromRooms) {
  // Room 2601 lies above beam 2, room 2602 (a hole) below it; room 2603 beside beams 6, 8 and 10.
  const struct {
    const char* name;
    Change change;
    std::uint32_t beam2;
  } cases[] = {
      {"the hole does not count", nullptr, 1},
      {"a slab on both sides", [](nlohmann::json& d) { Floor(d)["rooms"][1]["hole"] = false; }, 2},
      {"a slab of thickness 0 does not count",
       [](nlohmann::json& d) {
         Floor(d)["rooms"][1]["hole"] = false;
         Floor(d)["rooms"][1]["thickness"] = 0;
       },
       1},
      {"a beam 300 mm below the slabs has none beside it",
       [](nlohmann::json& d) {
         Floor(d)["rooms"][1]["hole"] = false;
         Floor(d)["beams"][1]["dzi"] = -300;
         Floor(d)["beams"][1]["dzj"] = -300;
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Classify(c.change);
    EXPECT_EQ(Beam(2).slabSides, c.beam2);
    EXPECT_EQ(Beam(1).slabSides, 0u);
    EXPECT_EQ(Beam(10).slabSides, 1u);
    EXPECT_EQ(Beam(6).slabSides, 1u);
  }
}

TEST_F(BeamClassificationTest, StiffnessRatiosAndMaterials) {
  Classify();
  // Beam 2: a 720 x 120 flange on a 300 x 600 rectangle (by hand 8 866 274 595 / 5.4e9).
  EXPECT_NEAR(Beam(2).geometryStiffnessFactor, 1.6419027f, 1e-5);
  EXPECT_EQ(Beam(1).geometryStiffnessFactor, 1.0f) << "no slab beside it";
  // Beam 10: steel I 200 x 400 (flanges 16, web 10), be 2060 with C30 (30000 / 206000) is a
  // 300 x 100 flange: 774 153 046 / 277 596 160 by hand.
  EXPECT_NEAR(Beam(10).geometryStiffnessFactor, 2.7887743f, 1e-5);
  EXPECT_EQ(Beam(10).materialKind, 2u);
  EXPECT_EQ(Beam(2).materialKind, 1u);

  // A rolled section the kit cannot build has no inertia: the factor stays 1.
  Classify([](nlohmann::json& d) { Floor(d)["beams"][9]["sect"] = 6; });
  EXPECT_EQ(Beam(10).geometryStiffnessFactor, 1.0f);
}

TEST_F(BeamClassificationTest, BeamsOnArcGridLines) {
  Classify([](nlohmann::json& d) {
    // Beam 13 from (0, 30000) to (6000, 30000) on an arc about (3000, 26000).
    Floor(d)["joints"].push_back({{"id", 2199}, {"x", 3000}, {"y", 26000}});
    Floor(d)["axes"].push_back({{"centre", 32}, {"j", 23}});
    Floor(d)["grids"][21]["axis"] = 7;
  });
  EXPECT_TRUE(Marked(13, kOnArcGridLine));
  EXPECT_FALSE(Marked(2, kOnArcGridLine));
}

TEST_F(BeamClassificationTest, CraneBeamsUnderTheRails) {
  // Beam 1 holds a default -1, beam 16 the engineer's 2; of beams 14 (-1500) and 15 (-800) on the
  // rail's first grid line, 15 is the higher.
  Classify();
  EXPECT_EQ(Beam(1).craneBeam, 0);
  EXPECT_EQ(Beam(14).craneBeam, 0);
  EXPECT_EQ(Beam(15).craneBeam, -1);
  EXPECT_EQ(Beam(16).craneBeam, 2);
  EXPECT_EQ(Beam(17).craneBeam, 0);

  Classify([](nlohmann::json& d) { d["parameters"]["617"]["int"] = 0; });
  EXPECT_EQ(Beam(1).craneBeam, 0) << "defaults are only reset";
  EXPECT_EQ(Beam(15).craneBeam, 0);
  EXPECT_EQ(Beam(16).craneBeam, 2);
}

// Records the errors logged while it lives.
class ErrorLog : public KVQLogNS::LogHandleInterface {
 public:
  ErrorLog() { GetLogManager()->AddHandler(this); }
  ~ErrorLog() override { GetLogManager()->RemoveHandler(this); }
  void Write(const KVQLogNS::LogRecord& record) override {
    if (record.level == KVQLogNS::ERRO) errors.push_back(record.text.GetString());
  }
  std::vector<std::wstring> errors;
};

TEST_F(BeamClassificationTest, ARailJointTheFloorLacksIsReported) {
  ErrorLog log;
  Classify([](nlohmann::json& d) { Floor(d)["cranes"][1]["values"][14] = 99; });
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find(L"99"), std::wstring::npos);
  EXPECT_EQ(Beam(15).craneBeam, 0);
}

TEST_F(BeamClassificationTest, TheCompositeCacheHoldsOnlyFoundFactors) {
  Classify();
  wepModelFloor* floor = wepProjectInfo::Instance().FloorAt(0);
  ASSERT_NE(floor, nullptr);
  const wepBeamSeg* steel = floor->BeamSegAt(9);
  CompositeFactorCache cache;
  EXPECT_NEAR(CompositeStiffnessFactor(nullptr, steel, cache), 2.7887743f, 1e-5);
  ASSERT_EQ(cache.size(), 1u);
  const auto key = cache.begin()->first;
  EXPECT_EQ(key, std::make_tuple(2, 100, 300)) << "section 2, hc1 100, flange 300 mm";
  cache[key] = 9.0f;
  EXPECT_EQ(CompositeStiffnessFactor(nullptr, steel, cache), 9.0f);

  CompositeFactorCache none;
  EXPECT_EQ(CompositeStiffnessFactor(nullptr, floor->BeamSegAt(1), none), 1.0f) << "no composite data";
  Classify([](nlohmann::json& d) { Floor(d)["beams"][9]["sect"] = 6; });
  floor = wepProjectInfo::Instance().FloorAt(0);
  EXPECT_EQ(CompositeStiffnessFactor(nullptr, floor->BeamSegAt(9), none), 1.0f);
  EXPECT_TRUE(none.empty()) << "a factor given for want of inertia is not kept";
}

// The steel I of the fixture's beam 10 as the composite factor sees it.
SteelSectionView SteelI() {
  geBeamSect section;
  section.SetShapeValue(2, 10, 400, 200, 16, 200, 16);
  return SteelSectionOf(section, 1);
}

TEST(CompositeInertiaRatio, UnionsWithTheSlabFlange) {
  const SteelSectionView plain = SteelI();
  EXPECT_EQ(plain.kind, 2);
  EXPECT_NEAR(plain.inertia, 277596160.0, 1);
  EXPECT_NEAR(CompositeInertiaRatio(plain, 300, 100).value(), 2.7887743f, 1e-5);

  // A double channel takes off h³ |b| / 12: 0.368³ × 0.095 / 12 m⁴ = 394 535 253 mm⁴.
  SteelSectionView pair = plain;
  pair.kind = 26, pair.subKind = 35, pair.variant = 2, pair.webHeight = 368, pair.topFlangeWidth = -95;
  EXPECT_NEAR(CompositeInertiaRatio(pair, 300, 100).value(), 1.3675182f, 1e-5);
  pair.variant = 1;
  EXPECT_NEAR(CompositeInertiaRatio(pair, 300, 100).value(), 2.7887743f, 1e-5) << "two angles";

  // A tee held upside down: the slab (100 x 50) sits on its web. Web 20 x 200, flange 200 x 20:
  // 138 400 641 / 37 666 667 by hand.
  geBeamSect tee;
  tee.SetShapeValue(29, 20, 220, 200, 20);
  SteelSectionView turned = SteelSectionOf(tee, 2);
  turned.kind = 26, turned.subKind = 33;
  EXPECT_NEAR(CompositeInertiaRatio(turned, 100, 50).value(), 3.6743533f, 1e-5);
}

TEST(CompositeInertiaRatio, NoRatioWithoutOnePolygonOrABareInertia) {
  SteelSectionView apart = SteelI();
  for (gePoint2d& p : apart.outline.front().Points()) p.x += 1000;  // the flange misses the section
  EXPECT_FALSE(CompositeInertiaRatio(apart, 300, 100).has_value());
  SteelSectionView empty = SteelI();
  empty.inertia = 0;
  EXPECT_FALSE(CompositeInertiaRatio(empty, 300, 100).has_value());
  empty.outline.clear();
  EXPECT_FALSE(CompositeInertiaRatio(empty, 300, 100).has_value());
}

}  // namespace
