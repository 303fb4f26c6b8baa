// Fibre hinges: which frame ends of a hinge floor get one, shared definitions, and the fibres of
// rebar and section shapes.
#include "export/sap2000/SapFrames.h"
#include "export/sap2000/SapHinges.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::sap2000;
using kvq::exporter::BarSideRebar;

constexpr int kHingeFloor1 = 1000000;

SapFrameSection Shape(const wchar_t* shape, float t3, float t2, float tf = 10000, float tw = 10000) {
  SapFrameSection s;
  s.shape = shape;
  s.material = L"C30B";
  s.t3 = t3;
  s.t2 = t2;
  s.tf = tf;
  s.tw = tw;
  return s;
}

class SapHingesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.settings.elastoPlastic = 1;
    model.settings.hingeFloors = {1};
    model.sectionNames[1] = L"B600X300JXC30B";
    model.frameSections[L"B600X300JXC30B"] = Shape(L"Rectangular", 600, 300);
    // A beam from node 1 to node 4 split into three frames.
    for (int n = 1; n <= 3; ++n) model.frames[kHingeFloor1 + n] = {kHingeFloor1 + n, kHingeFloor1 + n, kHingeFloor1 + n + 1};
    beam.floor = 1;
    beam.sectionId = 1;
    beam.nodeI = kHingeFloor1 + 1;
    beam.nodeJ = kHingeFloor1 + 4;
    beam.rebarSide1 = beam.rebarSide2 = {BarSideRebar{314.2f, 250, 100, 3}};
  }
  void AddAll() {
    for (int n = 1; n <= 3; ++n) AddFrameHinges(exportModel, model, beam, kHingeFloor1 + n);
  }
  ExportModel exportModel;
  SapModel model;
  ExportBar beam;
};

TEST_F(SapHingesTest, ASplitBeamGetsHingesAtItsOuterEndsSharingOneDefinition) {
  AddAll();
  ASSERT_EQ(model.frameHinges.size(), 2u);
  EXPECT_EQ(model.frameHinges[0].hingeName, L"1000001H1");
  EXPECT_EQ(model.frameHinges[1].hingeName, L"1000003H2");
  EXPECT_EQ(model.frameHinges[0].memberType, L"Beam");
  ASSERT_EQ(model.fiberHinges.size(), 1u);
  const SapFiberHinge& hinge = model.fiberHinges[0];
  EXPECT_EQ(hinge.name, L"HANG1");
  EXPECT_EQ(model.frameHinges[1].definition, L"HANG1");
  EXPECT_EQ(hinge.totalArea, 314);
  // The bar, then 64 concrete fibres: 300/8 by 600/8, each 300 × 600 / 64 = 2812.5.
  ASSERT_EQ(hinge.fibres.size(), 65u);
  EXPECT_EQ(hinge.fibres[0], (SapFiber{L"HRB400", -250, 100, 314.2f}));
  EXPECT_EQ(hinge.fibres[1], (SapFiber{L"C30B", -131.25f, -262.5f, 2812.5f}));
  EXPECT_EQ(hinge.fibres[2], (SapFiber{L"C30B", -93.75f, -262.5f, 2812.5f}));
  EXPECT_EQ(hinge.fibres[64], (SapFiber{L"C30B", 131.25f, 262.5f, 2812.5f}));
  EXPECT_TRUE(model.materials.contains(L"HRB400"));
}

TEST_F(SapHingesTest, DifferentReinforcementMakesANewDefinition) {
  beam.rebarSide2 = {BarSideRebar{201, 250, 100, 3}};
  AddAll();
  ASSERT_EQ(model.fiberHinges.size(), 2u);
  EXPECT_EQ(model.frameHinges[1].definition, L"HANG2");
  EXPECT_EQ(model.hingeCounter, 3);
}

TEST_F(SapHingesTest, NoHingesOffTheHingeFloors) {
  model.settings.hingeFloors.clear();
  AddAll();
  model.settings.hingeFloors = {2, 3};
  AddAll();
  EXPECT_TRUE(model.frameHinges.empty());
  EXPECT_TRUE(model.fiberHinges.empty());
}

TEST_F(SapHingesTest, SectionsOtherThanRectanglesGiveRebarFibresOnly) {
  const std::pair<const wchar_t*, SapFrameSection> sections[] = {
      {L"C600", Shape(L"Circle", 600, 10000)}, {L"I500", Shape(L"\"I/Wide Flange\"", 500, 200, 16, 10)}};
  for (const auto& [name, shape] : sections) {
    model.frameHinges.clear();
    model.fiberHinges.clear();
    model.sectionNames[1] = name;
    model.frameSections[name] = shape;
    AddAll();
    ASSERT_EQ(model.frameHinges.size(), 2u) << name;
    EXPECT_EQ(model.frameHinges[0].fibres.size(), 1u) << name;
  }
  // A non-prismatic section has no frame section of its name: rebar alone, nothing added.
  model.sectionNames[1] = L"NONPRISMATIC1";
  model.frameHinges.clear();
  AddAll();
  EXPECT_EQ(model.frameHinges[0].fibres.size(), 1u);
  EXPECT_FALSE(model.frameSections.contains(L"NONPRISMATIC1"));
}

TEST_F(SapHingesTest, BoxAndIShapesAfterARectangleAddTheirPlates) {
  SapFrameSection box = Shape(L"Box/Tube", 400, 300, 20, 10);
  SapFrameSection i = Shape(L"\"I/Wide Flange\"", 500, 200, 16, 10);
  i.t2b = 200;
  i.tfb = 16;
  i.rotation = 90;
  const std::vector<SapFiber> fibres = ShapeFibres({Shape(L"Rectangular", 600, 300), box, i});
  ASSERT_EQ(fibres.size(), 64u + 4 + 3);
  // Webs (10 − 300)/2 = −145 and 145, 10 × 400; flanges ±200, (300 − 20) × 20.
  EXPECT_EQ(fibres[64], (SapFiber{L"C30B", -145, 0, 4000}));
  EXPECT_EQ(fibres[65], (SapFiber{L"C30B", 145, 0, 4000}));
  EXPECT_EQ(fibres[66], (SapFiber{L"C30B", 0, 200, 5600}));
  EXPECT_EQ(fibres[67], (SapFiber{L"C30B", 0, -200, 5600}));
  // Turned 90°: flanges at coord3 (500 − 16)/2 = 242 and −242; web (500 − 32) × 10.
  EXPECT_EQ(fibres[68], (SapFiber{L"C30B", 242, 0, 3200}));
  EXPECT_EQ(fibres[69], (SapFiber{L"C30B", -242, 0, 3200}));
  EXPECT_EQ(fibres[70], (SapFiber{L"C30B", 0, 0, 4680}));
  i.rotation = 0;
  EXPECT_EQ(ShapeFibres({Shape(L"Rectangular", 600, 300), i})[64], (SapFiber{L"C30B", 0, 242, 3200}));
  EXPECT_TRUE(ShapeFibres({box, Shape(L"Rectangular", 600, 300)}).empty());
  EXPECT_TRUE(ShapeFibres({}).empty());
}

TEST_F(SapHingesTest, ABracesHingesAreColumnHinges) {
  beam.barKind = 2;
  AddAll();
  EXPECT_EQ(model.frameHinges[0].memberType, L"Colu");
}

}  // namespace
