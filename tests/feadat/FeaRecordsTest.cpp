// The member-load record the load sections share, and the floors reached upwards from a floor.
#include "FeaTestSupport.h"

#include "building/Parameters.h"
#include "model/CPLoad.h"
#include "output/feadat/FeaRecords.h"
#include "output/feadat/RecordFormat.h"

namespace {

class FeaRecordsTest : public kvqtest::FeaTest {};

// Takes pointCount from the length of the list and copies the points without a bound check, so a
// caller may pass no more points than the load has places.
CPLoadLn LineLoad(int distribution, int direction, int coordFlag, std::vector<std::array<float, 2>> points) {
  CPLoadLn load;
  load.distribution = distribution;
  load.direction = direction;
  load.coordFlag = coordFlag;
  load.pointCount = static_cast<int32_t>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    load.points[i][0] = points[i][0];
    load.points[i][1] = points[i][1];
  }
  return load;
}

TEST_F(FeaRecordsTest, ALineLoadGivesItsTypeDirectionPairsAndGroup) {
  // Parameter 403 is the highest floor whose loads name their source room. With 4, element 4000001
  // gets G=R8, while 5000001 with the same load gets G=0 and does not fall back on its beam group
  // 3.
  kvqSetPvel(403, 4);
  CPLoadLn withRoom = LineLoad(3, 2, 0, {{0.0f, -12.5f}, {6.0f, -12.5f}});
  withRoom.sourceRoom = 8;
  const CPLoadLn fourPoints = LineLoad(3, 2, 0, {{0, 1}, {1.5f, 2}, {3, 2.5f}, {4.5f, -3}});
  CPLoadLn countBeyondFour = fourPoints;
  // The record must stop after the fourth pair although the count says nine; going by the count
  // would read past the array.
  countBeyondFour.pointCount = 9;  // only four places exist
  CPLoadLn widestRoom = LineLoad(1, 3, 0, {{0.5f, -2}});
  // The largest 32-bit number, to show that all ten digits of a room reach the group text.
  widestRoom.sourceRoom = 2147483647;
  // Distribution codes 1 to 4 give CONLOAD, CONMENT, UNILOAD and UNIMENT. Direction 2 is GZ with
  // coordinate flag 0 but LY with flag 1, whereas directions 1 and 3 are LX and LZ even with flag
  // 0. Unknown codes such as 9 and 7 leave T= and DIR= empty and keep the rest of the record.
  struct Case {
    int element;
    CPLoadLn load;
    int beamGroup;
    const wchar_t* record;
  } cases[] = {
      {4000001, withRoom, 3, L"4000001 T=UNILOAD DIR=GZ F=0,-12.5,6,-12.5 G=R8"},
      {5000001, withRoom, 3, L"5000001 T=UNILOAD DIR=GZ F=0,-12.5,6,-12.5 G=0"},  // above floor 4
      {1000001, LineLoad(1, 2, 1, {{-0.5f, 10.0f}}), 3, L"1000001 T=CONLOAD DIR=LY F=-0.5,10 G=B3"},
      {1000001, LineLoad(2, 1, 0, {}), 0, L"1000001 T=CONMENT DIR=LX F= G=0"},
      {1000001, LineLoad(4, 3, 0, {{1, 2}}), 0, L"1000001 T=UNIMENT DIR=LZ F=1,2 G=0"},
      {1000001, LineLoad(9, 7, 0, {{1, 2}}), 0, L"1000001 T= DIR= F=1,2 G=0"},
      {1000001, LineLoad(1, 3, 0, {{0.25f, 7}, {0.5f, 8}, {0.75f, 9}}), 0,
       L"1000001 T=CONLOAD DIR=LZ F=0.25,7,0.5,8,0.75,9 G=0"},
      {1000001, fourPoints, 2, L"1000001 T=UNILOAD DIR=GZ F=0,1,1.5,2,3,2.5,4.5,-3 G=B2"},
      {1000001, countBeyondFour, 0, L"1000001 T=UNILOAD DIR=GZ F=0,1,1.5,2,3,2.5,4.5,-3 G=0"},
      {1000001, widestRoom, 0, L"1000001 T=CONLOAD DIR=LZ F=0.5,-2 G=R2147483647"},
  };
  for (const Case& c : cases) {
    // The text starts out filled, so a formatter that appended to it instead of replacing it would
    // fail the comparison.
    CString text(L"old");
    FormatMemberLoadRecord(c.element, c.load, text, c.beamGroup);
    EXPECT_EQ(text, CString(c.record)) << c.record;
  }
}

