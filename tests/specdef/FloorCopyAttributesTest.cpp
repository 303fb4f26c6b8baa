// What each ticked attribute copies between two records, without the host model.
#include "specdef/floorcopy/AttributeTables.h"

#include <gtest/gtest.h>

using namespace SpecialDefine;
using kvq::specdef::CopyAttributes;

namespace {

// All other fields keep their defaults, so a case differs from another only in the mode.
SBrace BraceOfMode(int mode) {
  SBrace brace;
  brace.forceMode = mode;
  return brace;
}

}  // namespace

TEST(FloorCopyAttributes, AForceModeIsCopiedOnlyByTheAttributeThatNamesIt) {
  struct Case {
    int source;
    const wchar_t* attribute;
    int target;
    int expected;
  };
  // 单拉杆 passes on only mode 1 and 单压杆 only mode 2. A source of 1 under 单拉杆 turns a target of 2
  // into 1, while a source of 0 leaves the 2 standing, so this copy never clears a mode.
  const Case cases[] = {
      {2, L"单拉杆", 0, 0}, {1, L"单拉杆", 2, 1}, {1, L"单压杆", 0, 0}, {2, L"单压杆", 1, 2}, {0, L"单拉杆", 2, 2},
  };
  for (const Case& c : cases) {
    SBrace target = BraceOfMode(c.target);
    CopyAttributes(kvq::specdef::BraceAttributes(), {c.attribute}, BraceOfMode(c.source), target, {});
    EXPECT_EQ(target.forceMode, c.expected) << c.source << " " << c.target;
  }
}

TEST(FloorCopyAttributes, ASlabModelKeepsTheKindDigitWithItsSignAndDropsTheBlockNumber) {
  // The expected code is the remainder by ten with the source's sign, as % gives it: -23 becomes
  // -3 and 12 becomes 2, while 4 has no block number to lose.
  for (auto [source, expected] : {std::pair{-23, -3}, {12, 2}, {-11, -1}, {4, 4}}) {
    SSlab from, to;
    from.slabKindCode = source;
    from.civilDefence = 1;
    from.values = {1, 2, 3, 4, 5, 6, 7};
    // The target starts with a sign and block number of its own, so a result of 2 shows that its
    // old code is replaced, not merged.
    to.slabKindCode = -31;
    CopyAttributes(kvq::specdef::SlabAttributes(), {L"板模型"}, from, to, {});
    EXPECT_EQ(to.slabKindCode, expected) << source;
    EXPECT_EQ(to.civilDefence, 0);  // not ticked
    EXPECT_EQ(to.values[0], 0.0f);
  }
  SSlab from, to;
  from.values = {1, 2, 3, 4, 5, 6, 7};
  CopyAttributes(kvq::specdef::SlabAttributes(), {L"局部坐标系"}, from, to, {});
  // The attribute covers the first six values; the seventh keeps the target's 0.
  EXPECT_EQ(to.values, (std::array<float, 7>{1, 2, 3, 4, 5, 6, 0}));
}

TEST(FloorCopyAttributes, AWallAttributeCopiesAllItsFieldsAndNoAttributeCopiesNothing) {
  SWall from, to;
  from.shortPierLeft = 1;
  from.shortPierRight = 2;
  from.shortPierMarks = 5;
  from.dualLimbLeft = 1;
  CopyAttributes(kvq::specdef::WallAttributes(), {L"短肢剪力墙"}, from, to, {});
  EXPECT_EQ(to.shortPierLeft, 1);
  EXPECT_EQ(to.shortPierRight, 2);
  EXPECT_EQ(to.shortPierMarks, 5u);
  EXPECT_EQ(to.dualLimbLeft, 0);
  SColumn column, untouched;
  column.cornerColumn = 1;
  // An empty choice and a name from another kind's table both leave the target as it was.
  CopyAttributes(kvq::specdef::ColumnAttributes(), {}, column, untouched, {});
  CopyAttributes(kvq::specdef::ColumnAttributes(), {L"双肢墙"}, column, untouched, {});  // a wall's attribute
  EXPECT_EQ(untouched.cornerColumn, 0);
}
