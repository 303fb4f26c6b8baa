// The one decision of which way a stored member load acts: global gravity for a vertical load in
// global axes, else the member's own axis of its code, and a program's word and sign for it.
#include "export/common/MemberLoadDirection.h"
#include "model/CPLoad.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using kvq::exporter::MemberLoadDirection;
using kvq::exporter::ProgramLoadDirections;
using kvq::exporter::StoredLoadAxis;
using kvq::exporter::StoredMemberLoadAxis;

TEST(MemberLoadDirection, OnlyAVerticalLoadInGlobalAxesIsGravityEveryOtherActsAlongAMemberAxis) {
  const struct {
    int direction, coordFlag;
    std::optional<StoredLoadAxis> axis;
  } cases[] = {
      {2, 0, StoredLoadAxis::kGlobalZ},
      {2, 1, StoredLoadAxis::kLocal2},  // a local vertical load is along the member's second axis
      {1, 0, StoredLoadAxis::kLocal1},
      {1, 1, StoredLoadAxis::kLocal1},
      {3, 0, StoredLoadAxis::kLocal3},
      {3, 1, StoredLoadAxis::kLocal3},
      {0, 0, std::nullopt},
      {4, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.direction << " " << c.coordFlag);
    EXPECT_EQ(StoredMemberLoadAxis(c.direction, c.coordFlag), c.axis);
  }
}

TEST(MemberLoadDirection, AProgramGetsItsWordAndSignForTheLoadsAxis) {
  constexpr ProgramLoadDirections program{{{L"DOWN", -1.0f}, {L"A", 1.0f}, {L"B", 1.0f}, {L"C", -1.0f}}};
  CPLoadLn load;
  load.direction = 2;
  load.coordFlag = 0;
  auto direction = MemberLoadDirection(load, program);
  ASSERT_TRUE(direction);
  EXPECT_EQ(direction->word, L"DOWN");
  EXPECT_EQ(direction->sign, -1.0f);
  load.coordFlag = 1;
  EXPECT_EQ(MemberLoadDirection(load, program)->word, L"B");
  load.direction = 3;
  EXPECT_EQ(MemberLoadDirection(load, program)->sign, -1.0f);
  load.direction = 7;
  EXPECT_FALSE(MemberLoadDirection(load, program));
}

}  // namespace
