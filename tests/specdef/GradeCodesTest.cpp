// The grade conversions and adjustments, table by table.
#include "SpecDefTestSupport.h"

#include "building/HostRecords.h"
#include "building/KvqFloors.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <string>

using specdeftest::SetParameters;

namespace {

// Both functions are checked on each row because the code alone is ambiguous: "235" is a real
// grade with code 80201, the same code an unknown name gets. The match is on the whole name, so
// "Q345" fails although "345" gives 80202, and the trailing space in "S355 " makes it unknown.
TEST(GradeCodes, SteelGradeNames) {
  // The code, and whether the name is a grade at all (an unknown name falls back on 80201 too).
  struct Case {
    const wchar_t* name;
    int code;
    bool known;
  };
  for (const Case c :
       {Case{L"es355", 80253, true}, Case{L"Q345", 80201, false}, Case{L"", 80201, false}, Case{L"235", 80201, true},
        Case{L"345", 80202, true}, Case{L"345gj", 80211, true}, Case{L"355", 80215, true}, Case{L"560", 80201, false},
        Case{L"us992", 80278, true}, Case{L"A500GRC50", 80276, true}, Case{L"S355 ", 80201, false}}) {
    EXPECT_EQ(SteelGradeCodeFromName(c.name), c.code) << kvq::WideToUtf8(c.name);
    EXPECT_EQ(NamesSteelGrade(c.name), c.known) << kvq::WideToUtf8(c.name);
  }
}

TEST(GradeCodes, SteelGradeStoredValues) {
  struct Case {
    double value;
    int code;
  };
  // The sign of the value passes to the code. 355.9996 must give 80215, the code of 356, and not
  // 80211, the code of 355, so cutting off the fraction would fail here. Values that belong to no
  // grade, such as 240, 0.3 or the huge 1e12, give 0.
  for (const Case c : {Case{-355.0, -80211}, Case{355.9996, 80215}, Case{240.0, 0}, Case{10355.0, 80253},
                       Case{-356.0, -80215}, Case{0.3, 0}, Case{25004.0, 80276}, Case{1e12, 0}}) {
    EXPECT_EQ(SteelGradeCodeFromValue(c.value), c.code) << c.value;
  }
  struct Back {
    int code;
    double value;
  };
  // The way back keeps the sign too, and 355 and 356 stay apart as 80211 and 80215. A code without
  // a value, such as 80200, 80279 or 80299, gives 0.
  for (const Back c :
       {Back{-80215, -356.0}, Back{80299, 0.0}, Back{80211, 355.0}, Back{80201, 235.0}, Back{-80278, -20992.0},
        Back{0, 0.0}, Back{80200, 0.0}, Back{-80201, -235.0}, Back{80279, 0.0}}) {
    EXPECT_EQ(SteelGradeValueFromCode(c.code), c.value) << c.code;
  }
}

TEST(GradeCodes, SteelGradeDisplayNames) {
  struct Case {
    int code;
    const wchar_t* name;
  };
  // The sign is dropped for display: -80253 reads S355. Code 80215 shows as Q355 although its
  // stored value is 356. Codes far below the range give an empty text, while 80299 still gets the
  // prefix and a zero.
  for (const Case c : {Case{-80253, L"S355"}, Case{80203, L"Q390"}, Case{80201, L"Q235"}, Case{80209, L"Q690"},
                       Case{80215, L"Q355"}, Case{80211, L"Q345GJ"}, Case{80272, L"A53(Gr.B)"},
                       Case{80274, L"A500(Gr.B46)"}, Case{0, L""}, Case{1, L""}, Case{-1, L""}, Case{80299, L"Q0"}}) {
    EXPECT_EQ(SteelGradeDisplayName(c.code), CString(c.name)) << c.code;
  }
}

TEST(GradeCodes, SeismicGradeCodesAndIndices) {
  struct Case {
    int value;
    int result;
  };
  // One function converts both ways. A code becomes an index with its sign, so -70103 gives -2,
  // and 70107 shares index 2. A small number is taken as an index: -3 gives -70104, and 9 is held
  // at 70106. -70100 lies just outside the codes and ends at -70106.
  for (const Case c :
       {Case{-70101, 0}, Case{70102, 1}, Case{-70103, -2}, Case{70105, 4}, Case{70106, 5}, Case{70107, 2},
        Case{-3, -70104}, Case{0, 70101}, Case{2, 70103}, Case{5, 70106}, Case{9, 70106}, Case{-70100, -70106}}) {
    EXPECT_EQ(SeismicGradeIndexCode(c.value), c.result) << c.value;
  }
}

TEST(GradeCodes, RebarGradeCodes) {
  // Three different values show which parameter a fallback came from: kind 12 takes 808, kinds 11
  // and 13 take 809, kind 1 takes 810. Kind 65 at level 0 gives 81102, none of the three.
  SetParameters({{808, 81155}, {809, 81156}, {810, 81157}});
  struct Case {
    int kind;
    int level;
    int code;
  };
  for (const Case c :
       {Case{12, -3, 81104}, Case{12, 6, 81101}, Case{12, 7, 81107}, Case{1, -56, 81177}, Case{11, 54, 81175},
        Case{12, 0, 81155}, Case{11, 10, 81156}, Case{13, 0, 81156}, Case{1, 57, 81157}, Case{65, 0, 81102}}) {
    EXPECT_EQ(RebarGradeCode(c.kind, c.level), c.code) << c.kind << " " << c.level;
  }
}

TEST(GradeCodes, DefaultDetailingGrades) {
  struct Case {
    int shift;        // parameter 704
    int lowerBelow;   // parameter 345
    int embedFloors;  // parameters 106 and 108, the smaller
    int floor;
    int grade;
    int detailing;  // before
    int expected;
  };
  // A result worked out here is stored negative, as a default. Shift -1 moves 70104 to 70105,
  // shift 1 moves 70103 to 70102, and grades at the ends stay put. With embedding 4, floor 1 lies
  // three floors below, yet 70103 stops at 70105. The last row starts with a positive detailing
  // grade, which is kept although both rules would apply.
  for (const Case c :
       {Case{-1, 0, 0, 1, -70104, -1, -70105}, Case{-1, 0, 0, 1, 70105, -1, -70105},
        Case{1, 0, 0, 1, 70101, -1, -70101}, Case{1, 0, 0, 1, 70106, -1, -70106}, Case{1, 0, 0, 1, 70103, -1, -70102},
        Case{0, 1, 2, 1, 70103, -1, -70104}, Case{0, 1, 4, 1, 70103, -1, -70105}, Case{0, 1, 4, 1, 70106, -1, -70106},
        Case{0, 1, 4, 5, 70103, -1, -70103}, Case{-1, 1, 9, 1, 70101, 70102, 70102}}) {
    SCOPED_TRACE(testing::Message() << c.shift << " " << c.lowerBelow << " " << c.embedFloors << " " << c.grade);
    // Parameter 108 is one above 106, so the smaller of the two is the row's own number.
    SetParameters({{704, c.shift}, {345, c.lowerBelow}, {106, c.embedFloors}, {108, c.embedFloors + 1}});
    int detailing = c.detailing;
    AdjustDefaultSeismicGrade(c.floor, c.grade, &detailing);
    EXPECT_EQ(detailing, c.expected);
  }
}

TEST(GradeCodes, DetailingGradesOfTheCurrentFloorTakeItsHighestStorey) {
  specdeftest::OpenProject project;  // natural floors 1, 2 and 3 on standard floors 1, 2 and 2
  SetParameters({{345, 1}, {106, 4}, {108, 4}});
  struct Case {
    int standardFloor;
    int expected;
  };
  // Floor 0 stands for the current standard floor. Standard floor 2 holds natural floors 2 and 3;
  // the highest gives 4 - 3 = 1 floor below, hence one step to 70104.
  for (const Case c : {Case{2, -70104}, Case{1, -70105}}) {
    kvqRedlyr(c.standardFloor);
    int detailing = -1;
    AdjustDefaultSeismicGrade(0, 70103, &detailing);
    EXPECT_EQ(detailing, c.expected) << c.standardFloor;
  }
  EXPECT_EQ(FloorsBelowEmbedLevel(1), 3);
  // The embedding level itself still counts as basement: with 4 set, floor 4 does and floor 5 does
  // not.
  EXPECT_EQ(IsBasementFloor(4), 1);
  EXPECT_EQ(IsBasementFloor(5), 0);
}

TEST(GradeCodes, PerformanceLevels) {
  struct Case {
    int layout;  // parameter 1603
    int first;   // parameter 705
    int second;  // parameter 1608
    int value;
    int expected;
  };
  // A zero is filled from the two parameters: 70502 and 70503 give 102 in layout 160301, while
  // 70503 and 70502 give 2010 in 160302. Layout 160303 leaves the zero, and 305 and -1 pass
  // through layout 160301 unchanged.
  for (const Case c :
       {Case{160301, 70502, 70503, 0, 102}, Case{160301, 70502, 70503, 305, 305}, Case{160301, 70502, 70503, -1, -1},
        Case{160301, 70503, 70501, 2, 1}, Case{160302, 70503, 70502, 0, 2010}, Case{160302, 70503, 70502, 3021, 3011},
        Case{160302, 70502, 70502, 12005, 12025}, Case{160303, 70502, 70502, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.layout << " " << c.value);
    SetParameters({{1603, c.layout}, {705, c.first}, {1608, c.second}});
    int value = c.value;
    AdjustPerformanceLevels(&value);
    EXPECT_EQ(value, c.expected);
  }
}

TEST(GradeCodes, SectionMaterialKinds) {
  specdeftest::OpenProject project([](nlohmann::json& document) {
    document["paramLists"] = {{{"id", 7}, {"values", {8, 300, 280, 0, 5, 0}}},
                              {{"id", 8}, {"values", {8, 300, 280, 6, 0}}},
                              {{"id", 9}, {"values", {0, 0, 6, 0}}}};
  });
  struct Case {
    int type;
    int material;
    int paramList;
    int kind;
  };
  // Types 13, 102 and 26 override material 6, whereas type 1 follows the material. For type 405
  // the parameter list decides: lists 7, 8 and 9 give 2, 3 and 1 with the same material. List 99
  // is not in the project and gives 1.
  for (const Case c :
       {Case{13, 6, 0, 3}, Case{102, 6, 0, 3}, Case{16, 6, 0, 1}, Case{1, 5, 0, 2}, Case{26, 6, 0, 2}, Case{1, 6, 0, 1},
        Case{405, 6, 7, 2}, Case{405, 6, 8, 3}, Case{405, 6, 9, 1}, Case{405, 6, 99, 1}}) {
    kvqhost::HostSection section;
    section.type = c.type;
    section.material = c.material;
    section.paramList = c.paramList;
    EXPECT_EQ(SectionMaterialKind(section), c.kind) << c.type << " " << c.paramList;
  }
}

}  // namespace
