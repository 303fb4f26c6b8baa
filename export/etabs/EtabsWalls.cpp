// The walls of the store as area pieces: names of material and property, stiffness factors,
// temperatures, face loads and construction step of each wall, then its pieces: one per mesh element,
// or the wall's own four corners (or the pieces around its opening) in one piece.
#include "export/etabs/EtabsWalls.h"

#include "building/KvqLoads.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsLoadNames.h"
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "resources/strings/EtabsStringIds.h"
#include "services/ProblemReport.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/Format.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kvq::etabs {

namespace {

constexpr int kParameterTemperatureLoads = 113;  // 1: temperature loads on
constexpr int kParameterConcreteUnitWeight = 801;
constexpr int kHostWallKind = 1;
constexpr int kFaceLoadType = 75;

// The material and property names of the wall; a steel-plate wall of a 9.2 file adds its own
// composite material to the model.
void SetWallMaterial(EtabsModel& model, const CPWA& wall, EtabsArea& area) {
  const CPMat* m = wall.material;
  const float grade = m != nullptr ? m->concreteGrade : 0.0f;
  const int t = wall.thickness;
  const int p = wall.steelPlate;
  std::wstring name;
  if (p > 0 && model.options.version == 0) {
    name = kvq::FormatWide(L"G%.0f-%d-%d", static_cast<double>(grade), t, p);
    CPMat concrete;
    concrete.kind = CPMat::kConcrete;
    concrete.concreteGrade = grade;
    EtabsMaterial material;
    material.name = name;
    material.strength = grade;
    material.e = concrete.ElasticModulus();
    material.nu = concrete.PoissonRatio();
    const float steelWeight = kvqGetPvel(kParameterSteelUnitWeight)->Float();
    const float concreteWeight = kvqGetPvel(kParameterConcreteUnitWeight)->Float();
    material.unitWeight =
        t > 0 ? (static_cast<float>(p) * steelWeight + static_cast<float>(std::max(t - p, 0)) * concreteWeight) /
                    static_cast<float>(t)
              : 0.0f;
    material.density = material.unitWeight * 0.1f;
    model.materials.push_back(material);
  } else if (p > 0) {
    name = ConcreteName(grade, L"");
    area.steelPlate = 1;
    area.steelMaterial = SteelGradeName(m != nullptr ? m->SteelGrade() : 0);
    area.steelThickness = p;
  } else if (m != nullptr && m->Kind() == CPMat::kSteel) {
    name = SteelGradeName(m->SteelGrade());
  } else {
    name = ConcreteName(grade, L"");
  }
  area.property = p > 0 && model.options.version == 1 ? kvq::FormatWide(L"W%d-G%d", t, p)
                                                       : kvq::FormatWide(L"W%d%s", t, name.c_str());
  area.material = name;
}

// The record every piece of the wall starts from.
EtabsArea PreparedPiece(EtabsModel& model, ModelRelationData& host, const CPWA& wall) {
  EtabsArea area;
  SetWallMaterial(model, wall, area);
  area.number = wall.id;
  area.areaKind = 1;
  area.thickness = wall.thickness;
  area.story = model.StoryOfFloor(wall.floor);
  area.tower = wall.tower;
  SetWallStiffnessFactors(wall, area);
  if (kvqGetPvel(kParameterTemperatureLoads)->Short() == 1)
    MeanNodeTemperatures(model, {wall.corners.begin(), wall.corners.end()}, area.tempUp, area.tempDown);
  WallFaceLoads(host, wall, area.faceLoads);
  area.constructionStep = wall.constructionStage != 0 ? wall.constructionStage : wall.floor;
  model.memberStage.try_emplace(area.constructionStep, 1);
  return area;
}

// The wall as one piece of its four corners, a pier of its first wall column.
EtabsArea WholeWallPiece(EtabsModel& model, const CPWA& wall, const EtabsArea& record) {
  EtabsArea piece = record;
  piece.readingName = kvq::FormatWide(L"W%d", wall.id);
  for (std::size_t k = 0; k < 4; ++k) {
    piece.nodes[k] = wall.corners[k];
    model.usedNodes.try_emplace(wall.corners[k], model.allNodes[wall.corners[k]]);
  }
  // A wall without a wall column belongs to no pier (a "WC0" would name a pier nobody declares).
  if (wall.wallColumnKeys[0] != 0) piece.pierSpandrel = kvq::FormatWide(L"WC%d", wall.wallColumnKeys[0]);
  piece.wallPart = 1;
  return piece;
}

bool ListsElement(const std::vector<kvq::model::WallElementRef>* elements, int wallId, int element) {
  return elements != nullptr &&
         std::find(elements->begin(), elements->end(), kvq::model::WallElementRef{wallId, element}) != elements->end();
}

template <class Table>
const std::vector<kvq::model::WallElementRef>* ElementsOf(const Table& table, int key) {
  if (key == 0) return nullptr;
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second.elements;
}

}  // namespace

bool IsTriangleOrQuadrangle(const kvq::model::MeshFace& face, int pointCount) {
  const int corners = face.pointCount;
  return (corners == 3 || corners == 4) &&
         std::all_of(face.points.begin(), face.points.begin() + corners,
                     [pointCount](int index) { return index >= 1 && index <= pointCount; });
}

void SetWallStiffnessFactors(const CPWA& wall, EtabsArea& area) {
  SpecialDefine::SWall special;
  if (wall.id > 0) GetSWall(wall.hostEntityId, special);
  area.bendingFactor = special.outOfPlaneStiffness;
  area.membraneFactor = special.axialStiffnessReduction;
}

