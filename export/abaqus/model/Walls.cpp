// Meshed walls to shell elements: every mesh element of a wall becomes a shell (split into smaller
// ones where a hanging node lies on one of its edges), with its steel-plate layer, and goes into
// the wall-column or wall-beam set that lists it; the walls' opening corners, corners, edge nodes
// and panel records are kept for the later steps; in named-set mode a load beam along the bottom
// carries the wall's line loads.
#include "export/abaqus/model/FeaInfoReader.h"
#include "export/abaqus/model/ShellMaterial.h"

#include "export/abaqus/model/MaterialNames.h"
#include "export/abaqus/model/PlaneTests.h"
#include "export/abaqus/model/WallKeys.h"
#include "export/abaqus/model/WallLoadBeam.h"
#include "export/common/CoordinateRounding.h"
#include "geometry/PolygonSplitter.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kvq::abaqus {

namespace {

// Turns each wall's mesh faces into registered shells and files them under the wall columns and
// wall beams that list them. ReadWalls first builds the lists of columns and beams per wall and
// the index of hanging-node triples, then runs one WallConversion per meshed wall. Within a run
// each face goes from points to export nodes, through the split at hanging nodes, to AddShell,
// which adds the plate layer and the set entries. The data the wall as a whole leaves behind
// (corners, panel, loads) follows after its faces. Results collect in the shared DataModel, so the
// claim lists and node triples must be there before the first wall is converted.
constexpr int kHandOverKind = 5;
// An opening corner is the first mesh point within this distance in both plane coordinates (mm).
constexpr float kOpeningCornerReach = 60.0f;

// Both numbers have to match, because mesh elements are numbered from 1 within each wall: element
// 7 of one wall and element 7 of another are different elements.
bool ListsElement(const std::vector<model::WallElementRef>& elements, int wallId, int number) {
  return std::any_of(elements.begin(), elements.end(),
                     [&](const model::WallElementRef& e) { return e.wallId == wallId && e.element == number; });
}

// The mesh point numbers (from 1) of the opening's corners: bottom-left, bottom-right, top-right,
// top-left; 0 where none is found.
std::array<int, 4> OpeningCornerPoints(const CPWA& wall) {
  // Zero can stand for "not found" because point numbers start at 1. An opening with start 1000,
  // width 900, sill 0 and height 2100 has its corners at (1000, 0), (1900, 0), (1900, 2100) and
  // (1000, 2100).
  std::array<int, 4> points{};
  if (!wall.HasOpening()) return points;
  const float s0 = wall.openingStart;
  const float s1 = s0 + wall.openingWidth;
  const float t0 = wall.openingSill;
  const float t1 = t0 + wall.openingHeight;
  const std::array<std::array<float, 2>, 4> corners = {{{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}}};
  const std::vector<model::MeshPoint>& mesh = wall.mesh->points;
  // A corner recorded with the mesh takes precedence when it is a valid point number; the search
  // by coordinates serves only the corners without one.
  const std::array<int32_t, 4> recorded = OpeningCornersAround(*wall.mesh);
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const int given = recorded[k];
    if (given >= 1 && static_cast<std::size_t>(given) <= mesh.size()) {
      points[k] = given;
      continue;
    }
    // The first point in mesh order wins, not the nearest. The reach is a square: a point 50 off
    // in both directions passes, though it lies about 70.7 away.
    for (std::size_t p = 0; p < mesh.size(); ++p)
      if (std::abs(mesh[p].x - corners[k][0]) <= kOpeningCornerReach &&
          std::abs(mesh[p].y - corners[k][1]) <= kOpeningCornerReach) {
        points[k] = static_cast<int>(p) + 1;
        break;
      }
  }
  return points;
}

// The node-pair triples of the model (m_vecNodeFlagA) by their first node: the offsets of that
// node's triples, ascending.
using TriplesByNode = std::map<int, std::vector<std::size_t>>;

