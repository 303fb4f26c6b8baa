// The analysis control sections: live-load patterns, civil air defence, P-Delta and imperfection,
// construction stages, time history and storey stiffness.
#include "FeaTestSupport.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "tower/Tower.h"

namespace {

using kvqtest::Crlf;

// Natural floors of 3 m on standard floors 1 … n; floor k's air-defence value from the list.
kvqhost::BuildingModel FloorsWithAirDefence(const std::vector<double>& airDefence) {
  // Each natural floor gets a standard floor of its own with the same id, because the air-defence
  // value sits on the standard floor and has to differ from floor to floor. Heights are in
  // millimetres while the natural floor's last value is its level in metres: for k = 2 the entry
  // is floor 3, 3000 high, starting at 6.0.
  kvqhost::BuildingModel model;
  for (std::size_t k = 0; k < airDefence.size(); ++k) {
    kvqhost::StandardFloor floor;
    floor.hostId = static_cast<int>(k + 1);
    floor.height = 3000;
    floor.airDefenceLoad = airDefence[k];
    model.standardFloors.push_back(floor);
    model.naturalFloors.push_back({static_cast<int>(k + 1), 3000, 3.0 * static_cast<double>(k)});
  }
  return model;
}

// Reads the host model in the constructor, before a test adds members to the store. The default
// model has five floors without air-defence load, and floorCount is set to the same five; tests
// that need a shorter building lower floorCount themselves.
class ControlsTest : public kvqtest::FeaTest {
 protected:
  explicit ControlsTest(kvqhost::BuildingModel model = FloorsWithAirDefence({0, 0, 0, 0, 0}))
      : FeaTest(std::move(model)) {
    Get()->ReadModel();
    store.floorCount = 5;
  }
  // Works for any member table of the store. The whole entry is overwritten, so a second call with
  // the same id resets what a test had set on that member, and forces or loads must be set
  // afterwards through Find.
  template <class Member>
  void AddMember(kvq::model::ObjectTable<Member>& table, int id, int floor, int stage) {
    Member member;
    member.id = id;
    member.floor = floor;
    member.constructionStage = stage;
    table.FindOrInsert(id) = member;
  }
};

// The range runs from floor 1 to the smaller of parameter 403 and the floor count: 1 gives NR=1,
// while 9 is cut to the five floors and gives NR=1,5. With no floors the section disappears even
// though 403 is still 9.
TEST_F(ControlsTest, TheLivePatternCoversTheFloorsUpToParameter403) {
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaBeamLiveCtrl), "");  // parameter 403 is 0
  kvqSetPvel(403, 1);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaBeamLiveCtrl), Crlf("\n*BEAM_LIVE_CTRL\nNR=1 LC=2 CM=sum(R*,B*)@m+,m-\n"));
  kvqSetPvel(403, 9);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaBeamLiveCtrl), Crlf("\n*BEAM_LIVE_CTRL\nNR=1,5 LC=2 CM=sum(R*,B*)@m+,m-\n"));
  store.floorCount = 0;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaBeamLiveCtrl), "");
}

// Parameter 623 switches the section on and 106 gives the number of basement floors, here four of
// the five. The column on floor 1 sets the lowest floor of the list; a test that wants another
// start has to erase it first.
class AirDefenceTest : public ControlsTest {
 protected:
  AirDefenceTest() : ControlsTest(FloorsWithAirDefence({0, 12, 0, 8, 5})) {
    kvqSetPvel(623, 1);
    kvqSetPvel(106, 4);
    AddMember(store.columns, 1000001, 1, 0);
    AddMember(store.beams, 5, 0, 0);  // on the base: does not lower anything
  }
};

TEST_F(AirDefenceTest, TheBasementFloorsFromTheLowestUpToTheHighestLoadedOneAreListed) {
  // Floor 5 has a value but is no basement floor; floors 1 and 3 fill the gaps.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaAirDefenceCtrl), Crlf("\n*AIRDEF_CTRL\nN=1,2,3,4 LC=7 CM=max(*)@F1+\n"));
  // The list is now limited to floor 1, whose value is 0, so no loaded floor remains to end the
  // range and nothing is written, not even the header.
  kvqSetPvel(106, 1);  // only floor 1 is a basement floor, and it has no value
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaAirDefenceCtrl), "");
  kvqSetPvel(106, 4);
  kvqSetPvel(623, 0);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaAirDefenceCtrl), "");
}

