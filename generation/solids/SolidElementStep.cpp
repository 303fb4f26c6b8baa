// The solid-element step: the beams, columns and walls the engineer defined as solids, and the
// slabs of solid kind, become bricks and wedges. Members that meet their neighbours square are
// swept by their own split; the others are meshed floor by floor by the outside mesher. The solids
// are then tied into the rest of the model.
#include "generation/Generation.h"
#include "generation/driver/CPProcSS.h"
#include "generation/solids/SolidStepTables.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/SolidStringIds.h"

#include <algorithm>
#include <cstdlib>

using namespace kvq::gen;
using namespace kvq::model;

namespace {

constexpr int32_t kSolidSlabKind = 5;

int KeyAsInteger(const wchar_t* key, const wchar_t* defaultValue) {
  CString text;
  ReadDesignControlKey(text, key, defaultValue, 1);
  return static_cast<int>(std::wcstod(text.GetString(), nullptr));
}

// The groups as the exchange file lists them: one piece per host column, and the members set aside
// as surroundings of their floor.
SolidMemberGroups WriterGroups(CPDataSS& store, const SolidStepTables& tables) {
  SolidMemberGroups groups = tables.groups;
  for (auto& [key, members] : groups) {
    if (key.second != kColumnTypeCode) continue;
    std::set<int32_t> hosts;
    std::erase_if(members, [&hosts](const CPGJ* column) { return !hosts.insert(column->hostEntityId).second; });
  }
  for (int32_t id : tables.beamsAside)
    if (CPBE* beam = store.beams.Find(id)) groups[{beam->floor, kBeamTypeCode}].push_back(beam);
  for (int32_t id : tables.wallsAside)
    if (CPWA* wall = store.walls.Find(id)) groups[{wall->floor, kWallTypeCode}].push_back(wall);
  return groups;
}

void ToMesher(SolidStepTables& tables, int32_t kind, const CPGJ& member) {
  tables.mesherMembers.insert({kind, member.id});
  tables.meshFloors.insert(member.floor);
}

}  // namespace

void CPProcSS::GenSolidElements() {
  if (options.ignoreSolidElements) return;
  SolidStepTables tables;
  PrescanSolidMembers(*this, tables);
  if (tables.groups.empty()) {
    const bool solidSlabs = std::any_of(data->slabs.begin(), data->slabs.end(),
                                        [](const auto& entry) { return entry.second.slabKind == kSolidSlabKind; });
    if (solidSlabs) LogWarning(LoadResString(kStrSolidSlabsAlone).GetString());
    return;
  }

  const int splitMode = KeyAsInteger(L"实体单元划分接口", L"2");
  for (auto& [id, beam] : data->beams) {
    if (beam.SolidElementFlag() == 0 || tables.beamsAside.count(id)) continue;
    if (beam.ArcCentreNode() == 0 && splitMode != 2 && IsOrthogonalBeam(*this, beam, tables))
      beam.SplitForSolid(tables.nodeMembers);
    else
      ToMesher(tables, kBeamTypeCode, beam);
  }
  for (auto& [id, column] : data->columns)
    if (column.SolidElementFlag() != 0) column.SplitForSolid(tables.nodeMembers);
  const int skewWallsToMesher = KeyAsInteger(L"斜墙实体单元划分", L"1");
  for (auto& [id, wall] : data->walls) {
    if (wall.InclineKind() != 0 || wall.SolidElementFlag() == 0 || tables.wallsAside.count(id)) continue;
    const bool skew = wall.ArcCentreNode() != 0 || splitMode == 2 || IsSkewWall(*this, wall, tables);
    if (skewWallsToMesher != 0 && skew)
      ToMesher(tables, kWallTypeCode, wall);
    else
      wall.SplitForSolid(tables.nodeMembers);
  }
  for (auto& [id, slab] : data->slabs) {
    if (slab.slabKind != kSolidSlabKind) continue;
    ToMesher(tables, kSlabTypeCode, slab);
    tables.groups[{slab.floor, kSlabTypeCode}].push_back(&slab);
  }

  WriteSolidMeshInput(*this, WriterGroups(*data, tables), tables.mesherMembers, tables.meshFloors);

  for (auto& [node, members] : tables.nodeMembers)
    std::erase_if(members, [](const CPGJ* member) { return !member->solid; });
  for (const auto& [id, brace] : data->braces)
    if (brace.extraFlag == 2) {
      tables.rigidBarPairs[brace.NodeI()] = brace.NodeJ();
      tables.rigidBarPairs[brace.NodeJ()] = brace.NodeI();
    }
  ApplySolidHaunches(*this);
  ConnectSolids(*this, tables);
}