// An incomplete triple at the end is left out: with 7 entries the offsets are 0 and 3. The offsets
// point into the vector passed in, so the index is good only while that vector keeps its entries
// in place.
TriplesByNode IndexTriples(const std::vector<int>& triples) {
  TriplesByNode index;
  for (std::size_t t = 0; t + 2 < triples.size(); t += 3) index[triples[t]].push_back(t);
  return index;
}

// One wall's conversion, with the state its elements share.
class WallConversion {
 public:
  // Keeps references only, so the reader, model, store, wall and index must outlive the object.
  // The index is built once and shared by all walls.
  WallConversion(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store, const CPWA& wall,
                 const TriplesByNode& triples)
      : reader_(reader), model_(model), store_(store), wall_(wall), triples_(triples) {}

  void Run();

 private:
  int NodeOfPoint(int point);
  std::vector<int> HangingTriples(const std::vector<int>& nodes);
  std::vector<std::vector<int>> SplitAtHangingNodes(const std::vector<int>& nodes, const std::vector<int>& triples,
                                                    int index);
  void AddShell(DmShellElem shell, int index, bool split);
  void ClaimForWallColumn(const DmShellElem& shell, const DmShellElem* plate, int index);
  void ClaimForWallBeam(DmShellElem& shell, DmShellElem* plate, int index);
  void AddPlateToSet(const CString& set, const CString& key, const DmShellElem& plate);
  void AddToWallSet(const wchar_t* prefix, int number, const DmShellElem& shell, const DmShellElem* plate);

  const FeaInfoReader& reader_;
  DataModel& model_;
  const CPDataSS& store_;
  const CPWA& wall_;
  const TriplesByNode& triples_;
  std::map<int, int> pointNodes_;  // mesh point (from 1) -> export node
  std::vector<DmShellElem> shells_;
  CString plateMaterial_;
  int plateThickness_ = 0;
};

// Faces that share a mesh point must get the same export node, or the shells would not be
// connected; the map ensures this for points without a node id, which would otherwise get a new
// node at each use. The point must lie within 1 to the number of mesh points, which Run checks
// before it calls.
int WallConversion::NodeOfPoint(int point) {
  if (const auto known = pointNodes_.find(point); known != pointNodes_.end()) return known->second;
  const model::MeshPoint& mp = wall_.mesh->points[static_cast<std::size_t>(point) - 1];
  int node = mp.nodeId;
  if (node != 0) {
    reader_.EnsureExportNode(model_, store_, node);
  } else {
    const model::PlanePoint plane{mp.x, mp.y};
    Point3f at;
    wall_.PlanePointsTo3D(0.0f, 0.0f, std::span(&plane, 1), std::span(&at, 1));
    node = reader_.NewExportNode(model_, at.x, at.y, at.z, wall_.floor, wall_.tower);
  }
  pointNodes_[point] = node;
  return node;
}

// The node-pair triples (a, b, c) with a and b nodes of the element and c no beam attachment; their
// markers are set.
std::vector<int> WallConversion::HangingTriples(const std::vector<int>& nodes) {
  std::vector<int> found;
  const std::vector<int>& flagsA = model_.m_vecNodeFlagA;
  std::vector<int>& flagsB = model_.m_vecNodeFlagB;
  for (const int a : nodes) {
    const auto ofNode = triples_.find(a);
    if (ofNode == triples_.end()) continue;
    for (const std::size_t t : ofNode->second) {
      const int b = flagsA[t + 1];
      const int c = flagsA[t + 2];
      // A triple counts only when both its ends belong to this element. Since the index files it
      // under its first node alone, it is found once, whichever way round the element runs along
      // that edge.
      if (b == a || std::find(nodes.begin(), nodes.end(), b) == nodes.end() || model_.m_setBeamAttachNode.count(c) != 0)
        continue;
      found.insert(found.end(), {a, b, c});
      // The markers share the offsets of the triples, so they are written only when both vectors
      // have the same length. They are set here whether or not the split that follows succeeds.
      if (flagsB.size() == flagsA.size()) flagsB[t] = flagsB[t + 1] = flagsB[t + 2] = 1;
    }
  }
  return found;
}

