// Transfer and coupling beams set along a beam line: the picked segment and the other segments of
// its span change together, each once a pick.
#include "SpecViewFixture.h"
#include "ThreeSegmentLine.h"
#include "building/PlanEntities.h"
#include "specdef/commands/MemberRoutines.h"

using namespace SpecialDefine;

namespace beamlinetest {

constexpr int kLineBeamKind = 12;

using specdeftest::ThreeSegmentLine;

class BeamLines : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = ThreeSegmentLine();
    Open(plan.document);
    RedrawSpecView();
  }
  void Run(void (*command)(), const std::vector<std::vector<int>>& picks) {
    std::wstring script;
    for (const std::vector<int>& pick : picks) {
      script += L"pick";
      for (int n : pick) script += L" " + std::to_wstring(DrawnMemberEntity(kLineBeamKind, Segment(n)));
      script += L"\n";
    }
    Answer(script + L"pick end\n");
    command();
  }
  int Segment(int n) const { return plan.Id("beams", n); }
  SBeam Read(int n) const {
    SBeam record;
    GetSBeam(Segment(n), record);
    return record;
  }
  std::vector<std::int32_t> TransferTypes() const {
    return {Read(1).transferBeam, Read(2).transferBeam, Read(3).transferBeam};
  }
  void StoreTransferTypes(std::vector<std::int32_t> types) {
    for (int n = 1; n <= 3; ++n) {
      SBeam record;
      record.transferBeam = types[static_cast<std::size_t>(n - 1)];
      PutSBeam(Segment(n), record);
    }
  }
  specdeftest::PlanBuilder plan;
};

TEST_F(BeamLines, TheMiddleSegmentTakesTheWholeLineOnAndOff) {
  Run(OnCmdSPECBEAM_ZH, {{2}});
  EXPECT_EQ(TransferTypes(), (std::vector<std::int32_t>{1, 1, 1}));
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Labels(Segment(n)).size(), 1u) << n;
  Run(OnCmdSPECBEAM_ZH, {{2}});
  EXPECT_EQ(TransferTypes(), (std::vector<std::int32_t>{3, 3, 3}));
}

TEST_F(BeamLines, ASegmentThatDiffersFromThePickedOneGetsTheRuleToo) {
  StoreTransferTypes({0, 1, 0});
  Run(OnCmdSPECBEAM_ZH, {{2}});
  EXPECT_EQ(TransferTypes(), (std::vector<std::int32_t>{1, 3, 1}));
  StoreTransferTypes({3, 3, 1});
  Run(OnCmdSPECBEAM_ZH, {{1}});
  EXPECT_EQ(TransferTypes(), (std::vector<std::int32_t>{1, 1, 1})) << "the one already 1 is rewritten, not toggled";
}

TEST_F(BeamLines, AWindowOverTwoSegmentsChangesEachOnce) {
  Run(OnCmdSPECBEAM_ZH, {{2, 3, 2}});
  EXPECT_EQ(TransferTypes(), (std::vector<std::int32_t>{1, 1, 1}));
  Run(OnCmdSPECBEAM_NWAZH, {{3}, {3}});
  EXPECT_EQ(TransferTypes(), (std::vector<std::int32_t>{3, 3, 3})) << "two picks: on, then off again";
}

TEST_F(BeamLines, ANewTransferBeamIsNoCouplingBeamAndLosesItsDefaultStiffness) {
  SBeam coupling;
  coupling.couplingBeam = 1;
  coupling.stiffnessFactor = -0.6f;
  PutSBeam(Segment(1), coupling);
  Run(OnCmdSPECBEAM_NWAZH, {{1}});
  const SBeam beam = Read(1);
  EXPECT_EQ(beam.transferBeam, 2);
  EXPECT_EQ(beam.couplingBeam, 0);
  EXPECT_EQ(beam.stiffnessFactor, -1.0f);
  SBeam stated;
  stated.stiffnessFactor = 0.8f;
  PutSBeam(Segment(3), stated);
  Run(OnCmdSPECBEAM_ZH, {{3}});
  EXPECT_EQ(Read(3).stiffnessFactor, 0.8f) << "the engineer's factor stays";
}

TEST_F(BeamLines, CouplingBeamsAreSwitchedAlongTheLineOnlyWhereTheyDiffer) {
  SBeam already;
  ASSERT_EQ(already.couplingBeam, -2);
  already.couplingBeam = 1;
  PutSBeam(Segment(3), already);
  Run(OnCmdSPECBEAM_LL, {{1}});
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Read(n).couplingBeam, 1) << n;
  Run(OnCmdSPECBEAM_LL, {{2}});
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Read(n).couplingBeam, 2) << n;
}

TEST_F(BeamLines, AFloorThatNoNaturalFloorUsesChangesNothing) {
  specdeftest::PlanBuilder unused = ThreeSegmentLine(2);
  unused.Beam(unused.Grid(unused.Joint(0, 0, 2), unused.Joint(6000, 0, 2), 2), 2);
  unused.document["naturalFloors"].erase(1);
  Open(unused.document);
  Get()->ReadFlr(2);
  hoxEntityId piece = 0;
  GraphicFunc::AddLine2d(0, 0, 6000, 0, &piece);
  const int beam = unused.Id("beams", 1, 2);
  kvqhost::plan::TagMember(piece, kLineBeamKind, beam);
  Answer(L"pick " + std::to_wstring(piece) + L"\npick end\n");
  TransferBeamSet(1);
  EXPECT_TRUE(specdeftest::Stored(beam, L"SpBeam").empty());
}

}  // namespace beamlinetest
