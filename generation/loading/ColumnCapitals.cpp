// Column capitals: the concrete of a capital (its sloped head and drop panel) is not modelled as
// elements but carried as an extra weight on its column, for the share of the capital the floor's
// slabs cover, less the concrete of beam haunches that lies inside it.
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "generation/loading/ColumnCapitalFormulas.h"
#include "generation/loading/LoadingSteps.h"
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kvq::gen;

namespace {

constexpr int kCapitalConcreteUnitWeightParameter = 801;
constexpr int32_t kRectangleSection = 1;
constexpr int32_t kCircleSection = 3;

CapitalRecord ReadCapital(int column) {
  std::int32_t v[7] = {};
  kvqGetOneColCapInx(column, v);
  return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

double ColumnArea(const kvqhost::HostSection& section) {
  if (section.type == kCircleSection) return static_cast<double>(section.h) * section.h;
  return static_cast<double>(section.b) * section.h;
}

// The share of the capital that the floor covers: the drop panel's clipped outline against its
// full size, else the capital's (the second half of the first list), else none.
double CoveredFraction(int column, const CapitalRecord& capital) {
  std::vector<double> x1(kCapitalCutCapacity), y1(kCapitalCutCapacity);
  std::vector<double> x2(kCapitalCutCapacity), y2(kCapitalCutCapacity);
  int count1 = 0, count2 = 0;
  kvqGetColCapCutPt(column, &count1, x1.data(), y1.data(), &count2, x2.data(), y2.data());
  if (count2 > 0) {
    const double full = static_cast<double>(capital.dropX) * capital.dropY;
    return full != 0.0 ? std::fabs(PolygonSignedArea(count2, x2.data(), y2.data())) / full : 0.0;
  }
  if (count1 > 0) {
    const int half = count1 / 2;
    const int from = count1 - half;
    const double full = static_cast<double>(capital.topX) * capital.topY;
    return full != 0.0 ? std::fabs(PolygonSignedArea(half, x1.data() + from, y1.data() + from)) / full : 0.0;
  }
  return 0.0;
}

// A haunch array of a beam end: present when the property is an array with values.
std::vector<double> HaunchArray(int32_t beamId, const wchar_t* name) {
  int type = 0, count = 0;
  std::vector<double> values(100);
  kvqGetLayerPropertyEx(beamId, name, &type, &count, values.data(), static_cast<int>(values.size()));
  if (type != kvqhost::kPropertyArray || count <= 0) return {};
  values.resize(static_cast<std::size_t>(std::min<int>(count, 100)));
  return values;
}

// The haunch concrete (m³) of the rectangular beams meeting at the joint.
double HaunchDeduction(const ModelRelationData& host, int32_t joint) {
  double volume = 0.0;
  for (const int32_t number : host.JointBeams(joint)) {
    if (number < 1 || number > static_cast<int32_t>(host.beams.size())) continue;
    const kvqhost::HostBeam& beam = host.beams[static_cast<std::size_t>(number - 1)];
    if (beam.sect < 1 || beam.sect > host.beamSectionCount) continue;
    const kvqhost::HostSection& section = host.beamSections[beam.sect - 1];
    if (section.type != kRectangleSection) continue;
    if (beam.grid < 1 || beam.grid > static_cast<int32_t>(host.grids.size())) continue;
    const bool atFirst = host.grids[static_cast<std::size_t>(beam.grid - 1)].jointI == joint;
    volume += HaunchVolume(HaunchArray(beam.id, atFirst ? L"beamjy1" : L"beamjy2"),
                           HaunchArray(beam.id, atFirst ? L"beamjy1sp" : L"beamjy2sp"), section.b, section.h);
  }
  return volume;
}

}  // namespace

void ComputeColumnCapitalWeights(CPProcSS&, int, std::map<int32_t, float>& weights) {
  weights.clear();
  const ModelRelationData* host = Get();
  std::map<int32_t, int32_t> columnByJoint;
  for (std::size_t k = 0; k < host->columns.size(); ++k) {
    const int column = static_cast<int>(k) + 1;
    if (ReadCapital(column).flag != 0) columnByJoint[host->columns[k].joint] = column;
  }
  if (columnByJoint.empty()) return;
  const double unitWeight = kvqGetPvel(kCapitalConcreteUnitWeightParameter)->Float();
  for (const auto& [joint, column] : columnByJoint) {
    const CapitalRecord capital = ReadCapital(column);
    if (capital.slopeHeight <= 0 && capital.dropThickness <= 0) continue;
    const kvqhost::HostColumn& record = host->columns[static_cast<std::size_t>(column - 1)];
    const double area = record.sect >= 1 && record.sect <= host->columnSectionCount
                            ? ColumnArea(host->columnSections[record.sect - 1])
                            : 0.0;
    const double weight = CoveredFraction(column, capital) * unitWeight * CapitalVolume(capital, area);
    const double deduction = HaunchDeduction(*host, joint) * unitWeight;
    weights[column] += static_cast<float>(CapitalEntry(weight, deduction));
  }
}