// With the column gone, the wall on floor 3 is the lowest member above the base, so the list
// starts at 3 and ends at floor 4, the highest loaded basement floor. The beam on floor 0 is still
// in the store and must not pull the start down.
TEST_F(AirDefenceTest, MembersOnHigherFloorsOnlyRaiseTheLowestFloor) {
  store.columns.Erase(1000001);
  AddMember(store.walls, 3000001, 3, 0);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaAirDefenceCtrl), Crlf("\n*AIRDEF_CTRL\nN=3,4 LC=7 CM=max(*)@F1+\n"));
}

// Parameter 681 becomes MAXI and 682 ERR, while 652 and 653 become the factors of cases 1 and 2.
// The first check runs with no members, which shows that the header and the case lines do not
// depend on any force being present.
TEST_F(ControlsTest, PDeltaWritesTheMemberForcesNegatedThenTheTwoCaseFactors) {
  kvqSetPvel(608, 1);
  kvqSetPvel(681, 20);
  kvqSetPvel(682, 0.01f);
  kvqSetPvel(652, 1.2f);
  kvqSetPvel(653, 1.4f);
  const std::string cases = "1 T=LC C=1.2\n2 T=LC C=1.4\n";
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPDeltaCtrl), Crlf("\n*PDEL_CTRL C=1.0 MAXI=20 ERR=0.01\n" + cases));

  AddMember(store.columns, 1000001, 1, 0);
  store.columns.Find(1000001)->pDeltaForce = 350.5f;
  AddMember(store.columns, 1000002, 1, 0);
  store.columns.Find(1000002)->pDeltaForce = 0.0005f;  // below the threshold
  // Forces belong to the column but are written per element. Elements 1000011 and 1000012 share
  // column 1000001 and both get -350.5; element 1000013 hangs on the column below the threshold
  // and gets no line.
  for (int id : {1000011, 1000012, 1000013}) {
    CPBarEle element;
    element.id = id;
    element.member = store.columns.Find(id == 1000013 ? 1000002 : 1000001);
    store.AddColumnEle(element);
  }
  AddMember(store.walls, 1000005, 1, 0);
  // A wall carries a list of forces. The zero in it keeps its place and is written as -0, so that
  // 80 stays the second value.
  store.walls.Find(1000005)->pDeltaForces = {0.0f, 80.0f};
  AddMember(store.walls, 1000006, 1, 0);
  store.walls.Find(1000006)->pDeltaForces = {90.0f, 90.0f};  // no part block: nothing to carry it
  // Walls are written under their part number, hence the 7 instead of 1000005 in the expected
  // line. Wall 1000006 gets no entry in the map.
  numbering.PartNumberMap[1000005] = 7;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPDeltaCtrl),
            Crlf("\n*PDEL_CTRL C=1.0 MAXI=20 ERR=0.01\n1000011 T=COLUMN F=-350.5\n1000012 T=COLUMN F=-350.5\n"
                 "7 T=WALL F=-0,-80\n" +
                 cases));
}

// Parameter 608 is not set here, so no *PDEL_CTRL header comes first and the text begins directly
// with the imperfection line. Parameter 666 is divided by 1000 on the way out: 25 becomes
// MAXD=0.025.
TEST_F(ControlsTest, TheImperfectionLineFollowsWithoutAnEmptyLine) {
  kvqSetPvel(664, 1);
  kvqSetPvel(679, 67901);
  kvqSetPvel(666, 25.0f);
  const std::pair<int, std::string> directions[] = {
      {66801, "1,0,0"}, {66802, "0,1,0"}, {66803, "0,0,1"}, {66804, "1,1,1"}, {66805, ""}};
  // Code 66805 matches none of the four directions; the line is still written, with nothing after
  // MAXDIR=.
  for (const auto& [code, text] : directions) {
    kvqSetPvel(668, code);
    EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPDeltaCtrl),
              Crlf("*IMPERFECTION T=BUCKLING MODE=1 MAXD=0.025 MAXDIR=" + text + "\n"))
        << code;
  }
  // Only the choice in parameter 679 changes here, and that alone removes the line.
  kvqSetPvel(679, 67902);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPDeltaCtrl), "");
}