// The element's outline with the hanging nodes inserted along its edges, split into triangles and
// quads; empty (reported) when the outline cannot be split.
std::vector<std::vector<int>> WallConversion::SplitAtHangingNodes(const std::vector<int>& nodes,
                                                                  const std::vector<int>& triples, int index) {
  // Every node of the element must already be in m_mapNode, as at() throws for an unknown id;
  // NodeOfPoint has dealt with each of them before this call.
  std::vector<std::array<int, 3>> corners;
  for (const int id : nodes) {
    const DmNode& n = model_.m_mapNode.at(id);
    corners.push_back({exporter::NearestMillimetreInt(n.x), exporter::NearestMillimetreInt(n.y),
                       exporter::NearestMillimetreInt(n.z)});
  }
  const Vec3 normal = PlaneNormalOfPoints(corners);
  // The name refers to the normal, not the wall. A wall running along Y has its normal along X, so
  // its plane coordinates are y and z; taking x instead would flatten the outline to a line.
  const bool alongX = std::abs(normal.x) > std::abs(normal.y);
  std::vector<int> outline;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const int from = nodes[i];
    const int to = nodes[(i + 1) % nodes.size()];
    outline.push_back(from);
    std::vector<std::pair<double, int>> inside;
    for (std::size_t t = 0; t < triples.size(); t += 3) {
      // A triple may name the edge's ends in either order, so both are accepted. The hanging node
      // is brought into the model only after the edge matches, and is passed over when that gives
      // 0.
      const bool onEdge = (triples[t] == from && triples[t + 1] == to) || (triples[t] == to && triples[t + 1] == from);
      const int c = triples[t + 2];
      if (!onEdge || reader_.EnsureExportNode(model_, store_, c) == 0) continue;
      const DmNode& a = model_.m_mapNode.at(from);
      const DmNode& p = model_.m_mapNode.at(c);
      inside.emplace_back(std::hypot(p.x - a.x, p.y - a.y, p.z - a.z), c);
    }
    // Sorting by distance from the edge's start keeps the outline in running order: on an edge
    // from 0 to 3000, nodes at 2000 and 1000 are inserted as 1000, 2000. The check below keeps a
    // node named by two triples from entering the outline twice.
    std::sort(inside.begin(), inside.end());
    for (const auto& [distance, c] : inside)
      if (std::find(outline.begin(), outline.end(), c) == outline.end()) outline.push_back(c);
  }
  std::vector<double> u;
  std::vector<double> v;
  for (const int id : outline) {
    const DmNode& n = model_.m_mapNode.at(id);
    u.push_back(alongX ? n.y : n.x);
    v.push_back(n.z);
  }
  std::vector<std::vector<int>> pieces;
  if (geSplit::SplitPolygon(u, v, pieces) != geSplit::SplitStatus::kDone) {
    LogWarning(LoadResString(kStrAbaqusWallElementNotSplit).GetString(), wall_.id, index + 1);
    return {};
  }
  // The splitter answers in positions within the outline, which become node ids here: with outline
  // 11, 12, 40, 13, 14 the piece 1, 2, 3 becomes 12, 40, 13. The inner index hides the parameter
  // of the same name.
  for (std::vector<int>& piece : pieces)
    for (int& index : piece) index = outline[static_cast<std::size_t>(index)];
  return pieces;
}

