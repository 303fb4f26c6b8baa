// The analysis control sections of the calculation data file: the live-load pattern control, the
// civil-air-defence control, the P-Delta control with the initial imperfection, and the
// construction stages.
#include "building/KvqFloors.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "output/feadat/FeaWriter.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "output/feadat/RecordWriter.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"
#include "output/feadat/RecordFormat.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using kvq::output::RecordWriter;
using kvq::specdef::FloatParameter;
using kvq::specdef::IntParameter;

namespace {

// Calls visit(floor, constructionStage) for every beam, column, brace and wall of the store.
template <class Visit>
void ForEachFrameMember(const CPDataSS& store, Visit visit) {
  for (const auto& [id, beam] : store.beams) visit(beam.floor, beam.constructionStage);
  for (const auto& [id, column] : store.columns) visit(column.floor, column.constructionStage);
  for (const auto& [id, brace] : store.braces) visit(brace.floor, brace.constructionStage);
  for (const auto& [id, wall] : store.walls) visit(wall.floor, wall.constructionStage);
}

// The lowest floor above the base that a member stands on; the floor count when none does.
int LowestMemberFloor(const CPDataSS& store) {
  int lowest = store.floorCount;
  const auto take = [&lowest](int floor, int) {
    if (floor != 0 && floor < lowest) lowest = floor;
  };
  ForEachFrameMember(store, take);
  for (const auto& [id, slab] : store.slabs) take(slab.floor, 0);
  return lowest;
}

// The construction stage parameter 602 gives a floor (its first entry counts the floors it
// covers); 0 for a floor it does not cover.
int FloorStage(const std::vector<std::int32_t>& stages, int floor) {
  const int count = stages.empty() ? 0 : stages[0];
  if (floor < 1 || floor > count || static_cast<std::size_t>(floor) >= stages.size()) return 0;
  return stages[static_cast<std::size_t>(floor)];
}

// Whether the members carry construction stages of their own: a member whose stage is not its
// floor's, or a meshed slab made from a cladding surface.
bool HasMemberStages(const CPDataSS& store, const std::vector<std::int32_t>& stages) {
  bool own = false;
  ForEachFrameMember(store, [&](int floor, int stage) {
    if (floor != 0 && stage != FloorStage(stages, floor)) own = true;
  });
  for (const auto& [id, slab] : store.slabs)
    if (slab.mesh && slab.skinFlag != 0) own = true;
  return own;
}

void WriteMemberStages(RecordWriter& out, const CPDataSS& store) {
  std::set<int> used;
  ForEachFrameMember(store, [&used](int floor, int stage) {
    if (floor != 0) used.insert(stage);
  });
  out.Keyword("*STAGE P=1");
  for (int stage : used) out.Line("%d D=0 AE=C%d", stage, stage);
}

// Each stage with the floors it activates, the base going with the first stage.
void WriteFloorStages(RecordWriter& out, const std::vector<std::int32_t>& stages, int floorCount) {
  std::map<int, std::vector<int>> floorsByStage;
  const int count = stages.empty() ? 0 : stages[0];
  for (int floor = 1; floor <= count && floor <= floorCount; ++floor)
    if (static_cast<std::size_t>(floor) < stages.size())
      floorsByStage[stages[static_cast<std::size_t>(floor)]].push_back(floor);
  out.Keyword("*STAGE P=0");
  bool first = true;
  for (const auto& [stage, floors] : floorsByStage) {
    std::string text = first ? "0," : "";
    first = false;
    for (int floor : floors) text += std::to_string(floor) + ",";
    text.pop_back();
    out.Line("%d D=0 AE=%s", stage, text);
  }
}

const char* ImperfectionDirection(int code) {
  switch (code) {
    case 66801: return "1,0,0";
    case 66802: return "0,1,0";
    case 66803: return "0,0,1";
    case 66804: return "1,1,1";
    default: return "";
  }
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaBeamLiveCtrl() {
  const int floors = std::min(data->floorCount, IntParameter(403));
  if (floors <= 0) return;
  RecordWriter out(*outFile);
  out.Keyword("*BEAM_LIVE_CTRL");
  if (floors == 1)
    out.Line("NR=%d LC=2 CM=sum(R*,B*)@m+,m-", 1);
  else
    out.Line("NR=1,%d LC=2 CM=sum(R*,B*)@m+,m-", floors);
}

void kvq::output::FeaWriter::WriteFeaAirDefenceCtrl() {
  if (IntParameter(623) == 0) return;
  const int lowest = LowestMemberFloor(*data);
  const ModelRelationData* host = Get();
  std::set<int> floors;
  const int hostFloors = host && host->naturalCount ? *host->naturalCount : 0;
  for (int floor = std::max(1, lowest); floor <= std::min(data->floorCount, hostFloors); ++floor)
    if (kvqGetRfdj(host->naturalToStandard[floor - 1]) != 0.0 && IsBasementFloor(floor)) floors.insert(floor);
  if (floors.empty()) return;
  const int top = *floors.rbegin();
  for (int floor = lowest; floor <= top; ++floor)
    if (IsBasementFloor(floor)) floors.insert(floor);

  std::string list;
  for (int floor : floors) kvq::output::AppendListItem(list, std::to_string(floor));
  RecordWriter out(*outFile);
  out.Keyword("*AIRDEF_CTRL");
  out.Line("N=%s LC=7 CM=max(*)@F1+", list);
}

void kvq::output::FeaWriter::WriteFeaPDeltaCtrl() {
  RecordWriter out(*outFile);
  if (IntParameter(608) != 0) {
    out.Line("\n*PDEL_CTRL C=1.0 MAXI=%d ERR=%g", IntParameter(681), FloatParameter(682));
    for (const auto& [id, element] : data->columnElements) {
      const auto* column = dynamic_cast<const CPCL*>(element.member);
      if (column && column->pDeltaForce >= 0.001f) out.Line("%d T=COLUMN F=%g", id, -column->pDeltaForce);
    }
    for (const auto& [id, wall] : data->walls) {
      if (wall.pDeltaForces[0] < 0.001f && wall.pDeltaForces[1] < 0.001f) continue;
      // A wall written without a part block (a solid one) has no element to carry the forces.
      const auto part = numbering.PartNumberMap.find(id);
      if (part == numbering.PartNumberMap.end()) continue;
      out.Line("%d T=WALL F=%g,%g", part->second, -wall.pDeltaForces[0], -wall.pDeltaForces[1]);
    }
    out.Line("%d T=LC C=%g", 1, FloatParameter(652));
    out.Line("%d T=LC C=%g", 2, FloatParameter(653));
  }
  if (IntParameter(664) != 0 && IntParameter(679) == 67901)
    out.Line("*IMPERFECTION T=BUCKLING MODE=1 MAXD=%g MAXDIR=%s", static_cast<double>(FloatParameter(666)) * 0.001,
             ImperfectionDirection(IntParameter(668)));
}

void kvq::output::FeaWriter::WriteFeaStages() {
  const int kind = IntParameter(601);
  if (kind != 60103 && kind != 60105) return;
  RecordWriter out(*outFile);
  out.Keyword("*STAGE_CTRL");
  out.Line("T=%d CM=max(*)", kind == 60103 ? 1 : 3);
  const std::vector<std::int32_t>& stages = kvqGetPvelIntTable(602);
  if (HasMemberStages(*data, stages))
    WriteMemberStages(out, *data);
  else
    WriteFloorStages(out, stages, data->floorCount);
}
