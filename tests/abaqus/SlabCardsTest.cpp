// The slab shells: sets by floor (or by slab for the hand-over), material and thickness, S4R and
// S3R blocks with one section per set in a linear deck, and the sections with rebar layers of the
// reinforcement file.
#include "DeckCardText.h"

#include <gtest/gtest.h>

namespace {

using kvq::TextStream;
using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;
using kvq::abaqus::DmSlab;
using kvqtest::DeckLines;
using kvqtest::WriterInUnits;
using kvqtest::WrittenPart;

void AddSlab(DataModel& model, int element, int slabId, int floor, const wchar_t* material, int thickness, int kind,
             std::vector<int> nodes) {
  DmSlab& slab = model.m_mapSlab[element];
  slab.elementId = element;
  slab.slabId = slabId;
  slab.floor = floor;
  slab.material = material;
  slab.thickness = thickness;
  slab.slabKind = kind;
  slab.nodes = std::move(nodes);
}

// Floor 1: a quad, a triangle and a five-node element of one set and a slab of kind 0; floor 2: a
// quad of an elastic slab (kind 2).
DataModel SlabModel() {
  DataModel model;
  model.m_nRigidFloorMode = 2;
  AddSlab(model, 101, 7, 1, L"C30", 120, 1, {1, 2, 3, 4});
  AddSlab(model, 102, 7, 1, L"C30", 120, 1, {2, 3, 5});
  AddSlab(model, 103, 8, 1, L"C30", 120, 1, {5, 6, 7, 8, 9});
  AddSlab(model, 104, 8, 1, L"C30", 120, 0, {5, 6, 7, 8});
  AddSlab(model, 105, 9, 2, L"C35", 150, 2, {11, 12, 13, 14});
  return model;
}

TEST(AbaqusSlabShells, QuadAndOtherBlocksWithOneSectionPerSetInALinearDeck) {
  DataModel model = SlabModel();
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001, 0.001);
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteSlabShells(out, model); }),
            DeckLines({"*ELEMENT, TYPE=S4R, ELSET=SlabF1+C30+120", "101,1,2,3,4",
                       "*SHELL SECTION, ELSET=SlabF1+C30+120,  MATERIAL=C30", "0.120,5",
                       "*ELEMENT, TYPE=S4R, ELSET=SlabF2+C35+150", "105,11,12,13,14",
                       "*SHELL SECTION, ELSET=SlabF2+C35+150,  MATERIAL=C35", "0.150,5",
                       "*ELEMENT, TYPE=S3R, ELSET=SlabF1+C30+120", "102,2,3,5", "103,5,6,7,8,9"}));
  EXPECT_EQ(writer.m_mapSlabQuadSet.size(), 2u);
  ASSERT_EQ(writer.m_mapSlabTriSet.size(), 1u);
  EXPECT_EQ(writer.m_mapSlabTriSet.begin()->second.size(), 2u);
}

TEST(AbaqusSlabShells, KinematicFloorsDropRigidSlabsAndTheHandOverNamesSetsBySlab) {
  DataModel model = SlabModel();
  model.m_nRigidFloorMode = 1;
  model.m_nAnalysisKind = 5;
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001, 0.001);
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteSlabShells(out, model); }),
            DeckLines({"*ELEMENT, TYPE=S4R, ELSET=Slab9+C35+150", "105,11,12,13,14"}));
}

TEST(AbaqusSlabRebarLayers, SectionsWithFourLayersFromTheFloorRatio) {
  DataModel model = SlabModel();
  model.m_nAnalysisKind = 2;
  model.m_nBeamLoadMode = 1;
  model.m_vecSlabRebarRatio = {0.25, 0.05};
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001, 0.001);
  // t 0.12, s 0.2: A = 0.2 × 0.25 × 0.5 × 0.01 × 0.12 = 3.0e-5, r = √(A / π) = 0.00309,
  // p = 0.06 − 0.00309 − 0.015 = 0.04191. Floor 2 below 0.1 % keeps its section, without layers.
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteSlabRebarLayers(out, model); }),
            DeckLines({"*SHELL SECTION, ELSET=SlabF1+C30+120,  MATERIAL=C30", "0.120,5", "*Rebar layer",
                       "UpX,0.000030,0.200,0.042,HPB300,0", "DownX,0.000030,0.200,-0.042,HPB300,0",
                       "UpY,0.000030,0.200,0.042,HPB300,90", "DownY,0.000030,0.200,-0.042,HPB300,90",
                       "*SHELL SECTION, ELSET=SlabF2+C35+150,  MATERIAL=C35", "0.150,5"}));
}

TEST(AbaqusSlabRebarLayers, DefaultRatiosPlateMaterialsElasticSlabsAndNoSlabs) {
  DataModel model = SlabModel();
  model.m_nAnalysisKind = 2;
  model.m_nFloorCount = 2;
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001, 0.001);
  // 1 %: A = 0.2 × 1 × 0.5 × 0.01 × 0.12 = 1.2e-4, r = 0.00618, p = 0.03882; at 0.15 m
  // A = 1.5e-4, r = 0.00691, p = 0.05309.
  const std::string layered = WrittenPart([&](TextStream& out) { writer.WriteSlabRebarLayers(out, model); });
  EXPECT_EQ(model.m_vecSlabRebarRatio, (std::vector<double>{1.0, 1.0}));
  EXPECT_NE(
      layered.find("*SHELL SECTION, ELSET=SlabF1+C30+120,  MATERIAL=C30-2DElem_Plate\r\n0.120,5\r\n*Rebar layer\r\n"
                   "UpX,0.000120,0.200,0.039,HPB300,0\r\n"),
      std::string::npos);
  EXPECT_NE(layered.find("UpX,0.000150,0.200,0.053,HPB300,0\r\n"), std::string::npos);
  model.m_bSlabElastic = 1;
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteSlabRebarLayers(out, model); }),
            DeckLines({"*SHELL SECTION, ELSET=SlabF1+C30+120,  MATERIAL=C30-2DElem_Plate", "0.120,5",
                       "*SHELL SECTION, ELSET=SlabF2+C35+150,  MATERIAL=C35-2DElem_Plate", "0.150,5"}));
  DataModel none;
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteSlabRebarLayers(out, none); }), "");
}

// A rigid slab taken as shells carries the wall-style name "C30-2DElem"; its section names the
// same plate material as a meshed slab of that concrete, not "C30-2DElem-2DElem_Plate".
TEST(AbaqusSlabRebarLayers, ARigidSlabTakenAsShellsNamesThePlateMaterialOfItsConcrete) {
  DataModel model;
  model.m_nRigidFloorMode = 2;
  model.m_nAnalysisKind = 5;
  model.m_bSlabElastic = 1;
  AddSlab(model, 101, 7, 1, L"C30-2DElem", 120, 1, {1, 2, 3, 4});
  AddSlab(model, 102, 8, 1, L"C30", 120, 2, {2, 3, 5, 6});
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001, 0.001);
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteSlabRebarLayers(out, model); }),
            DeckLines({"*SHELL SECTION, ELSET=Slab7+C30-2DElem+120,  MATERIAL=C30-2DElem_Plate", "0.120,5",
                       "*SHELL SECTION, ELSET=Slab8+C30+120,  MATERIAL=C30-2DElem_Plate", "0.120,5"}));
}

}  // namespace
