// Distributed line loads of members whose length the adjustment changed. A load of the host's
// input over the whole span keeps its total on a shorter member, and a partial one keeps its end
// where it was; loads computed over the member's stored length (transferred, library loads) are
// spread over the new length with the same total.
#include "generation/adjust/LoadAdjustSteps.h"
#include "generation/loads/LoadRegistry.h"
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using kvq::model::CaseLoad;

namespace {

constexpr float kLeastLength = 0.05f;   // m: members and length changes below this are left alone
constexpr float kEqualValues = 0.001f;  // kN/m
constexpr float kFarEnd = -1.0f;        // the position that stands for the member's far end
constexpr float kRescaleMm = 0.001f;           // m per mm

using LineLoadList = std::vector<CaseLoad<CPLoadLn>>;

// Which full-span host loads a shorter member scales up to keep their totals: on beams those whose
// values vary (a uniform load stays per metre), on walls those with equal end values.
enum class FullSpanScaling { kVarying, kEqualEnds };

bool IsDistributed(const CPLoadLn& load) {
  return load.distribution == kvq::model::kDistributedForce || load.distribution == kvq::model::kDistributedMoment;
}

float FirstPosition(const CPLoadLn& load) { return load.points[0][CPLoadLn::kPosition]; }
float LastPosition(const CPLoadLn& load) {
  return load.points[std::max(load.UsedPoints() - 1, 0)][CPLoadLn::kPosition];
}
bool IsFullSpan(const CPLoadLn& load) { return FirstPosition(load) == 0.0f && LastPosition(load) == kFarEnd; }

void ScaleValues(CPLoadLn& load, float factor) {
  for (int k = 0; k < load.UsedPoints(); ++k) load.points[k][CPLoadLn::kValue] *= factor;
}

// A host load on a member that became shorter than its grid line (gridLength > newLength, m).
CPLoadLn RescaledHostLoad(const CPLoadLn& load, float gridLength, float newLength, FullSpanScaling scaling) {
  CPLoadLn copy = load;
  const int last = std::max(copy.UsedPoints() - 1, 0);
  const bool scales =
      scaling == FullSpanScaling::kVarying
          ? copy.UsedPoints() > 2 ||
                std::fabs(copy.points[0][CPLoadLn::kValue] - copy.points[1][CPLoadLn::kValue]) > kEqualValues
          : std::fabs(copy.points[0][CPLoadLn::kValue] - copy.points[last][CPLoadLn::kValue]) <= kEqualValues;
  if (IsFullSpan(copy) && scales) {
    ScaleValues(copy, gridLength / newLength);
  } else if (copy.UsedPoints() == 2 && FirstPosition(copy) > 0.0f && LastPosition(copy) == kFarEnd) {
    // A partial load running to the far end keeps its start's distance from that end.
    copy.points[0][CPLoadLn::kPosition] = std::max(0.0f, FirstPosition(copy) - (gridLength - newLength));
  }
  return copy;
}

void Replace(CPDataSS& data, CaseLoad<CPLoadLn>& entry, CPLoadLn& copy) {
  if (CPLoadLn* stored = kvq::gen::AddLineLoad(data, entry.loadCase, copy)) entry.load = stored;
}

// The loads of one beam whose length changed from stored to newLength (m) on a grid line of
// gridLength (m).
void RescaleBeamLoads(CPDataSS& data, LineLoadList& loads, float stored, float newLength, float gridLength) {
  for (CaseLoad<CPLoadLn>& entry : loads) {
    if (entry.load == nullptr || !IsDistributed(*entry.load) || entry.load->origin == kvq::gen::kSelfWeightLoad)
      continue;
    const CPLoadLn& load = *entry.load;
    if (load.origin == kvq::gen::kHostInputLoad) {
      if (newLength >= gridLength) continue;
      CPLoadLn copy = RescaledHostLoad(load, gridLength, newLength, FullSpanScaling::kVarying);
      Replace(data, entry, copy);
      continue;
    }
    const float factor = stored / newLength;
    CPLoadLn copy = load;
    if (IsFullSpan(load)) {
      ScaleValues(copy, factor);
    } else if (load.origin == kvq::gen::kTransferredLoad && (FirstPosition(load) > 0.0f || LastPosition(load) > 0.0f)) {
      for (int k = 0; k < copy.UsedPoints(); ++k) copy.points[k][CPLoadLn::kPosition] /= factor;
      ScaleValues(copy, factor);
    } else {
      continue;
    }
    Replace(data, entry, copy);
  }
}

// Whether a member's length change calls for rescaling: both lengths and their difference at least
// 5 cm.
bool LengthChanged(float stored, float newLength) {
  return newLength >= kLeastLength && stored >= kLeastLength && std::fabs(stored - newLength) >= kLeastLength;
}

}  // namespace

namespace kvq::gen {

void RescaleBeamLineLoads(CPDataSS& data) {
  for (auto& [id, beam] : data.beams) {
    // The loading left the beam's plan end points in its end offsets; two equal points give no
    // line to measure the offsets on, and stand for none.
    const bool hasLine = beam.endOffsetI[0] != beam.endOffsetJ[0] || beam.endOffsetI[1] != beam.endOffsetJ[1];
    if (hasLine) {
      beam.ComputeEndZones();
    } else {
      beam.endOffsetI = beam.endOffsetJ = {};
    }
    if (beam.ArcCentreNode() != 0 || beam.gridLine == nullptr || beam.lineLoads.empty()) continue;
    const float newLength = beam.Length(2) * kRescaleMm;
    if (!LengthChanged(beam.hostLength, newLength)) continue;
    RescaleBeamLoads(data, beam.lineLoads, beam.hostLength, newLength, beam.gridLine->UnadjustedLength(1) * kRescaleMm);
  }
}

void RescaleWallLineLoads(CPDataSS& data) {
  for (auto& [id, wall] : data.walls) {
    const float newLength = wall.PlanLength() * kRescaleMm;
    const float stored = wall.loadingValue;
    if (!LengthChanged(stored, newLength)) continue;
    std::vector<int32_t> topLines;
    wall.EdgeGridLines(kvq::model::kTopEdge, topLines);
    const CPWG* topLine = topLines.size() == 1 ? data.FindGridLine(topLines.front()) : nullptr;
    const float gridLength = topLine != nullptr ? topLine->UnadjustedLength(1) * kRescaleMm : 0.0f;
    for (auto& [line, loads] : wall.lineLoads) {
      for (CaseLoad<CPLoadLn>& entry : loads) {
        if (entry.load == nullptr || !IsDistributed(*entry.load) || entry.load->origin == kSelfWeightLoad) continue;
        CPLoadLn copy = *entry.load;
        if (entry.load->origin == kHostInputLoad) {
          if (gridLength <= newLength) continue;
          copy = RescaledHostLoad(copy, gridLength, newLength, FullSpanScaling::kEqualEnds);
        } else {
          ScaleValues(copy, stored / newLength);
        }
        Replace(data, entry, copy);
      }
    }
  }
}

}  // namespace kvq::gen
