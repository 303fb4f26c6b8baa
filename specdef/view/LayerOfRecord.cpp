// Which definition layer a member entity belongs on, and moving the member entities between their
// drawn layers and their definition layers.
#include "specdef/view/ViewSupport.h"

#include "host/GraphicFunc.h"

#include <cstdlib>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

// Turns a member's definition record into a layer name and puts the member's entity on that layer.
// SpecLayerOfRecord chooses a routine by kind; each routine reads the record by host id, starts
// from kLayerDefault and replaces it when a flag matches. The beam, column, brace and node
// routines also call the mark drawers, so asking for a layer is not a pure query. ApplySpecLayers
// moves the entities, or returns them to the layer id that SaveOriginalLayers stored, so the
// saving has to happen while they are still on their drawn layers.
bool IsOne(long long value) { return std::llabs(value) == 1; }

// The definition layer of a beam; its end marks are drawn.
const wchar_t* BeamLayer(int hostId) {
  SBeam beam;
  GetSBeam(hostId, beam);
  const wchar_t* layer = kLayerDefault;
  // The first match wins, so the order is a priority. A beam with couplingBeam 1 and transferBeam
  // 3, as ToggleLinkBeam leaves it, goes on the LIAN layer; with couplingBeam 2 and transferBeam 3
  // neither field selects a layer and the later tests decide.
  if (IsOne(beam.couplingBeam))
    layer = L"VORN_SPECBE_LIAN";
  else if (IsOne(beam.transferBeam))
    layer = L"VORN_SPECBE_WAZH";
  else if (std::abs(beam.transferBeam) == 2)
    layer = L"VORN_SPECBE_NWAZH";
  else if (IsOne(beam.portalFrameBeam))
    layer = L"VORN_SPECBE_MENGANG";
  else if (IsOne(beam.dissipativeBeam))
    layer = L"VORN_SPECBE_HAONENG";
  else if (std::abs(beam.noRedistribution) == 2)
    layer = L"VORN_SPECBE_TF";
  // Tested after the chain so that it replaces whichever layer was chosen there.
  if (SpecSolidDisplay && beam.solidElement != 0) layer = L"VORN_SPEC_SOLID";
  DrawBeamEndMarks(beam, hostId);
  return layer;
}

const wchar_t* ColumnLayer(int hostId) {
  SColumn column;
  GetSColumn(hostId, column);
  const wchar_t* layer = kLayerDefault;
  if (IsOne(column.cornerColumn))
    layer = L"VORN_SPECCL_JIAO";
  else if (IsOne(column.portalFrameColumn))
    layer = L"VORN_SPECCL_MENGANG";
  else if (IsOne(column.transferColumn))
    layer = L"VORN_SPECCL_KUANGZHI";
  DrawColumnEndMarks(column, hostId);
  return layer;
}

const wchar_t* BraceLayer(int hostId) {
  SBrace brace;
  GetSBrace(hostId, brace);
  DrawBraceEndMarks(brace, hostId);
  return IsOne(brace.frameSupportColumn) ? L"VORN_SPECCL_KUANGZHI" : kLayerDefault;
}

// Whether the wall part an entity shows (its third "QOTAR" value: 0 the whole wall, 1 the first
// part, 2 the second) carries a flag given per part.
bool PartFlagged(const hoxXDataArray* qotar, std::int32_t first, std::int32_t second) {
  // The size test protects the read of the third value below.
  if (!qotar || qotar->size() < 3 || !(IsOne(first) || IsOne(second))) return false;
  switch (qotar->at(2).I32()) {
    // With first 0 and second -1, an entity showing the whole wall or the second part is flagged,
    // and one showing the first part is not.
    case 0: return true;
    case 1: return IsOne(first);
    case 2: return IsOne(second);
    default: return false;
  }
}

