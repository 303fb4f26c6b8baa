// The solid split of a bar: the section that MeshSolid gives at both ends swept along the axis in
// stations about one element size apart, with an extra station at the bottom of a column's joint
// zone.
#include "model/Bar.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "model/solid/SectionOutline.h"
#include "model/solid/SolidNodes.h"
#include "model/solid/SolidStations.h"
#include "model/solid/SupSolid.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <cmath>

using namespace kvq::model;

namespace {

// The largest section height (truncated) among the beams meeting at the node; 0 without any.
int32_t JointZoneDepth(int32_t node, const NodeMemberTable& members) {
  int32_t depth = 0;
  auto at = members.find(node);
  if (at == members.end()) return 0;
  for (CPGJ* member : at->second) {
    auto* beam = dynamic_cast<CPBar*>(member);
    if (beam == nullptr || ElementTypeCode(*beam) != kBeamTypeCode || beam->section == nullptr) continue;
    const geSect* sect = GetMemberSect(*beam->section);
    if (sect != nullptr && static_cast<int32_t>(sect->H()) > depth) depth = static_cast<int32_t>(sect->H());
  }
  return depth;
}

Point3f Blend(const Point3f& a, const Point3f& b, float f) {
  return {(1 - f) * a.x + f * b.x, (1 - f) * a.y + f * b.y, (1 - f) * a.z + f * b.z};
}

}  // namespace

namespace kvq::model {

std::vector<float> SolidStationFractions(const std::vector<float>& cuts, float total, float size) {
  std::vector<float> fractions{0.0f};
  for (std::size_t k = 1; k < cuts.size(); ++k) {
    float q = cuts[k] - cuts[k - 1];
    float steps = q / size;
    int m = std::max(1, static_cast<int>(std::floor(static_cast<double>(steps) + 0.5)));
    float f = fractions.back();
    for (int step = 0; step < m; ++step) {
      f += (q / static_cast<float>(m)) / total;
      fractions.push_back(f);
    }
  }
  return fractions;
}

}  // namespace kvq::model

void CPBar::SplitForSolid(const NodeMemberTable& members) {
  SolidSectionMesh mesh;
  float size = 0;
  if (!PrepareSolidSplit(*this, members, mesh, size)) return;
  CPDataSS& store = *CurrentAnalysisData;
  auto record = std::make_shared<CPSupSolid>();
  const Point3f s = mesh.startPoint, e = mesh.endPoint;
  record->startPoint = record->bodyStart = s;
  record->endPoint = record->bodyEnd = e;
  const float u = SolidLength(s, e);
  if (!(u > 0) || mesh.startNodes.size() != mesh.endNodes.size()) {
    LogError(LoadResString(kStrSolidAxisInvalid), DescriptionHead(*this).GetString());
    solid.reset();
    return;
  }
  int32_t depth = ElementTypeCode(*this) == kColumnTypeCode ? JointZoneDepth(NodeI(), members) : 0;
  std::vector<float> cuts{0.0f};
  if (depth > 100 && u - 100 > depth) {
    cuts.push_back(static_cast<float>(depth));
    record->bodyStart = Blend(s, e, static_cast<float>(depth) / u);
  }
  cuts.push_back(u);
  const std::vector<float> fractions = SolidStationFractions(cuts, u, size);

  SolidNodeMaker maker(store, *this);
  std::vector<int32_t> nearNodes, farNodes;
  for (const Point3f& p : mesh.startNodes) nearNodes.push_back(maker.At(p));
  for (std::size_t station = 1; station < fractions.size() && !maker.Failed(); ++station) {
    const float f = fractions[station];
    farNodes.clear();
    for (std::size_t k = 0; k < mesh.startNodes.size(); ++k)
      farNodes.push_back(maker.At(Blend(mesh.startNodes[k], mesh.endNodes[k], f)));
    auto node = [](const std::vector<int32_t>& ids, int32_t number) {
      return number >= 1 && static_cast<std::size_t>(number) <= ids.size() ? ids[number - 1] : 0;
    };
    for (const auto& element : mesh.startElements) {
      SolidBrick brick{};
      int placed = 0;
      for (int32_t corner : element)
        if (corner != 0) brick[placed++] = node(nearNodes, corner);
      for (int c = 0, far = placed; c < 4; ++c)
        if (element[c] != 0) brick[far++] = node(farNodes, element[c]);
      record->bricks.push_back(brick);
      if (station == 1)
        record->FaceGroupToFill(kSolidStartFace)
            .push_back({node(nearNodes, element[0]), node(nearNodes, element[1]), node(nearNodes, element[2]),
                        node(nearNodes, element[3])});
      if (station + 1 == fractions.size())
        record->FaceGroupToFill(kSolidEndFace)
            .push_back({node(farNodes, element[0]), node(farNodes, element[1]), node(farNodes, element[2]),
                        node(farNodes, element[3])});
    }
    for (std::size_t side = 0; side < mesh.outlineSides.size(); ++side) {
      const std::vector<int32_t>& list = mesh.outlineSides[side];
      std::vector<SolidFace>& group = record->FaceGroupToFill(static_cast<int32_t>(side) + kSolidFirstSide);
      for (std::size_t k = 0; k + 1 < list.size(); ++k)
        group.push_back({node(nearNodes, list[k]), node(nearNodes, list[k + 1]), node(farNodes, list[k + 1]),
                         node(farNodes, list[k])});
    }
    nearNodes.swap(farNodes);
  }
  if (maker.Failed()) {
    solid.reset();
    return;
  }
  solid = std::move(record);
}
