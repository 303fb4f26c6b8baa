// The export model's own operations: reset, link type words and the merging of segment loads.
#include "export/etabs/EtabsModel.h"

#include <algorithm>

namespace kvq::etabs {

void EtabsModel::Reset() {
  floors.clear();
  basementFloors = 0;
  pointCount = 0;
  lineCount = 0;
  arcSegmentCount = 0;
  linkPropCount = 0;
  floorTable.clear();
  lineNumberByName.clear();
  diaphragmByNode.clear();
  sectionNames.clear();
  allNodes.clear();
  usedNodes.clear();
  points.clear();
  nodePoint.clear();
  materials.clear();
  lines.clear();
  frameSections.clear();
  pierNames.clear();
  areas.clear();
  spandrelNames.clear();
  floorStory.clear();
  memberLoadCaseNames.clear();
}

bool HoldsName(const std::vector<std::wstring>& names, const std::wstring& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::wstring EtabsModel::LinkTypeName(int typeCode) const {
  switch (typeCode) {
    case 1: return L"LINEAR";
    case 2: return L"DAMPER";
    case 3: return options.version == 0 ? L"ISOLATOR1" : L"RUBBER ISOLATOR";
    default: return L"";
  }
}

void EtabsModel::MergeSegmentLoads(const std::map<int, CaseLoadPoints>& bySegment, EtabsArea& area) {
  if (auto found = bySegment.find(area.segmentIndex); found != bySegment.end()) MergeLoads(found->second, area);
}

void EtabsModel::MergeLoads(const CaseLoadPoints& loads, EtabsArea& area) {
  for (const auto& [caseName, points] : loads) area.topLoads.try_emplace(caseName, points);
}

}  // namespace kvq::etabs