void ReadAreas(EtabsModel& model, const CPDataSS& store) {
  ReadWalls(model, store);
  ReadSlabs(model, store);
}

void ReadWalls(EtabsModel& model, const CPDataSS& store) {
  ModelRelationData& host = *Get();
  if (host.naturalCount == nullptr) host.ReadModel();
  for (const auto& [id, wall] : store.walls) {
    if (model.options.wallMode == 0 && wall.ArcCentreNode() != 0) {
      ReadArcWall(model, store, wall);
      continue;
    }
    const EtabsArea record = PreparedPiece(model, host, wall);
    EtabsAreaList pieces;
    // The mesh, when asked for and present; else the wall as a whole, so that no wall is lost.
    if (model.options.wallMode == 1 && wall.mesh) ReadMeshedWall(model, store, wall, record, pieces);
    else if (wall.HasOpening()) ReadWallOpeningPieces(model, store, wall, record, pieces);
    else pieces.push_back(WholeWallPiece(model, wall, record));
    model.areas.insert(model.areas.end(), pieces.begin(), pieces.end());
  }
}

void ReadMeshedWall(EtabsModel& model, const CPDataSS& store, const CPWA& wall, const EtabsArea& record,
                    EtabsAreaList& pieces) {
  if (!wall.mesh) return;
  const int beams[2] = {wall.wallBeamKeys1[0], wall.wallBeamKeys2[0]};
  const int columns[2] = {wall.wallColumnKeys[0], wall.wallColumnKeys[1]};
  const std::array beamElements{ElementsOf(store.wallBeams, beams[0]), ElementsOf(store.wallBeams, beams[1])};
  const std::array columnElements{ElementsOf(store.wallColumns, columns[0]), ElementsOf(store.wallColumns, columns[1])};
  const int pointCount = static_cast<int>(wall.mesh->points.size());
  MeshPointNodes nodes(model, *wall.mesh, model.StoryOfFloor(wall.floor), [&wall](const kvq::model::MeshPoint& point) {
    Point3f at;
    const kvq::model::PlanePoint plane{point.x, point.y};
    wall.PlanePointsTo3D(0.0f, 0.0f, std::span(&plane, 1), std::span(&at, 1));
    return at;
  });
  int k = 0;
  for (const kvq::model::MeshFace& face : wall.mesh->faces) {
    ++k;
    if (!IsTriangleOrQuadrangle(face, pointCount)) {
      kvq::services::ReportProblem(kStrEtabsWallElementRefused, wall.id, k);
      continue;
    }
    const int corners = face.pointCount;
    EtabsArea piece = record;
    piece.readingName = kvq::FormatWide(L"W%dE%d", wall.id, k);
    piece.wallPart = 3;
    for (std::size_t b = 0; b < 2 && piece.wallPart == 3; ++b)
      if (ListsElement(beamElements[b], wall.id, k)) {
        piece.pierSpandrel = kvq::FormatWide(L"WB%d", beams[b]);
        piece.wallPart = 2;
        piece.couplingFactor = std::fabs(wall.wallBeamFactor);
      }
    for (std::size_t c = 0; c < 2 && piece.wallPart == 3; ++c)
      if (ListsElement(columnElements[c], wall.id, k)) {
        piece.pierSpandrel = kvq::FormatWide(L"WC%d", columns[c]);
        piece.wallPart = 1;
      }
    for (std::size_t j = 0; j < static_cast<std::size_t>(corners); ++j) piece.nodes[j] = nodes.At(face.points[j]);
    if (corners == 3) piece.nodes[3] = piece.nodes[2];
    pieces.push_back(piece);
  }
}

void WallFaceLoads(ModelRelationData& host, const CPWA& wall, CaseValues& faceLoads) {
  const int32_t naturalFloors = host.naturalCount != nullptr ? *host.naturalCount : 0;
  if (wall.numberOnFloor <= 0 || wall.floor < 1 || wall.floor > naturalFloors || host.naturalToStandard == nullptr)
    return;
  host.ReadFlr(host.naturalToStandard[wall.floor - 1]);
  int count = 0;
  kvqGetLoad(kHostWallKind, wall.numberOnFloor, &count, nullptr, nullptr, INT_MAX);
  if (count <= 0) return;
  std::vector<int> cases(static_cast<std::size_t>(count)), indexes(static_cast<std::size_t>(count));
  kvqGetLoad(kHostWallKind, wall.numberOnFloor, &count, cases.data(), indexes.data(), count);
  int tableSize = 0;
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetLod(&tableSize, &table);
  const float height = WallHeightSpan(wall);
  for (std::size_t k = 0; k < cases.size() && k < static_cast<std::size_t>(count); ++k) {
    if (table == nullptr || indexes[k] < 1 || indexes[k] > tableSize) continue;
    const kvqhost::HostLoadDef& definition = table[indexes[k] - 1];
    if (static_cast<int>(definition.type + 0.001) != kFaceLoadType) continue;
    const std::wstring name = LoadCaseName(cases[k]);
    if (name.empty()) continue;
    if (!(height > 0.0f)) {  // the load per height would divide by 0
      kvq::services::ReportProblem(kStrEtabsWallWithoutHeight, wall.id);
      return;
    }
    const double v = -0.5 * (definition.r[0] + definition.r[1]) * (definition.r[3] / (height / 1000.0)) * 0.001;
    faceLoads[name] += static_cast<float>(v);
  }
}

}  // namespace kvq::etabs
