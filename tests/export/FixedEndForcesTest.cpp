// Fixed-end forces of member loads: hand-computed cases, and every closed form against the
// point-load formula integrated over the load.
#include "export/common/FixedEndForces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace {

using namespace kvq::exporter;
using LoadPoints = std::array<ExportMemberLoad::Point, 4>;

void ExpectForces(const FixedEndForces& got, const FixedEndForces& want, float tolerance, const std::string& label) {
  EXPECT_NEAR(got.vi, want.vi, tolerance) << label << " VI";
  EXPECT_NEAR(got.vj, want.vj, tolerance) << label << " VJ";
  EXPECT_NEAR(got.mi, want.mi, tolerance) << label << " MI";
  EXPECT_NEAR(got.mj, want.mj, tolerance) << label << " MJ";
}

FixedEndForces MemberLoad(float L, int count, LoadPoints points) {
  FixedEndForces result;
  EXPECT_EQ(MemberLoadFixedEndForces(L, count, points, result), FixedEndStatus::kComputed);
  return result;
}

TEST(FixedEndForces, HandComputedCases) {
  struct Case {
    const char* label;
    FixedEndForces got;
    FixedEndForces want;  // VI, VJ, MI, MJ
  };
  const Case cases[] = {
      {"uniform over the span, L 6, w -10", UniformLoadFixedEndForces(6, 0, 6, -10), {-30, -30, 30, 30}},
      // w c (3L² - c²) / (24 L) at both ends for a load centred on the span.
      {"uniform 4 long centred on L 8, w -3", UniformLoadFixedEndForces(8, 2, 4, -3), {-6, -6, 11, 11}},
      {"point at mid-span, L 8, P -12", PointLoadFixedEndForces(8, 4, 4, -12), {-6, -6, 12, 12}},
      // 20P/27, 7P/27, -4PL/27, -2PL/27.
      {"point at a third, L 9, P 27", PointLoadFixedEndForces(9, 3, 6, 27), {20, 7, -36, -18}},
      {"point at end I, L 5, P 7", PointLoadFixedEndForces(5, 0, 5, 7), {7, 0, 0, 0}},
      // 3wL/20, 7wL/20, -wL²/30, -wL²/20.
      {"triangle over the span, L 10, w -6", TriangleLoadFixedEndForces(10, 0, 10, -6), {-9, -21, 20, 30}},
      {"trapezoid q1 = q2 = -4 is the uniform load", TrapezoidLoadFixedEndForces(6, 0, 6, -4, -4), {-12, -12, 12, 12}},
      {"trapezoid (0, -6) is the triangle", TrapezoidLoadFixedEndForces(10, 0, 10, 0, -6), {-9, -21, 20, 30}},
      {"trapezoid (-6, 0) is the mirrored triangle", TrapezoidLoadFixedEndForces(10, 0, 10, -6, 0), {-21, -9, 30, 20}},
      // Uniform 5 (15, 15, -15, -15) plus the triangle 3 (2.7, 6.3, -3.6, -5.4): an upward load
      // stays upward.
      {"upward trapezoid (5, 8), L 6", TrapezoidLoadFixedEndForces(6, 0, 6, 5, 8), {17.7f, 21.3f, -18.6f, -20.4f}},
      {"downward trapezoid (-5, -8), L 6", TrapezoidLoadFixedEndForces(6, 0, 6, -5, -8), {-17.7f, -21.3f, 18.6f, 20.4f}},
      // Uniform -6 (-18, -18, 18, 18) plus the triangle 12 (10.8, 25.2, -14.4, -21.6).
      {"trapezoid changing sign (-6, 6), L 6", TrapezoidLoadFixedEndForces(6, 0, 6, -6, 6), {-7.2f, 7.2f, 3.6f, -3.6f}},
      {"two points at -0.25 and -0.75 of L 8", MemberLoad(8, 2, {{{-0.25f, -3}, {-0.75f, -3}}}), {-6, -6, 11, 11}},
      {"one point at -0.5 of L 8", MemberLoad(8, 1, {{{-0.5f, -12}}}), {-6, -6, 12, 12}},
      // Two uniform pieces 0-3 and 3-6 of -10 are the uniform load over the span.
      {"three points, one uniform load", MemberLoad(6, 3, {{{0, -10}, {3, -10}, {6, -10}}}), {-30, -30, 30, 30}},
  };
  for (const auto& c : cases) ExpectForces(c.got, c.want, 1e-4f, c.label);
}

