// The definition view of the frame-shear-wall example's first floor, in plan and in 3D, against
// golden drawings: members on their definition layers, the legend, labels, slab symbols, hatches
// and end marks.
#include "SpecViewFixture.h"

#include <cstdlib>
#include <fstream>

using namespace SpecialDefine;

namespace {

std::filesystem::path GoldenFolder() { return std::filesystem::path(KVQ_FIXTURES_DIR) / "specdef" / "view"; }

class SpecViewGolden : public SpecViewTest {
 protected:
  void SetUp() override {
    const auto example =
        std::filesystem::path(KVQ_SOURCE_DIR) / "examples" / "frame-shear-wall" / "frame-shear-wall.building.json";
    Open(nlohmann::json::parse(kvqtest::ReadBytes(example)));
    // Definitions besides the example's own: a beam hinged (2) at end I and sliding at end J, a
    // column hinged at its top, a brace of none, a slave node, a rigid slab of block 1, an elastic
    // slab 3 of block 2 and a membrane.
    SBeam beam;
    GetSBeam(1302, beam);
    beam.leftEndRestraint = 21;
    beam.rightEndRestraint = 2;
    PutSBeam(1302, beam);
    SColumn column;
    GetSColumn(1209, column);
    column.topEndRestraint = 1;
    PutSColumn(1209, column);
    SNode node;
    node.constraintPartner = 1005;
    PutSNode(1009, node);
    const int codes[] = {-11, -22, 4};
    for (int k = 0; k < 3; ++k) {
      SSlab slab;
      slab.slabKindCode = static_cast<std::int16_t>(codes[k]);
      PutSSlab(1501 + k, slab);
    }
    // The kind redraw of a definition command: the beams' coupling-beam labels, the columns'
    // shear factors and every slab's symbol.
    SpecKindRedraw = [] {
      const ModelRelationData& floor = *Get();
      for (int n = 1; n <= static_cast<int>(floor.beams.size()); ++n) {
        SBeam record;
        GetSBeam(floor.beams[n - 1].id, record);
        DrawBeamDefs(&SBeam::CouplingBeamText, record, n);
      }
      for (int n = 1; n <= static_cast<int>(floor.columns.size()); ++n) {
        SColumn record;
        GetSColumn(floor.columns[n - 1].id, record);
        DrawColumnDefs(&SColumn::ShearFactorText, record, n);
      }
      for (int n = 1; n <= floor.slabCount; ++n) {
        std::int32_t id = 0;
        floor.SlabHostId(n, id);
        SSlab record;
        GetSSlab(id, record);
        DrawSlabDefs({}, record, n);
      }
    };
  }

  // Redraws the view afresh in the mode and compares the drawing with the golden file.
  void ExpectGolden(int mode, const char* file) {
    SetDrawMode(mode);
    CurrentDrawing().Reset();
    GetSpecText()->labelEntities.clear();
    GetSpecText()->markEntities.clear();
    RedrawSpecView();
    const std::string got = CurrentDrawing().DumpJson();
    const auto golden = GoldenFolder() / file;
    // KVQ_UPDATE_GOLDEN=1 rewrites the golden file from this run (check the difference by hand).
    if (std::getenv("KVQ_UPDATE_GOLDEN")) std::ofstream(golden) << got;
    EXPECT_EQ(got, kvqtest::ReadBytes(golden)) << file;
    // A second redraw from the same state draws the same.
    CurrentDrawing().Reset();
    RedrawSpecView();
    EXPECT_EQ(CurrentDrawing().DumpJson(), got);
  }
};

TEST_F(SpecViewGolden, ThePlanOfTheFirstFloor) { ExpectGolden(2, "frame-shear-wall-plan.golden.json"); }

TEST_F(SpecViewGolden, The3DViewOfTheFirstFloor) { ExpectGolden(3, "frame-shear-wall-3d.golden.json"); }

}  // namespace