TEST_F(ControlsTest, FloorStagesActivateTheBaseWithTheFirstStage) {
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStages), "");  // parameter 601 names no stage kind
  kvqSetPvel(601, 60105);
  // The first entry is the count, followed by one stage per floor from floor 1: floors 1 and 2 in
  // stage 1, floors 3 and 4 in stage 2, floor 5 in stage 3. With floorCount at 4, stage 3 has no
  // floor left and is not written.
  kvqSetPvelTable(602, std::vector<std::int32_t>{5, 1, 1, 2, 2, 3});
  store.floorCount = 4;  // the fifth entry is beyond the model
  AddMember(store.beams, 1000001, 1, 1);
  AddMember(store.walls, 3000001, 3, 2);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStages),
            Crlf("\n*STAGE_CTRL\nT=3 CM=max(*)\n\n*STAGE P=0\n1 D=0 AE=0,1,2\n2 D=0 AE=3,4\n"));
  // With an empty floor table and kind 60103 the stages come from the members themselves: the
  // beam's 1 and the wall's 2. AE then names groups such as C1 instead of floor numbers, and T and
  // P change with the kind.
  kvqSetPvelTable(602, std::vector<std::int32_t>{});
  kvqSetPvel(601, 60103);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStages),
            Crlf("\n*STAGE_CTRL\nT=1 CM=max(*)\n\n*STAGE P=1\n1 D=0 AE=C1\n2 D=0 AE=C2\n"));
}

// A member's own stage goes before that of its floor: the beam on floor 2 opens stage 3 although
// the table puts its floor in stage 1. Stage 2 is missing from the result because no member stands
// on floor 3, and the column on floor 0 does not open a stage 9.
TEST_F(ControlsTest, MemberStagesActivateTheirGroups) {
  kvqSetPvel(601, 60103);
  kvqSetPvelTable(602, std::vector<std::int32_t>{3, 1, 1, 2});
  AddMember(store.columns, 1000001, 1, 1);
  AddMember(store.beams, 2000001, 2, 3);  // floor 2 is in stage 1
  AddMember(store.columns, 7, 0, 9);      // on the base: no stage of its own
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStages),
            Crlf("\n*STAGE_CTRL\nT=1 CM=max(*)\n\n*STAGE P=1\n1 D=0 AE=C1\n3 D=0 AE=C3\n"));
}

TEST_F(ControlsTest, TimeHistoryPeaksComeFromTheListOrTheCommonValue) {
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaHistory), "");
  kvqSetPvel(112, 1);
  kvqSetPvel(1408, 0.02f);
  kvqSetPvel(1409, 20.0f);
  kvqSetPvel(1416, 3);
  kvqSetPvel(1406, 1.0f);
  kvqSetPvel(1407, 0.85f);
  // This table also starts with its count. The two listed peaks fill the first two places of D and
  // the third is padded with 0, giving 0.35,0.5,0.
  kvqSetPvelTable(1415, std::vector<float>{2, 0.35f, 0.5f});
  // Function 12 in both directions, function 7 in the first only; a count beyond the list.
  kvqSetPvelTable(1414, std::vector<std::int32_t>{3, (1 << 29) | (1 << 28) | 12, (1 << 29) | 7});
  // The header is the same for both ways of giving the peaks; only the D line between it and the
  // functions differs.
  const std::string head = "\n*HISTORY_CTRL\nSTEP=0.02,20 N=3 OUT=0,0,0 E=0,0 A=1,0.85,0 SPECT=0,0,0 &\n";
  // Functions are renumbered by their position in the list, and CURV refers to that position:
  // function 12 becomes 1 and function 7 becomes 2. Bit 29 sets the first place of T and bit 28
  // the second, so 12 gets 1,1,0 and 7 gets 1,0,0.
  const std::string functions =
      "*HISTORY_FUNC\n1\tS=12\n2\tS=7\n*HISTORY_LDCASE\nCURV=1\tLT=0 T=1,1,0 C=0,0,0\nCURV=2\tLT=0 T=1,0,0 C=0,0,0\n";
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaHistory), Crlf(head + "\tD=0.35,0.5,0\n" + functions));
  // This choice puts the common value of 1411 in all three places of D and leaves the list in 1415
  // unused, though it is still set.
  kvqSetPvel(1410, 141001);
  kvqSetPvel(1411, 0.35f);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaHistory), Crlf(head + "\tD=0.35,0.35,0.35\n" + functions));
}