TEST(FixedEndForces, MemberLoadsThatAreNotComputedLeaveTheCallersValues) {
  struct Case {
    const char* label;
    float length;
    int count;
    FixedEndStatus status;
  };
  const Case cases[] = {
      {"no points", 8, 0, FixedEndStatus::kNoPoints},
      {"five points", 8, 5, FixedEndStatus::kNoPoints},
      {"negative count", 8, -1, FixedEndStatus::kNoPoints},
      {"a member without length", 0, 2, FixedEndStatus::kNoSpan},
      {"a negative length", -8, 2, FixedEndStatus::kNoSpan},
      {"a length that is not a number", std::nanf(""), 2, FixedEndStatus::kNoSpan},
  };
  const LoadPoints given{{{-0.25f, -3}, {-0.75f, -3}, {-1, -3}, {-1, -3}}};
  const FixedEndForces preset{1, 2, 3, 4};
  for (const auto& c : cases) {
    LoadPoints points = given;
    FixedEndForces result = preset;
    EXPECT_EQ(MemberLoadFixedEndForces(c.length, c.count, points, result), c.status) << c.label;
    EXPECT_EQ(result, preset) << c.label;
    EXPECT_EQ(points, given) << c.label;
  }
}

TEST(FixedEndForces, FractionsOfTheLengthAreWrittenBackAsPositions) {
  LoadPoints points{{{-0.25f, -3}, {-0.75f, -3}, {-0.5f, 9}, {-0.5f, 9}}};
  FixedEndForces result;
  ASSERT_EQ(MemberLoadFixedEndForces(8, 2, points, result), FixedEndStatus::kComputed);
  EXPECT_EQ(points[0].position, 2);
  EXPECT_EQ(points[1].position, 6);
  // Points beyond the count are not the load's: they stay as they were.
  EXPECT_EQ(points[2].position, -0.5f);
  EXPECT_EQ(points[3].position, -0.5f);
}

TEST(FixedEndForces, DirectionComponents) {
  MemberAxes axes;
  axes.axis = {{{0, 1, 0}, {-1, 0, 0}, {0.6f, 0, 0.8f}}};
  struct Case {
    int mode;
    int direction;
    std::array<float, 3> want;
  };
  const Case cases[] = {
      {0, 0, {5, 0, 0}}, {0, 1, {0, 5, 0}},  {0, 2, {0, 0, 5}},  {1, 0, {0, 5, 0}},
      {1, 1, {-5, 0, 0}}, {1, 2, {3, 0, 4}}, {2, 2, {0, 0, 0}}, {-1, 0, {0, 0, 0}},
      {0, 3, {0, 0, 0}}, {1, 3, {0, 0, 0}}, {1, -1, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto got = axes.DirectionComponents(c.mode, c.direction, 5);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_FLOAT_EQ(got[i], c.want[i]) << "mode " << c.mode << " direction " << c.direction << " component " << i;
  }
}

// The reference: the point-load fixed-end forces, in double, summed over the load by Simpson's rule.
struct Reference {
  double vi = 0, vj = 0, mi = 0, mj = 0;
};

Reference IntegratePointLoads(double L, double from, double to, const std::function<double(double)>& intensity) {
  constexpr int kIntervals = 2000;  // even
  const double h = (to - from) / kIntervals;
  Reference sum;
  for (int k = 0; k <= kIntervals; ++k) {
    const double x = from + k * h;
    const double weight = (k == 0 || k == kIntervals) ? 1 : (k % 2 == 1 ? 4 : 2);
    const double P = intensity(x) * weight * h / 3;
    const double a = x, b = L - x;
    sum.vi += P * b * b * (L + 2 * a) / (L * L * L);
    sum.vj += P * a * a * (L + 2 * b) / (L * L * L);
    sum.mi += -P * a * b * b / (L * L);
    sum.mj += -P * a * a * b / (L * L);
  }
  return sum;
}

// Deterministic on every library: the raw engine output scaled by hand.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  double Between(double low, double high) {
    return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
  }

 private:
  std::mt19937 engine_;
};