// A set's plate layer: with layered shells the set keeps the plate's material and thickness once,
// else the layer joins the set.
void WallConversion::AddPlateToSet(const CString& set, const CString& key, const DmShellElem& plate) {
  // The key joins set and wall, so the first shell of a wall in a set enters the plate and the
  // later ones change nothing. The plate's element id does not join the set in this mode.
  if (model_.m_bLayeredShell != 0) {
    model_.m_mapLayeredPlate.try_emplace(key, plateMaterial_, plateThickness_);
    return;
  }
  reader_.AppendToNamedSet(model_, set, wall_.id, plate.id);
  reader_.AddWallShellToSet(model_, set, wall_.id, plate, 1);
}

// The first wall column or wall beam of the wall's list whose record lists mesh element index + 1;
// 0 when none does.
template <class Records>
int FirstClaimant(const DataModel::IntMap<DataModel::IntList>& ofWall, const Records& records, int wallId, int index) {
  // An element listed by several records goes to the first one in the order ReadWalls entered
  // them. Since 0 means no claimant, a number entered twice for a wall does no harm, but a record
  // numbered 0 could not be told from none.
  const auto numbers = ofWall.find(wallId);
  if (numbers == ofWall.end()) return 0;
  for (const int number : numbers->second) {
    const auto record = records.find(number);
    if (record != records.end() && ListsElement(record->second.elements, wallId, index + 1)) return number;
  }
  return 0;
}

// Puts the shell (and its plate layer) into the set "<prefix><number>" of the wall.
void WallConversion::AddToWallSet(const wchar_t* prefix, int number, const DmShellElem& shell,
                                  const DmShellElem* plate) {
  CString set;
  set.Format(L"%s%d", prefix, number);
  CString key;
  // Set and wall together make the key: set WC12 of wall 57 gives "WC12+57". ReadWalls builds its
  // wall-beam names in the same form, so the two formats must change together.
  key.Format(L"%s+%d", set.GetString(), wall_.id);
  reader_.AppendToNamedSet(model_, set, wall_.id, shell.id);
  reader_.AddWallShellToSet(model_, set, wall_.id, shell, 0);
  if (plate != nullptr) AddPlateToSet(set, key, *plate);
}

void WallConversion::ClaimForWallColumn(const DmShellElem& shell, const DmShellElem* plate, int index) {
  const int number = FirstClaimant(model_.m_mapWallColumnsOfWall, store_.wallColumns, wall_.id, index);
  if (number == 0) return;
  AddToWallSet(L"WC", number, shell, plate);
  // The first shell claimed for a wall column fixes its stage; later shells, also those of other
  // walls, leave it as it is.
  model_.m_mapWallColumnStage.try_emplace(number, shell.stage);
}

// A wall beam's shells (and plate layers) take the wall beam's floor as their construction step.
void WallConversion::ClaimForWallBeam(DmShellElem& shell, DmShellElem* plate, int index) {
  const int number = FirstClaimant(model_.m_mapWallBeamsOfWall, store_.wallBeams, wall_.id, index);
  if (number == 0) return;
  shell.stage = number / kWallKeyFactor;
  // The shell in hand is a copy, so the new stage is written to the model's entry as well; the set
  // calls below then receive the updated copy.
  model_.m_mapWallShellElem[shell.id].stage = shell.stage;
  if (plate != nullptr) {
    plate->stage = shell.stage;
    model_.m_mapWallShellElem[plate->id].stage = shell.stage;
  }
  AddToWallSet(L"WB", number, shell, plate);
}

void WallConversion::AddShell(DmShellElem shell, int index, bool split) {
  reader_.RegisterWallShell(model_, shell, index, shells_, wall_, split ? 1 : 0);
  DmShellElem plate;
  const bool hasPlate = wall_.steelPlate != 0;
  if (hasPlate) {
    // The plate layer copies the shell, nodes included, and differs in id, material and thickness.
    // It is copied after the shell is registered and before any claim, so both start with the
    // wall's stage.
    plate = shell;
    plate.id = reader_.NextFloorElementNumber(model_, wall_.floor);
    plate.material = plateMaterial_;
    plate.thickness = plateThickness_;
    model_.m_mapWallShellElem.emplace(plate.id, plate);
    model_.m_mapShellPlateElem[shell.id] = plate.id;
  }
  // The column claim comes first because the beam claim may overwrite the shell's stage. A shell
  // listed by both joins both sets, and the column still records the wall's own stage.
  ClaimForWallColumn(shell, hasPlate ? &plate : nullptr, index);
  ClaimForWallBeam(shell, hasPlate ? &plate : nullptr, index);
}

