// The records' initial values, their bit fields and the sharing of a bar's section stiffness.
#include "specrecords/SpecialDefinitions.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

using namespace SpecialDefine;

namespace {

TEST(Records, InitialValuesAreTheDefaultsNotYetDerived) {
  const SBeam beam;
  EXPECT_EQ(beam.noRedistribution, -2) << "no, by default";
  EXPECT_EQ(beam.couplingBeam, -2);
  EXPECT_EQ(beam.role, 1u);
  EXPECT_EQ(beam.materialKind, 1u);
  EXPECT_EQ(beam.seismicGrade, -1);
  EXPECT_EQ(beam.stiffnessFactor, -1.0f);
  EXPECT_EQ(beam.torsionReduction, -1.0f);
  EXPECT_EQ(beam.redistributionFactor, -1.0f);
  EXPECT_EQ(beam.performanceType, -3);
  EXPECT_FALSE(beam.barRig);

  const SWall wall;
  // A float holds this sum of 1000000 and 110 exactly, so comparing with EXPECT_EQ is sound.
  EXPECT_EQ(wall.exposedWallLoad, 1000110.0f) << "110 kN/m2 as a default";
  EXPECT_EQ(wall.openingBeamStiffness, -0.7f);
  EXPECT_EQ(wall.hasOpeningBeam, 1u);

  const SNode node;
  for (float displacement : node.supportDisplacement) EXPECT_EQ(displacement, -9999.0f);
  EXPECT_EQ(node.link, SNLProp());
}

TEST(Records, BitFieldsArePackedFromBitZeroAndKeepTheirWidth) {
  using SlabWords = std::array<std::uint32_t, 8>;
  // The slab code -11 in bits 10 to 25: bits 10, 12 and 14 to 25 set.
  EXPECT_EQ(std::bit_cast<SlabWords>(SSlab())[0], 0x03FFD400u);
  SSlab slab;
  slab.civilDefence = -1;
  // Against the word above, 0x3C000000 is added: -1 fills the four bits 26 to 29, directly above
  // the slab code, and leaves bits 30 and 31 clear.
  EXPECT_EQ(std::bit_cast<SlabWords>(slab)[0], 0x3FFFD400u);

  // A signed two-bit field holds -2 to 1: a cross brace (2) reads as -2.
  SBrace brace;
  // Held in a variable because compilers warn about a constant that does not fit its bit field.
  // The bits of 2 are 10, and the upper one is the sign.
  int crossLayout = 2;
  brace.braceLayout = crossLayout;
  EXPECT_EQ(brace.braceLayout, -2);
}

TEST(Records, CopiesShareTheSectionStiffness) {
  auto column = std::make_unique<SColumn>();
  column->barRig = std::make_shared<SBarRig>(SBarRig{2.0f, -1.0f, -1.0f, -1.0f, 0.5f, 0.5f});
  const SColumn copy = *column;
  // This compares the pointers, not the figures: a change made through one copy would show in the
  // other.
  EXPECT_EQ(copy.barRig, column->barRig);
  // With the first owner gone, the copy alone keeps the stiffness alive, so the count falls from 2
  // to 1.
  column.reset();
  ASSERT_TRUE(copy.barRig);
  EXPECT_EQ(copy.barRig->A, 2.0f);
  EXPECT_EQ(copy.barRig.use_count(), 1);
}

TEST(Records, TheLinkRecordIsItsWordsInOrder) {
  SNLProp link;
  link.linkType = 3;
  link.dofActive[5] = 1;
  link.ke[0] = 1.5f;
  link.p2[5] = 0.5f;
  link.definitionId = 7;
  // Each array element takes one word: dofActive starts at word 1, so its element 5 is word 6, and
  // p2 starts at 37. Floats keep their bit pattern and are not converted to integers.
  const SNLProp::Words words = link.ToWords();
  EXPECT_EQ(words[0], 3u);
  EXPECT_EQ(words[6], 1u);
  EXPECT_EQ(words[13], std::bit_cast<std::uint32_t>(1.5f));
  EXPECT_EQ(words[42], std::bit_cast<std::uint32_t>(0.5f));
  EXPECT_EQ(words[55], 7u);
  EXPECT_EQ(SNLProp::FromWords(words), link);
}

}  // namespace
