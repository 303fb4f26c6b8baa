// The change objects of the definition commands applied to one picked entity: which entities they
// take, how typed values reach the record's fields, and when the record is written and redrawn.
#include "SpecViewFixture.h"

#include <cstdint>
#include <limits>

using namespace SpecialDefine;
using specdeftest::Stored;

namespace {

// Calls Apply on the change objects directly, with no command or script in between. Each test
// builds the extended data a picked entity would carry, passes it with a map of typed values and
// reads the beam's stored record back. The kind and host id in that data decide whether a change
// takes the entity and which record it loads; the value names decide which fields it sets. The
// redraw callback runs for an entity that was taken, even when nothing was written.
class SetPropApply : public SpecViewTest {
 protected:
  void SetUp() override {
    specdeftest::PlanBuilder plan;
    plan.Beam(plan.Grid(plan.Joint(0, 0), plan.Joint(6000, 0)));
    Open(plan.document);
    beam = plan.Id("beams", 1);
  }
  // What a picked entity's extended data holds: "QOTAR" (kind, host id).
  static hoxXDataDict Picked(int kind, int hostId) {
    hoxXDataDict data;
    // The order matters: the kind comes first and the host id second.
    data.SetXDataset(kQotarSet, hoxXDataArray{kind, hostId});
    return data;
  }
  // A redraw that counts its calls and keeps the record it was given.
  template <class S>
  SpecRedraw<S> Counting(int& calls, S* last = nullptr) {
    // The counter and the copy are held by reference and pointer, so both must outlive the change
    // object that keeps this callback.
    return [this, &calls, last](S& record, int hostId) {
      EXPECT_EQ(hostId, beam);
      ++calls;
      // Copies the record, since the reference is the caller's and may not last beyond the call.
      if (last) *last = record;
    };
  }
  std::int32_t beam = 0;
};

TEST_F(SetPropApply, AWholeNumberFieldTakesTypedValuesTruncatedTowardZero) {
  struct Case {
    COleVariant typed;
    std::int32_t stored;
  };
  const Case cases[] = {
      {COleVariant(2.7f), 2},
      {COleVariant(-2.7f), -2},
      {COleVariant(-9999.0f), -9999},
      {COleVariant(7), 7},
      // Beyond the field's range the nearest end is kept rather than an undefined conversion.
      {COleVariant(3.0e9f), std::numeric_limits<std::int32_t>::max()},
      {COleVariant(-3.0e9f), std::numeric_limits<std::int32_t>::min()},
  };
  // Conversion cuts toward zero, so -2.7 becomes -2 and not -3. -9999 is stored like any other
  // number here; reading it as a mark is left to setters. 3.0e9 lies above 2147483647 and ends
  // there.
  for (const Case& c : cases) {
    CSpecDefSetPropDoN<SCombBeam, std::int32_t, 12> change({{L"be", &SCombBeam::be}}, {});
    hoxXDataDict data = Picked(12, beam);
    PropValueMap values{{L"be", c.typed}};
    change.Apply(data, values);
    SCombBeam record;
    ASSERT_EQ(GetSCombBeam(beam, record), 1);
    EXPECT_EQ(record.be, c.stored) << c.typed.AsText().str();
  }
}

TEST_F(SetPropApply, AFloatFieldTakesAWholeNumberAsItsValueAndAFloatBitForBit) {
  CSpecDefSetPropDoN<SBeam, float, 12> change(
      {{L"k", &SBeam::stiffnessFactor}, {L"t", &SBeam::torsionReduction}, {L"k", &SBeam::importanceFactor}}, {});
  hoxXDataDict data = Picked(12, beam);
  PropValueMap values{{L"k", COleVariant(7)}, {L"t", COleVariant(0.1f)}};
  // Exact comparisons follow on purpose: 0.1f has to arrive without a change in its last bit, and
  // the integer 7 as 7.0f rather than as its bit pattern.
  change.Apply(data, values);
  SBeam record;
  GetSBeam(beam, record);
  EXPECT_EQ(record.stiffnessFactor, 7.0f);
  EXPECT_EQ(record.torsionReduction, 0.1f);
  EXPECT_EQ(record.importanceFactor, 7.0f) << "two entries of one name both take its value";
}

TEST_F(SetPropApply, WithoutAMatchingValueTheMemberIsReadAndRedrawnButNotWritten) {
  int redraws = 0;
  CSpecDefSetPropDoN<SBeam, float, 12> change({{L"k", &SBeam::stiffnessFactor}}, Counting<SBeam>(redraws));
  hoxXDataDict data = Picked(12, beam);
  // No entry bears this name, so no field changes and the write is skipped, though the redraw
  // still runs.
  PropValueMap values{{L"other", COleVariant(2.0f)}};
  change.Apply(data, values);
  PropValueMap text{{L"k", COleVariant(L"2")}};  // a value of no number type changes nothing
  change.Apply(data, text);
  EXPECT_EQ(redraws, 2);
  // An empty array shows that no record was written; reading one back could not tell that from
  // stored defaults.
  EXPECT_TRUE(Stored(beam, L"SpBeam").empty());
}

TEST_F(SetPropApply, EntitiesOfAnotherKindOrWithoutQotarAreLeftAlone) {
  int redraws = 0;
  CSpecDefSetPropDo0<SBeam, 12> change([](SBeam& b) { b.shellModel = 1; }, Counting<SBeam>(redraws));
  PropValueMap none;
  // The right host id under the wrong kind, so the kind alone has to turn the entity away.
  hoxXDataDict column = Picked(11, beam);
  hoxXDataDict bare;
  hoxXDataDict shortSet;
  // A kind that matches but no host id after it: the length has to be checked before the second
  // element is read.
  shortSet.SetXDataset(kQotarSet, hoxXDataArray{12});
  for (hoxXDataDict* data : {&column, &bare, &shortSet}) change.Apply(*data, none);
  EXPECT_EQ(redraws, 0);
  EXPECT_TRUE(Stored(beam, L"SpBeam").empty());
}

TEST_F(SetPropApply, ABeamEntityServesTheBeamAndItsCompositeRecordEachWithItsOwnRecord) {
  int beamRedraws = 0, combRedraws = 0;
  SBeam drawnBeam;
  CSpecDefSetPropDo0<SBeam, 12> shell([](SBeam& b) { b.shellModel = 1; }, Counting<SBeam>(beamRedraws, &drawnBeam));
  CSpecDefSetPropDo0<SCombBeam, 12> studs([](SCombBeam& c) { c.stud1 = 2; }, Counting<SCombBeam>(combRedraws));
  // One entity serves both changes. Its kind 12 matches each of them, and the record type decides
  // which stored record is loaded and written.
  hoxXDataDict data = Picked(12, beam);
  PropValueMap none;
  shell.Apply(data, none);
  studs.Apply(data, none);
  SBeam stored;
  GetSBeam(beam, stored);
  SCombBeam comb;
  ASSERT_EQ(GetSCombBeam(beam, comb), 1);
  EXPECT_EQ(stored.shellModel, 1);
  EXPECT_EQ(drawnBeam.shellModel, 1) << "the redraw gets the changed record";
  EXPECT_EQ(comb.stud1, 2);
  // The composite record changed in its stud field alone; the width stays at 0.
  EXPECT_EQ(comb.be, 0);
  EXPECT_EQ(beamRedraws + combRedraws, 2);
}

TEST_F(SetPropApply, SettersGetTheTypedVariantUnchangedAndMayReadTheDefaultAsTheirOwnMark) {
  using Setter = void (*)(SBeam&, const COleVariant&);
  const Setter grade = [](SBeam& b, const COleVariant& v) {
    // The type is tested first because fltVal has a meaning only in a VT_R4 variant. -9999 then
    // becomes the setter's own mark -1, and other values are cut to a whole number.
    b.seismicGrade = v.vt == VT_R4 && v.fltVal == -9999.0f ? -1 : static_cast<std::int32_t>(v.AsDouble());
  };
  const Setter factor = [](SBeam& b, const COleVariant& v) {
    b.redistributionFactor = static_cast<float>(v.AsDouble());
  };
  CSpecDefSetPropDoNEx<SBeam, int, 12> change({{L"grade", grade}, {L"factor", factor}}, {});
  hoxXDataDict data = Picked(12, beam);
  PropValueMap values{{L"grade", COleVariant(-9999.0f)}, {L"factor", COleVariant(0.85f)}};
  change.Apply(data, values);
  SBeam record;
  GetSBeam(beam, record);
  EXPECT_EQ(record.seismicGrade, -1);
  EXPECT_FLOAT_EQ(record.redistributionFactor, 0.85f);
}

}  // namespace
