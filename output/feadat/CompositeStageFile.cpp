// The composite-beam construction-stage file "fea_cb.dat": a model of the beams alone, one element
// per beam between its end nodes, fixed where the host model carries them, with the self-weight
// case and the construction load case. Written after the calculation data file whenever the model
// holds construction loads; an old file is deleted first.
#include "building/WepModel.h"
#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "output/feadat/FeaRecords.h"
#include "output/feadat/FrameRecordParts.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SideFiles.h"
#include "services/DesignControlKeys.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/FileApi.h"

#include <cwchar>
#include <map>
#include <set>
#include <string>

using kvq::output::Coordinate;
using kvq::output::RecordWriter;

namespace {

constexpr int kConstructionCase = 15;
constexpr int kGravityCase = 1;
constexpr int kGravityShareCase = 31;  // written under the gravity case

int DesignKey(const wchar_t* key) {
  CString value;
  ReadDesignControlKey(value, key, L"1", 1);
  return std::wcstol(value.GetString(), nullptr, 10);
}

// What the stage model holds: its beams, their nodes, the nodes held fixed, and per beam whether
// the host carries its end i and end j.
struct StageModel {
  std::set<int32_t> beams;
  std::set<int32_t> nodes;
  std::set<int32_t> fixedNodes;
  std::map<int32_t, std::pair<bool, bool>> carriedEnds;
};

// A column stands on the joint (1-based) or a wall ends at it.
bool JointCarried(const wepModelFloor& floor, int joint) {
  const wepJointSeg* at = floor.JointAt(joint - 1);
  return (at && at->columnId != 0) || !floor.FindWallsByJoint(joint - 1).empty();
}

// Whether the host carries the beam's end at node (its host joint joint); fixes the node where
// the host holds it.
bool CarriedEnd(const CPDataSS& store, const wepModelFloor& floor, const wepCntBeam& hostBeam, int joint, int32_t node,
                StageModel& model) {
  if (JointCarried(floor, joint)) {
    model.fixedNodes.insert(node);
    return true;
  }
  const CPJD* stored = store.FindNode(node);
  bool carried = false;
  for (int k = 0; k < hostBeam.SupportCount(); ++k) {
    const wepBeamSup* support = hostBeam.SupportAt(k);
    if (!stored || support->Joint() != stored->numberOnFloor) continue;
    carried = true;
    if (!support->IsBeamSupport()) model.fixedNodes.insert(node);
  }
  return carried;
}

StageModel CollectStageModel(CPDataSS& store) {
  StageModel model;
  for (auto& [id, beam] : store.beams) {
    if (beam.numberOnFloor == 0 || beam.hostEntityId == 0) continue;
    const int32_t nodeI = beam.NodeI(), nodeJ = beam.NodeJ();
    wepModelFloor* floor = wepProjectInfo::Instance().FloorAt(beam.floor - 1);
    if (floor) floor->Prepare(4096);
    const wepBeamSeg* segment = floor ? floor->BeamSegAt(beam.numberOnFloor - 1) : nullptr;
    const wepCntBeam* hostBeam = segment ? segment->HostBeam() : nullptr;
    if (!hostBeam) {
      model.fixedNodes.insert({nodeI, nodeJ});
      model.carriedEnds[id] = {true, true};
      continue;
    }
    model.carriedEnds[id] = {CarriedEnd(store, *floor, *hostBeam, segment->Grid().jointI, nodeI, model),
                             CarriedEnd(store, *floor, *hostBeam, segment->Grid().jointJ, nodeJ, model)};
    model.beams.insert(id);
    model.nodes.insert({nodeI, nodeJ});
  }
  return model;
}

void WriteNodes(const CPDataSS& store, const StageModel& model, RecordWriter& out) {
  out.Keyword("*NODE");
  for (int32_t id : model.nodes) {
    const Point3f at = store.GetNodeCoord(id);
    const CPJD* node = store.FindNode(id);
    out.Line<"%d\tC=%g,%g,%g NM=%d VM=%d FM=%d M=%g,%g,%g,%g,%g,%g T=%d L=%d TWR=%d">(
        id, Coordinate{at.x * 0.001}, Coordinate{at.y * 0.001}, Coordinate{at.z * 0.001}, 0, 0, 0, 0.0, 0.0, 0.0, 0.0,
        0.0, 0.0, 0, node ? node->floor : 0, node ? node->tower : 0);
  }
  out.Keyword("*CONSTRAINT");
  // A fixed node that no written beam ends at is not in the file: no record refers to it.
  for (int32_t id : model.fixedNodes)
    if (model.nodes.count(id)) out.Line("%d\tR=1,1,1,1,1,1 M=0 G=0", id);
  bool started = false;
  for (const auto& [id, node] : store.nodes) {
    if (node.replacementNode == 0 || !model.nodes.count(id) || !model.nodes.count(node.replacementNode)) continue;
    if (!started) out.Keyword("*RIGIDLINK");
    started = true;
    out.Line("%d\tN=%d R=%d,%d,%d,%d,%d,%d", id, node.replacementNode, 1, 1, 1, 1, 1, 1);
  }
}

void WriteFrames(CPDataSS& store, const StageModel& model, RecordWriter& out) {
  out.Keyword("*FRAME");
  const bool hingedComposite = DesignKey(L"组合梁施工验算自动默认梁端铰接") != 0;
  for (int32_t id : model.beams) {
    CPBE& beam = *store.beams.Find(id);
    const kvq::model::Axis3f dir = kvq::output::SecondAxis(beam);
    const std::array<float, 6> e = kvq::output::OffsetsInMetres(beam.endOffsetI, beam.endOffsetJ);
    out.Line("%d\tT=%s B=%d N=%d,%d M=%d SEC=%d DIR=%g,%g,%g RZL=%g,%g E=%g,%g,%g,%g,%g,%g &", id, "BEAM", id,
             beam.NodeI(), beam.NodeJ(), beam.material ? beam.material->id : 0, beam.section ? beam.section->id : 0,
             dir[0], dir[1], dir[2], 0.0, 0.0, e[0], e[1], e[2], e[3], e[4], e[5]);
    std::array<int, 6> r{};
    if (hingedComposite && IsCompositeBeam(beam.hostEntityId)) {
      const auto [carriedI, carriedJ] = model.carriedEnds.at(id);
      const int ri = carriedI ? kvq::output::kReleased : 0, rj = carriedJ ? kvq::output::kReleased : 0;
      r = {ri, rj, ri, rj, 0, 0};
    } else {
      const kvq::output::EndRelease atI = kvq::output::BeamEndRelease(beam.endCodeI);
      const kvq::output::EndRelease atJ = kvq::output::BeamEndRelease(beam.endCodeJ);
      const int torsion = atI.torsion != 0 || atJ.torsion != 0 ? kvq::output::kReleased : 0;
      r = {atI.rotation, atJ.rotation, atI.rotation, atJ.rotation, torsion, 0};
    }
    out.Line("\t\tCS=7 R=%d,%d,%d,%d,%d,%d RF=%g,%g,%g,%g G=C%d L=%d TWR=%d", r[0], r[1], r[2], r[3], r[4], r[5], 1.0,
             1.0, 1.0, 1.0, 1, beam.floor, beam.tower);
  }
}

void WriteLoads(CPDataSS& store, const StageModel& model, RecordWriter& out) {
  const bool selfWeightOnly = DesignKey(L"组合梁施工验算恒载仅考虑梁板自重") != 0;
  const int groupFloors = kvq::specdef::IntParameter(403);
  out.Keyword("*STATIC_LDCASE");
  out.Line("%d N=%s T=%s C=0,0,0 P=%d", kGravityCase, "GRAVITY", "GRAVITY", 1);
  out.Line("%d N=%s T=%s C=0,0,0 P=%d", kConstructionCase, "CONSTRUCT", "CONSTRUCT", 1);
  for (int loadCase : {kGravityCase, kConstructionCase}) {
    out.Keyword(kvq::output::RecordText("*USE-STLD LCID=%d", loadCase));
    bool started = false;
    for (int32_t id : model.beams) {
      for (const auto& entry : store.beams.Find(id)->lineLoads) {
        const bool inCase =
            entry.loadCase == loadCase || (entry.loadCase == kGravityShareCase && loadCase == kGravityCase);
        if (!inCase || !entry.load) continue;
        if (!started) out.Line("*FRAMELOAD");
        started = true;
        const int origin = entry.load->origin;
        if (entry.loadCase == kGravityCase && selfWeightOnly && origin != kvq::model::kLoadSelfWeight) continue;
        if (origin != 1 && origin != kvq::model::kLoadSelfWeight) continue;
        AppendMemberLoadLine(out, id, *entry.load, 0, groupFloors);
      }
    }
  }
}

}  // namespace

void kvq::output::FeaWriter::WriteCompositeStageModel() {
  const std::wstring name = kvq::output::SideFilePath(L"fea_cb.dat", options.qt3d);
  DeleteFileW(name.c_str());
  if (!data->loads.usedCases.count(kConstructionCase)) return;
  const StageModel model = CollectStageModel(*data);
  CSSStdioFile file;
  if (!kvq::output::OpenSideFile(file, name, false)) return;
  {
    kvq::output::CurrentOutput current(*this, file);
    WriteFeaHeader(1);
    WriteFeaSections();
    WriteFeaMaterials();
    WriteFeaStories();
    RecordWriter out(file);
    WriteNodes(*data, model, out);
    WriteFrames(*data, model, out);
    WriteLoads(*data, model, out);
  }
  kvq::output::CommitSideFile(file, name);
}
