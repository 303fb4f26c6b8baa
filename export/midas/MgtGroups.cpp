// The .mgt structure, boundary and load groups of the construction order: one structure group and
// one load group per stage in use, and the single boundary group of the supports. Also the compact
// number lists that groups and rigid floors print.
#include "export/midas/MgtSections.h"

#include <algorithm>

namespace kvq::midas {

namespace {

// Items per line of a continued list.
constexpr int kItemsPerLine = 10;

// A thickness of 0 writes no element, so such an element belongs to no group either.
template <class Element>
void AddElementsOfStage(const Element& element, int stage, std::vector<int>& numbers) {
  if (element.stage == stage && element.thickness != 0) numbers.push_back(element.number);
}

}  // namespace

std::vector<std::wstring> CompactNumberList(std::vector<int> numbers) {
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::wstring> items;
  std::size_t first = 0;
  while (first < numbers.size()) {
    std::size_t last = first;
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
    std::wstring item = std::to_wstring(numbers[first]);
    if (last > first) item += L"to" + std::to_wstring(numbers[last]);
    items.push_back(std::move(item));
    first = last + 1;
  }
  return items;
}

std::wstring MgtItemText(const std::vector<std::wstring>& items, int firstCount) {
  std::wstring text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += L" " + items[i];
    const int count = firstCount + static_cast<int>(i);
    if (count > 0 && count % kItemsPerLine == 0 && i + 1 < items.size()) text += L"\\\n";
  }
  return text;
}

std::vector<int> MgtStageList(const MidasModel& model) {
  std::vector<int> stages;
  for (const auto& [stage, used] : model.stages) stages.push_back(stage);
  return stages;  // map keys: ascending already
}

std::wstring MgtStructureGroupName(int position) { return kvq::exporter::FormatExportLine({}, L"结构组%d", position); }

std::wstring MgtLoadGroupName(int position) { return kvq::exporter::FormatExportLine({}, L"荷载组%d", position); }

void WriteMgtStructureGroups(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  out.file.Write(L"\n*GROUP    ; Group\n; NAME, NODE_LIST, ELEM_LIST\n");
  const std::vector<int> stages = MgtStageList(model);
  for (std::size_t p = 0; p < stages.size(); ++p) {
    const int stage = stages[p];
    std::vector<int> nodes;
    for (const auto* table : {&model.nodes, &model.addedNodes})
      for (const auto& [key, node] : *table)
        if (node.stage == stage) nodes.push_back(node.number);
    std::vector<int> elements;
    for (const auto& [key, line] : model.lineElements)
      if (line.stage == stage) elements.push_back(line.number);
    for (const MidasLine& beam : model.rigidBeams)
      if (beam.stage == stage) elements.push_back(beam.number);
    if (model.options.wallsAsWallElements == 1)  // otherwise no wall beam is written
      for (const auto& [key, beam] : model.wallBeams)
        if (beam.stage == stage) elements.push_back(beam.number);
    for (const auto& [key, wall] : model.walls) AddElementsOfStage(wall, stage, elements);
    for (const MidasPlate& plate : model.plates) AddElementsOfStage(plate, stage, elements);
    const std::vector<std::wstring> nodeItems = CompactNumberList(std::move(nodes));
    const std::vector<std::wstring> elementItems = CompactNumberList(std::move(elements));
    const std::wstring nodeText = MgtItemText(nodeItems);
    const std::wstring elementText = MgtItemText(elementItems, static_cast<int>(nodeItems.size()));
    const std::wstring name = MgtStructureGroupName(static_cast<int>(p + 1));
    out.file.Print(L"   %s   ,%s,%s\n", name.c_str(), nodeText.c_str(), elementText.c_str());
  }
}

void WriteMgtBoundaryAndLoadGroups(MgtOutput& out) {
  out.file.Print(L"\n*BNDR-GROUP    ; Boundary Group\n; NAME\n %s\n", kMgtBoundaryGroupName);
  out.file.Write(L"\n*LOAD-GROUP    ; Load Group\n; NAME\n");
  const int count = static_cast<int>(out.job.model->stages.size());
  for (int p = 1; p <= count; ++p) out.file.Print(L"   %s\n", MgtLoadGroupName(p).c_str());
}

}  // namespace kvq::midas
