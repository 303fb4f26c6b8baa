/*
 * Checks how the store gives ids to materials and sections and finds equal ones again. A new
 * record takes one more than the largest stored id, starting at 1, and 0 is the answer when none
 * can be given. Sections are found by kind and dimensions, and the generated ones are also kept in
 * a bounded list. The last test resolves sections through the store that is current.
 */
#include "model/DataStore.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

CPMat Concrete(float grade) {
  CPMat material;
  material.kind = CPMat::kConcrete;
  material.concreteGrade = grade;
  return material;
}

TEST(MaterialRegistry, EqualMaterialsAreStoredOnce) {
  CPDataSS store;
  CPMat c30 = Concrete(30.0f);
  // A grade 0.0005 apart counts as equal. The record stored first stays as it is, so its stiffness
  // factor is still 1.0 below.
  CPMat alsoC30 = Concrete(30.0005f);
  alsoC30.stiffnessFactor = 0.8f;  // not compared
  CPMat c40 = Concrete(40.0f);
  EXPECT_EQ(store.AddMaterial(c30), 1);
  EXPECT_EQ(c30.id, 1);
  EXPECT_EQ(store.AddMaterial(alsoC30), 1);
  EXPECT_EQ(store.AddMaterial(c40), 2);
  EXPECT_EQ(store.materials.size(), 2u);
  EXPECT_EQ(store.materials.at(1).stiffnessFactor, 1.0f);
}

TEST(MaterialRegistry, NewIdsFollowTheLargestStoredId) {
  CPDataSS store;
  store.materials[5] = Concrete(25.0f);  // as an archive reader creates entries with gaps
  store.materials[5].id = 5;
  CPMat c30 = Concrete(30.0f);
  // The gap at 1 to 4 is not filled: the largest id 5 gives 6.
  EXPECT_EQ(store.AddMaterial(c30), 6);
  EXPECT_EQ(store.materials.at(5).concreteGrade, 25.0f);
}

TEST(MaterialRegistry, NoIdLeftAfterTheLargestIsReported) {
  modeltest::LogRecorder log;
  CPDataSS store;
  // One more than this would overflow int32, so both calls below answer 0, store nothing and log
  // one error each.
  const int32_t largest = std::numeric_limits<int32_t>::max();
  store.materials[largest] = Concrete(25.0f);  // as a damaged archive can leave it
  store.sections[largest] = CPSect(CPSect::kBeam, 1);
  CPMat c30 = Concrete(30.0f);
  EXPECT_EQ(store.AddMaterial(c30), 0);
  EXPECT_EQ(store.FindOrAddSect(CPSect::kBeam, 300, 600), 0);
  EXPECT_EQ(store.materials.size(), 1u);
  EXPECT_EQ(store.sections.size(), 1u);
  EXPECT_EQ(log.ErrorCount(), 2u);

  CPDataSS negative;
  negative.materials[-4] = Concrete(25.0f);
  // One more than -4 would be -3, but new ids do not start below 1.
  EXPECT_EQ(negative.AddMaterial(c30), 1);
}

TEST(SectionRegistry, SameTripleAlwaysGivesTheSameSection) {
  CPDataSS store;
  const int32_t brace = store.FindOrAddSect(CPSect::kBrace, 300, 300);
  EXPECT_EQ(brace, 1);
  EXPECT_EQ(store.sections.at(1).number, -1);
  EXPECT_EQ(store.sections.at(1).kind, CPSect::kBrace);
  // This section brings its own id 7 and number 4. The generated ones count down from -1, which
  // keeps their keys apart from it, and the next of them gets id 8.
  CPSect host(CPSect::kBeam, 4);
  EXPECT_EQ(store.InsertSect(7, host), 7);
  EXPECT_EQ(host.id, 7);
  EXPECT_EQ(store.sectionKeys.at({CPSect::kBeam, 4}), 7);
  const int32_t column = store.FindOrAddSect(CPSect::kColumn, 300, 300);
  EXPECT_EQ(column, 8);
  EXPECT_EQ(store.sections.at(8).number, -2);
  EXPECT_EQ(store.FindOrAddSect(CPSect::kBrace, 300, 300), brace);
  EXPECT_EQ(store.FindOrAddSect(CPSect::kColumn, 300, 300), column);
  ASSERT_EQ(store.generatedSections.size(), 2u);
  EXPECT_EQ(store.generatedSections[1].kind, CPSect::kColumn);
  // The dimensions are kept as (second, first).
  store.FindOrAddSect(CPSect::kBeam, 250, 600);
  EXPECT_EQ(store.generatedSections[2].secondDimension, 600);
  EXPECT_EQ(store.generatedSections[2].firstDimension, 250);
}

TEST(SectionRegistry, ListOfGeneratedSectionsIsBounded) {
  modeltest::LogRecorder log;
  CPDataSS store;
  for (int32_t b = 1; b <= 1000; ++b) ASSERT_EQ(store.FindOrAddSect(CPSect::kBeam, b, b), b);
  EXPECT_EQ(store.FindOrAddSect(CPSect::kBeam, 1001, 1001), 0);
  EXPECT_EQ(store.sections.size(), 1000u);
  // A full list still answers for dimensions it already holds; only the new pair above is refused.
  EXPECT_EQ(store.FindOrAddSect(CPSect::kBeam, 1000, 1000), 1000);
  EXPECT_EQ(log.ErrorCount(), 1u);
}

TEST(SectionRegistry, SectionResolutionReadsTheCurrentStoreWithoutInserting) {
  modeltest::CurrentStore current;
  const int32_t id = current.store.FindOrAddSect(CPSect::kColumn, 400, 600);
  EXPECT_GT(GetMemberSectAc(current.store.sections.at(id)), 0.0);
  CPSect exchanged(CPSect::kColumn, CPSect::kExchangedBase - 99);  // refers to a record that is not there
  EXPECT_EQ(GetMemberSect(exchanged), nullptr);
  // A lookup through the map's operator[] would have added an empty record for the missing id; the
  // size shows that none was.
  EXPECT_EQ(current.store.sections.size(), 1u);
}

}  // namespace