void WallConversion::Run() {
  const CPSup& mesh = *wall_.mesh;
  if (wall_.steelPlate != 0) {
    const int plate = wall_.steelPlate;
    // Layered shells keep the signed value; separate plate shells need a positive thickness, and a
    // negative value counts twice: -10 gives 20, while 10 stays 10. The material is made for the
    // absolute value, 10 in both cases.
    plateThickness_ = model_.m_bLayeredShell != 0 ? plate : (plate > 0 ? plate : -2 * plate);
    if (wall_.material != nullptr)
      plateMaterial_ = reader_.MakeWallSteelMaterial(model_, *wall_.material, static_cast<float>(std::abs(plate)));
  }
  reader_.AddFloorTower(model_, wall_.floor, wall_.tower);

  const std::array<int, 4> cornerPoints = mesh.points.empty() ? std::array<int, 4>{} : OpeningCornerPoints(wall_);
  std::array<int, 4> openingNodes{};
  const CString material = ShellMaterialName(reader_, model_, wall_.material, wall_.thickness);
  const int stage = WallStage(wall_);
  model_.m_mapConstructStage[stage] = 1;

  for (std::size_t j = 0; j < mesh.faces.size(); ++j) {
    const model::MeshFace& face = mesh.faces[j];
    std::vector<int> nodes;
    bool valid = face.pointCount >= 3 && face.pointCount <= 4;
    for (int k = 0; valid && k < face.pointCount; ++k) {
      const int point = face.points[static_cast<std::size_t>(k)];
      // Checked before NodeOfPoint, which indexes the mesh points without a test of its own. One
      // bad point or a node of 0 drops the whole face with a warning, and the remaining faces go
      // on.
      valid = point >= 1 && static_cast<std::size_t>(point) <= mesh.points.size();
      if (!valid) break;
      const int node = NodeOfPoint(point);
      valid = node != 0;
      nodes.push_back(node);
      // Corner nodes are gathered while faces are read, so a corner point that no face uses stays
      // 0.
      for (std::size_t c = 0; c < cornerPoints.size(); ++c)
        if (wall_.HasOpening() && cornerPoints[c] == point) openingNodes[c] = node;
    }
    if (!valid) {
      LogWarning(LoadResString(kStrAbaqusWallElementWithoutNode).GetString(), wall_.id, static_cast<int>(j) + 1);
      continue;
    }
    DmShellElem shell;
    shell.id = reader_.NextFloorElementNumber(model_, wall_.floor);
    shell.wallId = wall_.id;
    shell.material = material;
    shell.thickness = wall_.thickness;
    shell.wallValues[1] = wall_.hostValue;
    shell.nodes = nodes;
    shell.stage = stage;
    shell.floor = wall_.floor;
    shell.extra = wall_.hostEntityId;
    shell.tower = wall_.tower;
    const int index = static_cast<int>(j);

    const std::vector<int> triples = HangingTriples(nodes);
    std::vector<std::vector<int>> pieces;
    if (!triples.empty()) pieces = SplitAtHangingNodes(nodes, triples, index);
    // Pieces are empty both when nothing hangs on the edges and when the split failed; either way
    // the element is kept whole rather than lost.
    if (pieces.empty()) {
      AddShell(shell, index, false);
      continue;
    }
    // Each piece takes over the shell's properties with its own id and nodes. All keep the index
    // of the mesh element, so the wall column or beam that lists that element claims every piece.
    for (const std::vector<int>& piece : pieces) {
      DmShellElem part = shell;
      part.id = reader_.NextFloorElementNumber(model_, wall_.floor);
      part.nodes = piece;
      AddShell(part, index, true);
    }
  }

  const int key = WallKey(wall_);
  // One corner found is enough for an entry; the others keep their place as 0, so the order of the
  // four corners still holds.
  if (std::any_of(openingNodes.begin(), openingNodes.end(), [](int n) { return n != 0; }))
    model_.m_mapWallOpeningCorners[key] = {openingNodes.begin(), openingNodes.end()};
  model_.m_mapWallCorners[key] = {wall_.corners.begin(), wall_.corners.end()};
  if (model_.m_nAnalysisKind == kHandOverKind) {
    wall_.EdgeNodes(model::kBottomEdge, model_.m_mapWallBottomNodes[key]);
    wall_.EdgeNodes(model::kTopEdge, model_.m_mapWallTopNodes[key]);
  }

  DmWallPanel panel;
  panel.wallKey = key;
  panel.material = ConcreteName(wall_.material != nullptr ? wall_.material->concreteGrade : 0.0f);
  panel.thickness = wall_.thickness;
  if (wall_.HasOpening()) {
    panel.hasOpening = 1;
    panel.opening = {wall_.openingStart, wall_.openingSill, wall_.openingWidth, wall_.openingHeight, 0, 0};
  }
  // Each wall load reaches the deck once: the load beam carries those it turns into a line load,
  // the wall's end nodes take the others (all of them without a load beam).
  bool beamMade = false;
  if (model_.m_nBeamLoadMode == 1) {
    wall_.EdgeNodes(model::kBottomEdge, panel.nodes);
    beamMade = AddWallLoadBeam(reader_, model_, store_, wall_, panel.nodes);
  }
  reader_.WallLoadsToNodes(model_, store_, wall_, beamMade ? &LeftOffLoadBeam : nullptr);
  model_.m_mapWallPanels[{wall_.tower, wall_.floor}].push_back(panel);
}

}  // namespace