// Supplies the tower table the writer walks. It is sized for five floors before any call of
// Storey, which indexes it directly; 105 is the embedding floor and 106 the number of basement
// floors.
class StoreyStiffnessTest : public ControlsTest {
 protected:
  StoreyStiffnessTest() {
    GetTowerData()->m_vFlrTow.resize(5);
    kvqSetPvel(105, 3);
    kvqSetPvel(106, 2);
  }
  // Fills one storey of one tower and links it to the storey below in the same tower; floor 1 has
  // no link, which ends the walk down. Calling it again for the same floor and tower replaces the
  // height, as one test does.
  void Storey(int floor, int tower, int height, int number) {
    StructureTowerInfo::STow& record = GetTowerData()->m_vFlrTow[static_cast<std::size_t>(floor - 1)][tower];
    record.nFlr = floor;
    record.nTow = tower;
    record.nTowH = height;
    if (floor > 1) record.vDownTow = {{floor - 1, tower}};
    numbering.StoreyNumberMap[{floor, tower}] = number;
  }
};

// The upper group is floor 3 alone, 4500 high. The lower group starts at floor 2 with 3600; adding
// floor 1 would make 7200, past the limit of 4600, so it stays at one storey. LA lists the numbers
// from StoreyNumberMap, not floors.
TEST_F(StoreyStiffnessTest, TheLowerGroupStopsBeforeItOutgrowsTheUpperOne) {
  Storey(1, 1, 3600, 1);
  Storey(2, 1, 3600, 2);
  Storey(3, 1, 4500, 3);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStoryStiff),
            Crlf("\n*STORY_STIFF Auto=1\n1\tL=3 TWR=1 T=-1 LA=3 H=4.5 M=0\n3\tL=3 TWR=1 T=1 LA=2 H=3.6 M=0\n"));
  // Together these two settings turn Auto from 1 to 0 and M from 0 to 2; the choice of storeys is
  // not affected.
  kvqSetPvel(648, 64802);
  options.elasticSlabs = true;
  Storey(2, 1, 2000, 2);  // 2000 + 3600 ≥ 4600 still stops at floor 1
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStoryStiff),
            Crlf("\n*STORY_STIFF Auto=0\n1\tL=3 TWR=1 T=-1 LA=3 H=4.5 M=2\n3\tL=3 TWR=1 T=1 LA=2 H=2 M=2\n"));
}

// Each tower takes three numbers but writes only the first and third: 1 and 3, then 4 and 6.
// Storey numbers alternate between the towers, so floors 4 and 3 of tower 1 are 7 and 5. Floor 3
// belongs to both groups.
TEST_F(StoreyStiffnessTest, TwoTowersAreNumberedInThrees) {
  kvqSetPvel(105, 4);
  kvqSetPvel(106, 2);
  for (int tower : {1, 2}) {
    Storey(1, tower, 3000, tower);
    Storey(2, tower, 3000, 2 + tower);
    Storey(3, tower, 3000, 4 + tower);
    Storey(4, tower, 3000, 6 + tower);
  }
  // Upper: floors 4 and 3 (6 m); the lower group starts below the embedding floor: floors 3 and 2
  // (6 m < 6.1 m).
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStoryStiff),
            Crlf("\n*STORY_STIFF Auto=1\n"
                 "1\tL=4 TWR=1 T=-1 LA=7,5 H=6 M=0\n3\tL=4 TWR=1 T=1 LA=5,3 H=6 M=0\n"
                 "4\tL=4 TWR=2 T=-1 LA=8,6 H=6 M=0\n6\tL=4 TWR=2 T=1 LA=6,4 H=6 M=0\n"));
}

// Floor 3 has a valid storey, so the missing section is due to the parameters alone. Parameter 105
// must be greater than 106: both 0 and 2, which equals the basement count, give nothing.
TEST_F(StoreyStiffnessTest, NoSectionWithoutAnEmbeddingFloorAboveTheBasement) {
  Storey(3, 1, 4500, 3);
  kvqSetPvel(105, 0);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStoryStiff), "");
  kvqSetPvel(105, 2);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaStoryStiff), "");
}

}  // namespace