const wchar_t* WallLayer(int hostId, const hoxXDataArray* qotar) {
  SWall wall;
  GetSWall(hostId, wall);
  const wchar_t* layer = kLayerDefault;
  if (IsOne(wall.wallKind))
    layer = L"VORN_SPECWA_OUT";
  else if (std::abs(wall.wallKind) == 2)
    layer = L"VORN_SPECWA_LINKONG";
  // Later assignments win here: dual limb replaces short pier, and either replaces the layer
  // chosen from wallKind.
  if (PartFlagged(qotar, wall.shortPierLeft, wall.shortPierRight)) layer = L"VORN_SPECWA_SHORT";
  if (PartFlagged(qotar, wall.dualLimbLeft, wall.dualLimbRight)) layer = L"VORN_SPECWA_DUAL";
  return layer;
}

const wchar_t* NodeLayer(int hostId) {
  SNode node;
  GetSNode(hostId, node);
  DrawNodeMarks(node, hostId);
  // The sign alone decides: 5 gives the CHILD layer, -5 the MAIN layer and 0 the default.
  if (node.constraintPartner > 0) return L"VORN_SPECNODE_CHILD";
  if (node.constraintPartner < 0) return L"VORN_SPECNODE_MAIN";
  return kLayerDefault;
}

// The member entities of the view: "QOTAR" with a positive host id.
const hoxXDataArray* MemberSet(const hoxXDataDict& data) {
  const hoxXDataArray* qotar = data.GetXDataset(kQotarSet);
  return qotar && qotar->at(1).I32() > 0 ? qotar : nullptr;
}

}  // namespace

void SpecLayerOfRecord(int kind, int hostId, hoxLayer& layer, const hoxXDataArray* qotar) {
  const wchar_t* name = kLayerDefault;
  switch (kind) {
    case kBeamKind: name = BeamLayer(hostId); break;
    case kColumnKind: name = ColumnLayer(hostId); break;
    case kBraceKind: name = BraceLayer(hostId); break;
    case kWallKind: name = WallLayer(hostId, qotar); break;
    case kNodeKind: name = NodeLayer(hostId); break;
    default: break;
  }
  layer.SetName(name);
}

void ApplySpecLayers(hoxSelection& selection) {
  for (hoxEntityId id : selection.ids()) {
    hoxXDataDict data;
    if (!GraphicFunc::GetXDataDictAt(id, data)) continue;
    const hoxXDataArray* qotar = MemberSet(data);
    if (!qotar) continue;
    hoxLayer layer;
    SpecLayerOfRecord(qotar->at(0).I32(), qotar->at(1).I32(), layer, qotar);
    // The default name means that no definition applies. The entity is then not put on the default
    // layer but sent back to its saved one; without a saved id it stays where it is.
    if (CString(layer.GetName()).CompareNoCase(kLayerDefault) != 0) {
      GraphicFunc::SetEntLayerAt(id, GraphicFunc::GetLayerIDByName(layer.GetName().c_str()));
      continue;
    }
    const hoxXDataArray* original = data.GetXDataset(kOriginalLayerSet);
    if (original && original->size() > 0) GraphicFunc::SetEntLayerAt(id, original->at(0).I64());
  }
}

void SaveOriginalLayers() {
  hoxSelection all;
  GraphicFunc::FilterEntities(all);
  for (hoxEntityId id : all.ids()) {
    hoxXDataDict data;
    if (!GraphicFunc::GetXDataDictAt(id, data)) continue;
    const hoxXDataArray* qotar = MemberSet(data);
    if (!qotar) continue;
    const int kind = qotar->at(0).I32();
    if (kind != kNodeKind && kind != kWallKind && kind != kColumnKind && kind != kBeamKind && kind != kBraceKind)
      continue;
    // Stores the layer the entity is on at this moment, as the id that ApplySpecLayers reads back.
    GraphicFunc::SetXDatasetAt(id, kOriginalLayerSet, hoxXDataArray{hoxXData(GraphicFunc::GetEntLayerAt(id))});
  }
}

extern "C" void ResetSpecGJColor() {
  hoxLayer existing;
  // A nonzero result is taken as the layer not being there. The layers must exist before
  // ApplySpecLayers looks up their ids by name.
  if (GraphicFunc::GetLayerByName(kLayerDefault, existing) != 0) CreateSpecLayers();
  hoxSelection all;
  GraphicFunc::FilterEntities(all);
  ApplySpecLayers(all);
}