// The claim lists must be complete before any wall is converted, as each shell looks up its column
// and beam while it is added. Walls without a mesh are logged and passed over, so WallConversion
// can rely on the mesh being there.
void FeaInfoReader::ReadWalls(DataModel& model, const CPDataSS& store) {
  for (const auto& [number, column] : store.wallColumns)
    for (const model::WallPiece& piece : column.wallPieces)
      model.m_mapWallColumnsOfWall[piece.wallId].push_back(number);
  for (const auto& [number, beam] : store.wallBeams)
    for (const model::WallIdList* list : {&beam.secondWalls, &beam.firstWalls})
      for (int i = 0; i < list->count && i < model::WallIdList::kCapacity; ++i) {
        const int wallId = list->ids[static_cast<std::size_t>(i)];
        if (wallId == 0) continue;
        model.m_mapWallBeamsOfWall[wallId].push_back(number);
        CString name;
        name.Format(L"WB%d+%d", number, wallId);
        model.m_mapFloorWallBeamNames[number / kWallKeyFactor].push_back(name);
      }

  const TriplesByNode triples = IndexTriples(model.m_vecNodeFlagA);
  for (const auto& [id, wall] : store.walls) {
    if (wall.mesh != nullptr)
      WallConversion(*this, model, store, wall, triples).Run();
    else
      LogWarning(LoadResString(kStrAbaqusWallWithoutMesh).GetString(), wall.id);
  }

  // A wall column gets its node rows, bottom row first and then top, only when it has elements and
  // neither row is empty. An entry already there is kept.
  for (const auto& [number, column] : store.wallColumns)
    if (!column.elements.empty() && !column.topNodes.empty() && !column.bottomNodes.empty())
      model.m_mapWallNodeRows.try_emplace(number, std::vector<DataModel::IntList>{column.bottomNodes, column.topNodes});
  EnsureFlaggedNodes(model, store);
}

}  // namespace kvq::abaqus
