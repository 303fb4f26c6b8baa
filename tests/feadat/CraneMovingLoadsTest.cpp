// The crane sections, with moving loads turned into cranes by default, and the moving-load sections
// when the design-control key keeps them apart.
#include "FeaTestSupport.h"

#include "model/BeamElement.h"
#include "win/CodePage.h"

namespace {

using kvqtest::Crlf;

class CranesTest : public kvqtest::FeaTest {
 protected:
  CranesTest() {
    for (int id : {3000001, 3000002, 3000003, 3000004}) AddNode(id, static_cast<float>(id % 10) * 1000.0f);
    CPBeamEle& element = store.beamElements.FindOrInsert(3000101);
    element.id = 3000101;
    element.nodeI = 3000001;
    element.nodeJ = 3000002;
  }
  void KeepMovingLoadsApart() {
    kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n移动荷载与吊车荷载自动组合=0\r\n"));
  }
  // A crane record between two nodes, with distinct values in every place written.
  static CPLoadData::SCraneLoad Wheel(double nodeA, double nodeB) {
    CPLoadData::SCraneLoad record;
    auto& v = record.values;
    v[0] = 100;
    v[1] = 80;
    v[4] = 1500;
    v[5] = 2500;
    v[6] = 12;
    v[8] = 900;
    v[9] = 1100;
    v[13] = 4;
    v[14] = nodeA;
    v[15] = nodeB;
    v[17] = 0.9;
    v[18] = 0.7;
    return record;
  }
  void AddCrane(int id, std::vector<CPLoadData::SCraneLoad> records) {
    store.loads.craneLoads[id] = std::make_shared<std::vector<CPLoadData::SCraneLoad>>(std::move(records));
  }
  // A lane of points (code, x, y, position) with m1 … m4 = 1, 2, 3, 4.
  void AddMovingLoad(int lane, int floor, std::vector<std::array<double, 4>> points) {
    kvq::model::MovingLoadRecord& record = store.movingLoads[lane];
    record.number = lane;
    record.floor = floor;
    record.points = std::move(points);
    record.definition = {1.0f, 2.0f, 3.0f, 4.0f};
  }
};

TEST_F(CranesTest, CranesWriteTheirTracksAndLoads) {
  AddCrane(3000001, {Wheel(3000001, 3000002), Wheel(3000003, 3000004)});
  handoff.mergedNodes[3000009] = 3000008;
  handoff.mergedNodes[3000008] = 3000003;  // merged twice: the crane follows both
  AddCrane(3000002, {Wheel(3000009, 3000077)});
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaCraneLoads),
            Crlf("\n*CRANE_CTRL\nCM=max(B: *)@*;max(C:*)@*\n\n*CRANE_TRACK\n"
                 "3000001 NA=3000001,3000003 NB=3000002,3000004\n3000002 NA=3000003 NB=3000077\n"
                 "\n*CRANE_LOAD\n"
                 "1 TN=3000001 N=3000001,3000002 E=1.5,2.5 H=0.9,1.1 C=0.9,0.7 F=100,80,12,4\n"
                 "2 TN=3000001 N=3000003,3000004 E=1.5,2.5 H=0.9,1.1 C=0.9,0.7 F=100,80,12,4\n"
                 "3 TN=3000002 N=3000003,0 E=1.5,2.5 H=0.9,1.1 C=0.9,0.7 F=100,80,12,4\n"));
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaMovingLoads), "");
}

TEST_F(CranesTest, APlaneSubModelFillsAMissingRailFromTheOther) {
  store.subModelKind = 1;
  AddCrane(3000001, {Wheel(3000001, 3000077), Wheel(3000002, 3000078)});
  AddCrane(3000002, {Wheel(3000066, 3000077)});  // no node at all: no track and no load
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaCraneLoads),
            Crlf("\n*CRANE_CTRL\nCM=max(B: *)@*;max(C:*)@*\n\n*CRANE_TRACK\n"
                 "3000001 NA=3000001,3000002 NB=3000001,3000002\n\n*CRANE_LOAD\n"
                 "1 TN=3000001 N=3000001,3000001 E=1.5,2.5 H=0.9,1.1 C=0.9,0.7 F=100,80,12,4\n"
                 "2 TN=3000001 N=3000002,3000002 E=1.5,2.5 H=0.9,1.1 C=0.9,0.7 F=100,80,12,4\n"));
}

TEST_F(CranesTest, AMovingLoadBecomesTheNextCraneOfItsFloor) {
  AddCrane(3000001, {});
  AddCrane(3000002, {});
  // Element ends at positions near 0 and 1 only; a node by its negative code; an element that is
  // gone is reported.
  AddMovingLoad(1, 3,
                {{3000101, 0, 0, 0.05},
                 {3000101, 0, 0, 0.5},
                 {3000101, 0, 0, 0.95},
                 {3000101, 0, 0, 0.1},
                 {-3000004, 0, 0, 0},
                 {3000999, 1500, 2500, 0},
                 {0, 0, 0, 0}});
  AddMovingLoad(2, 5, {{-3000003, 0, 0, 0}});
  kvqtest::LogRecorder log;
  const std::string loads = "E=0,0 H=0,0 C=0.95,0.85 F=3,4,0,2\n";
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaCraneLoads),
            Crlf("\n*CRANE_CTRL\nCM=max(B: *)@*;max(C:*)@*\n\n*CRANE_TRACK\n3000001 NA= NB=\n3000002 NA= NB=\n"
                 "3000003 NA=3000001,3000002,3000004 NB=3000001,3000002,3000004\n"
                 "5000001 NA=3000003 NB=3000003\n\n*CRANE_LOAD\n"
                 "1 TN=3000003 N=3000001,3000001 " +
                 loads + "2 TN=3000003 N=3000002,3000002 " + loads + "3 TN=3000003 N=3000004,3000004 " + loads +
                 "4 TN=5000001 N=3000003,3000003 " + loads));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], L"坐标(1500,2500)位置移动荷载丢失");
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaMovingLoads), "");
  // The key was written back with its default.
  EXPECT_NE(kvqtest::ReadBytes(project / "dsnctrl.ini").find(kvq::WideToAnsi(L"移动荷载与吊车荷载自动组合=1")),
            std::string::npos);
}

TEST_F(CranesTest, KeptApartMovingLoadsWriteTheirLanes) {
  KeepMovingLoadsApart();
  AddMovingLoad(4, 3, {{3000101, 0, 0, 0.256}, {3000999, 0, 0, 0}, {-3000004, 0, 0, 0}, {-3000077, 0, 0, 0}});
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaCraneLoads), "");
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaMovingLoads),
            Crlf("\n*MOVING_CTRL ERR=0.001,0.00001 C=0.95\n*MOVING_LANE LN=4 W=0\n1\tT=2 N=3000101 POS=0.26\n"
                 "3\tT=1 N=3000004\n*MOVING_LOAD LN=4\n1\tN=1,2 F=1,0,2\n2\tN=2,3 F=1,0,2\n3\tN=3,4 F=1,0,2\n"));
}

}  // namespace
