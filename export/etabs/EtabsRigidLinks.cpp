// The rigid links between analysis nodes as rigid line objects, and what every line reading shares.
#include "building/Parameters.h"
#include "export/etabs/EtabsLineObjects.h"
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"
#include "resources/strings/EtabsStringIds.h"
#include "services/ProblemReport.h"
#include "win/Format.h"

#include <algorithm>
#include <cstdlib>

namespace kvq::etabs {

namespace {

constexpr int kParameterTemperatureLoads = 113;  // 1: temperature loads on
constexpr int kRigidRole = 1;
constexpr int kBeam = 1;
constexpr int kVirtualBeamRole = 2;

}  // namespace

int NodeStory(EtabsModel& model, int node) { return model.allNodes[node].floor; }

EtabsLine NewLine() {
  EtabsLine line;
  line.modifiers.fill(1.0f);
  return line;
}

void SetConstructionStep(EtabsModel& model, EtabsLine& line, int step, int floor) {
  line.constructionStep = step != 0 ? step : floor;
  model.memberStage.try_emplace(line.constructionStep, 1);
}

void SetLineTemperatures(const EtabsModel& model, const std::vector<int>& nodes, float& up, float& down) {
  if (kvqGetPvel(kParameterTemperatureLoads)->Short() == 1) MeanNodeTemperatures(model, nodes, up, down);
}

EtabsLine VirtualBeam(EtabsModel& model, int nodeI, int nodeJ, int story, int tower) {
  EtabsLine line = NewLine();
  model.lineCount += 1;
  line.number = model.lineCount;
  line.readingPrefix = L"VB";
  line.nodeI = nodeI;
  line.nodeJ = nodeJ;
  line.storySpan = std::abs(NodeStory(model, nodeI) - NodeStory(model, nodeJ));
  line.story = story;
  line.tower = tower;
  line.role = kVirtualBeamRole;
  line.section = L"VBEAM";
  line.kind = kBeam;
  return line;
}

void AppendLine(EtabsModel& model, EtabsLine line, LineKey key) {
  model.lines.push_back(std::move(line));
  model.lineCount += 1;
  // The readings register their lines mostly in ascending key order: the end is the place to try.
  model.lineNumberByName.insert_or_assign(model.lineNumberByName.end(), key, model.lineCount);
}

void ReadRigidLinks(EtabsModel& model, const CPDataSS& store) {
  for (const auto& [id, node] : store.nodes) {
    const int partner = node.replacementNode;
    if (partner == 0) continue;
    // A partner the store does not hold would tie the node to point 0.
    if (store.nodes.find(partner) == store.nodes.end()) {
      kvq::services::ReportProblem(kStrEtabsRigidLinkWithoutPartner, id, partner);
      continue;
    }
    EtabsLine line = NewLine();
    line.number = static_cast<int>(model.lines.size()) + 1;
    line.readingPrefix = L"RD";
    line.nodeI = id;
    line.nodeJ = partner;
    for (const int end : {id, partner}) model.usedNodes.try_emplace(end, model.allNodes[end]);
    const int storyI = NodeStory(model, id), storyJ = NodeStory(model, partner);
    line.storySpan = std::abs(storyI - storyJ);
    line.story = std::max(storyI, storyJ);
    line.tower = node.tower;
    line.kind = kBeam;
    line.role = kRigidRole;
    line.section = L"RIGID";
    SetLineTemperatures(model, {id, partner}, line.tempUp, line.tempDown);
    SetConstructionStep(model, line, node.constructionStage, node.floor);
    const int number = line.number;
    AppendLine(model, std::move(line), {L"D", number});
  }
}

}  // namespace kvq::etabs
