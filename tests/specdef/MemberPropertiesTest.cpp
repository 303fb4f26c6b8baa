// A reader's look-ups of the properties of member after member: each member's own, by place.
#include "specrecords/MemberProperties.h"
#include "specrecords/PropertyNames.h"

#include "building/Properties.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

using namespace kvq::specdef;

namespace {

// The numbers of a found property; none when it was not found.
std::optional<std::vector<double>> Numbers(const MemberProperties& found, MemberProperty place) {
  const std::optional<kvqhost::PropertyView> property = found[place];
  if (!property) return std::nullopt;
  return std::vector<double>(property->values.begin(), property->values.end());
}

using Expected = std::optional<std::vector<double>>;

// A beam with every name a beam's reader asks for, and one that also holds an inner grade, which
// only filled columns and braces store; then one with none of them, and one with a grade spelt in
// another case. A member found after another holds its own properties alone, and what was found
// for the first stays as it was.
TEST(MemberProperties, AReaderFindsEachMembersOwnPropertiesByPlace) {
  constexpr std::int32_t kFull = 9301, kBare = 9302, kGradeOnly = 9303;
  const double array[] = {1, 2, 3};
  const double barRig[] = {0.5, 0.25};
  const double composite[] = {7, 8};
  kvqAddLayerPropertyArray(kFull, names::kBeamArray, array, 3);
  kvqAddLayerPropertyArray(kFull, names::kBarRigArray, barRig, 2);
  kvqAddLayerPropertydouble(kFull, names::kConcreteGrade, 30);
  kvqAddLayerPropertyInt(kFull, names::kSteelGrade, 2);
  kvqAddLayerPropertydouble(kFull, names::kInnerConcreteGrade, 40);
  kvqAddLayerPropertyArray(kFull, names::kCompositeArray, composite, 2);
  kvqAddLayerPropertyInt(kFull, names::kRebarLevel, 4);
  kvqAddLayerPropertydouble(kGradeOnly, L"hntdj", 35);

  const MemberPropertyReader reader(DefinitionKind::kBeam, true);
  const MemberProperties full = reader.Find(kFull);
  const MemberProperties bare = reader.Find(kBare);
  const MemberProperties gradeOnly = reader.Find(kGradeOnly);

  struct Case {
    MemberProperty place;
    Expected full, gradeOnly;
  };
  const Case cases[] = {
      {MemberProperty::kArray, std::vector<double>{1, 2, 3}, std::nullopt},
      {MemberProperty::kBarRig, std::vector<double>{0.5, 0.25}, std::nullopt},
      {MemberProperty::kConcreteGrade, std::vector<double>{30}, std::vector<double>{35}},
      {MemberProperty::kSteelGrade, std::vector<double>{2}, std::nullopt},
      {MemberProperty::kInnerGrade, std::nullopt, std::nullopt},
      {MemberProperty::kComposite, std::vector<double>{7, 8}, std::nullopt},
      {MemberProperty::kRebarLevel, std::vector<double>{4}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto place = static_cast<int>(c.place);
    EXPECT_EQ(Numbers(full, c.place), c.full) << "place " << place;
    EXPECT_EQ(Numbers(bare, c.place), std::nullopt) << "place " << place;
    EXPECT_EQ(Numbers(gradeOnly, c.place), c.gradeOnly) << "place " << place;
  }
  EXPECT_EQ(full[MemberProperty::kSteelGrade]->type, kvqhost::kPropertyInt);
  EXPECT_EQ(full[MemberProperty::kArray]->type, kvqhost::kPropertyArray);
  EXPECT_EQ(StoredRebarLevel(full), 4);
  EXPECT_EQ(StoredRebarLevel(bare), std::nullopt);

  // A member read alone finds the definition's properties as the reader does, not those beside it.
  const MemberProperties one = MemberPropertyReader::FindOne(DefinitionKind::kBeam, kFull);
  for (const Case& c : cases) {
    const bool beside = c.place == MemberProperty::kComposite || c.place == MemberProperty::kRebarLevel;
    EXPECT_EQ(Numbers(one, c.place), beside ? std::nullopt : c.full) << "place " << static_cast<int>(c.place);
  }
}

}  // namespace