TEST_F(FeaRecordsTest, ANodalLoadGivesItsSixComponentsAndAPanelLoadNothing) {
  CPLoadJD nodal;
  nodal.components = {1.5f, 0.0f, -20.0f, 0.0f, 0.25f, 0.0f};
  CString text(L"old");
  FormatMemberLoadRecord(1000003, nodal, text, 0);
  EXPECT_EQ(text, CString(L"1000003 F=1.5,0,-20,0,0.25,0 G=0"));
  // The text still holds the nodal record here; a load kind without a record has to clear it, not
  // leave it as it was.
  FormatMemberLoadRecord(1000003, CPLoadPn(), text, 0);
  EXPECT_EQ(text, CString(L""));
}

// The records as whole lines, as the load sections write them one after the other: each record
// with CR LF after it, whatever its count of points, and an empty line for a load without a record.
TEST_F(FeaRecordsTest, MemberLoadLinesFollowEachOtherEachEndedByCrLf) {
  CPLoadLn withRoom = LineLoad(3, 2, 0, {{0.0f, -12.5f}, {6.0f, -12.5f}});
  withRoom.sourceRoom = 8;
  CPLoadJD nodal;
  nodal.components = {1.5f, 0.0f, -20.0f, 0.0f, 0.25f, 0.0f};
  const CPLoadPn panel;
  struct Case {
    int element;
    const CPLoad* load;
    int beamGroup;
  };
  const CPLoadLn none = LineLoad(2, 1, 0, {}), one = LineLoad(4, 3, 0, {{1, 2}});
  const CPLoadLn three = LineLoad(1, 3, 0, {{0.25f, 7}, {0.5f, 8}, {0.75f, 9}});
  const CPLoadLn four = LineLoad(3, 2, 0, {{0, 1}, {1.5f, 2}, {3, 2.5f}, {4.5f, -3}});
  // The one-point load comes a second time after the panel load, which shows that neither the
  // longer records nor the empty one leave anything behind for the next line.
  const Case cases[] = {{1000001, &none, 0},  {1000001, &one, 0},  {4000001, &withRoom, 3}, {1000001, &three, 0},
                        {1000001, &four, 2},  {1000003, &nodal, 0}, {1000003, &panel, 0},   {1000001, &one, 0}};
  // One sink takes all the lines, so the comparison covers the order and the line ends between
  // records as well as their text.
  kvq::output::StringSink lines;
  for (const Case& c : cases) AppendMemberLoadLine(lines, c.element, *c.load, c.beamGroup, 4);
  EXPECT_EQ(lines.text,
            "1000001 T=CONMENT DIR=LX F= G=0\r\n"
            "1000001 T=UNIMENT DIR=LZ F=1,2 G=0\r\n"
            "4000001 T=UNILOAD DIR=GZ F=0,-12.5,6,-12.5 G=R8\r\n"
            "1000001 T=CONLOAD DIR=LZ F=0.25,7,0.5,8,0.75,9 G=0\r\n"
            "1000001 T=UNILOAD DIR=GZ F=0,1,1.5,2,3,2.5,4.5,-3 G=B2\r\n"
            "1000003 F=1.5,0,-20,0,0.25,0 G=0\r\n"
            "\r\n"
            "1000001 T=UNIMENT DIR=LZ F=1,2 G=0\r\n");
}

// The first value of a natural floor is the number of its standard floor counted from 1, so all
// four floors use standardFloors[0]. Heights are in mm and elevations in m: 3000 against steps of
// 3.0.
kvqhost::BuildingModel FourFloors() {
  kvqhost::BuildingModel model;
  model.standardFloors.resize(1);
  model.standardFloors[0].height = 3000;
  model.naturalFloors = {{1, 3000, 0.0}, {1, 3000, 3.0}, {1, 3000, 6.0}, {1, 3000, 9.0}};
  return model;
}

class UpperFloorsTest : public kvqtest::FeaTest {
 protected:
  UpperFloorsTest() : FeaTest(FourFloors()) {}
};

// The depth counts the starting floor itself: depth 3 from floor 1 gives 1, 2 and 3, and depth 0
// gives nothing. The top of the building ends the climb early, so depth 9 from floor 2 stops at 4.
TEST_F(UpperFloorsTest, UpperFloorsAreCollectedWithinTheDepth) {
  struct Case {
    int depth, floor;
    std::set<int> floors;
  } cases[] = {{0, 1, {}}, {1, 2, {2}}, {3, 1, {1, 2, 3}}, {9, 2, {2, 3, 4}}};
  for (const Case& c : cases) {
    // A new collector for each case, because the floors gathered stay in its set.
    kvq::output::UpperFloorCollector collector{c.depth, {}};
    collector.CollectUpperFloors(c.floor, 0);
    EXPECT_EQ(collector.floors, c.floors) << c.depth;
  }
}

}  // namespace