void ExpectMatches(const FixedEndForces& got, const Reference& want, double totalLoad, double L, const std::string& label) {
  // Float closed forms: a few parts in a hundred thousand of the total load (times the span for
  // moments) is the rounding; a wrong term is off by far more.
  const double forceTolerance = 2e-5 * std::fabs(totalLoad) + 1e-6;
  const double momentTolerance = forceTolerance * L;
  EXPECT_NEAR(got.vi, want.vi, forceTolerance) << label;
  EXPECT_NEAR(got.vj, want.vj, forceTolerance) << label;
  EXPECT_NEAR(got.mi, want.mi, momentTolerance) << label;
  EXPECT_NEAR(got.mj, want.mj, momentTolerance) << label;
}

TEST(FixedEndForces, ClosedFormsMatchTheIntegratedPointLoad) {
  Draw draw(20261215);
  for (int trial = 0; trial < 200; ++trial) {
    const double L = draw.Between(500, 12000);
    const double a = draw.Between(0, L);
    const double c = draw.Between(1, L - a);
    const double q1 = draw.Between(-50, 50);
    const double q2 = draw.Between(-50, 50);
    const auto fl = [](double v) { return static_cast<float>(v); };
    const std::string label = "trial " + std::to_string(trial) + " L " + std::to_string(L) + " a " +
                              std::to_string(a) + " c " + std::to_string(c);

    ExpectMatches(UniformLoadFixedEndForces(fl(L), fl(a), fl(c), fl(q1)),
                  IntegratePointLoads(L, a, a + c, [&](double) { return q1; }), q1 * c, L, label + " uniform");
    ExpectMatches(TriangleLoadFixedEndForces(fl(L), fl(a), fl(c), fl(q1)),
                  IntegratePointLoads(L, a, a + c, [&](double x) { return q1 * (x - a) / c; }), q1 * c / 2, L,
                  label + " triangle");
    ExpectMatches(TrapezoidLoadFixedEndForces(fl(L), fl(a), fl(c), fl(q1), fl(q2)),
                  IntegratePointLoads(L, a, a + c, [&](double x) { return q1 + (q2 - q1) * (x - a) / c; }),
                  std::fabs(q1) * c + std::fabs(q2) * c, L, label + " trapezoid");
  }
}

TEST(FixedEndForces, MemberLoadsOfFourPointsMatchTheIntegratedPointLoad) {
  Draw draw(9301);
  for (int trial = 0; trial < 100; ++trial) {
    const double L = draw.Between(500, 12000);
    std::array<double, 4> x{}, w{};
    for (std::size_t k = 0; k < 4; ++k) {
      x[k] = draw.Between(0, L);
      w[k] = draw.Between(-50, 50);
    }
    std::sort(x.begin(), x.end());
    LoadPoints points;
    for (std::size_t k = 0; k < 4; ++k) points[k] = {static_cast<float>(x[k]), static_cast<float>(w[k])};
    Reference want;
    double magnitude = 0;
    for (std::size_t k = 0; k + 1 < 4; ++k) {
      const double from = x[k], to = x[k + 1];
      if (to <= from) continue;
      const Reference piece = IntegratePointLoads(
          L, from, to, [&](double at) { return w[k] + (w[k + 1] - w[k]) * (at - from) / (to - from); });
      want.vi += piece.vi;
      want.vj += piece.vj;
      want.mi += piece.mi;
      want.mj += piece.mj;
      magnitude += (std::fabs(w[k]) + std::fabs(w[k + 1])) * (to - from);
    }
    ExpectMatches(MemberLoad(static_cast<float>(L), 4, points), want, magnitude, L, "trial " + std::to_string(trial));
  }
}

}  // namespace
