#pragma once
// The export fixture: a small two-storey analysis store built in code, shared by the export tests.
// Floor 0 holds the supports, floors 1 and 2 a rigid floor each; ids are floor × 1,000,000 + n.
// Each test takes the store and changes what its case needs.
#include "AnalysisStoreBuilder.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPLoad.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <array>
#include <memory>

namespace exportfixture {

constexpr int kFloorIds = 1000000;

// Support nodes of floor 0.
constexpr int kFixedWithRecord = 1;     // kind 1, a support record of six restraints, a spring in UZ
constexpr int kPlanar = 2;              // kind 4
constexpr int kFixedWithoutRecord = 3;  // kind 1 without a support record, springs in UX and RZ
constexpr int kFixedDisplaced = 4;      // kind 1, a prescribed displacement in UZ and RX
constexpr int kSpringLinked = 5;        // kind 1, a support record naming node 6 as its partner
constexpr int kPartner = 6;             // free node
// Floor 1: a master and its slave carrying loads of every kind.
constexpr int kMaster1 = kFloorIds + 9;
constexpr int kLoaded = kFloorIds + 1;
constexpr int kLinkNode = kFloorIds + 2;  // carries a link definition and a support axis
// Materials: a grade by its steel grade code where it has steel.
constexpr int kConcreteC30 = 1;
constexpr int kSteelS355 = 2;     // code 80253
constexpr int kCompositeA53 = 3;  // C40 with code 80272
constexpr int kUserMaterial = 4;  // its own properties
constexpr int kFixedModulusMaterial = 5;
// The beams' section: a 300 × 600 rectangle.
constexpr int kBeamSection = 1;
// Bars, one element segment each (the segment has its bar's id): a straight beam of 6000 on floor
// 1 with loads of several kinds, an arc beam on floor 2 (ends 6000 apart, centre 3000 below the
// chord's middle: a quarter circle of radius 4242.64), a generated column from floor 0 to floor 1
// and a brace from floor 1 to floor 2 (plan 6000, rise 3000).
constexpr int kBeam = kFloorIds + 1;
constexpr int kArcBeam = 2 * kFloorIds + 10;
constexpr int kArcCentre = 2 * kFloorIds + 10;
constexpr int kColumn = kFloorIds + 11;
constexpr int kBrace = 2 * kFloorIds + 21;
constexpr int kBraceHostId = 8;
// A wall on floor 1 along y = 6000 from x 6000 (its start) to x 0, 3000 high, 200 thick, stage 7,
// with an opening (1500 from its start, sill 900, 1200 wide, 1500 high), gravity loads on its top
// grid line and a mesh of two regions: region 1 a wall column's (key 51), region 2 both a wall
// beam's (key 41, factor -0.6) and the wall column's.
constexpr int kWall = kFloorIds + 31;
constexpr int kWallTopLine = kFloorIds + 41;
constexpr int kWallBeamKey = 41;
constexpr int kWallColumnKey = 51;
// An arc wall on floor 2 under the arc beam: straight along its bottom (the beam's grid line on
// floor 1), the arc beam's grid line along its top.
constexpr int kArcWall = 2 * kFloorIds + 31;
// Slabs of floor 1 on the four corner nodes: 49 mm (not exported), 50 mm in host room 7 (meshed
// flat, two triangles) and 120 mm in host room 8.
constexpr int kThinSlab = kFloorIds + 51;
constexpr int kSlab50 = kFloorIds + 52;
constexpr int kSlab120 = kFloorIds + 53;

class ExportFixture {
 public:
  ExportFixture() : store_(std::make_unique<CPDataSS>()) {
    CPDataSS& s = *store_;
    CurrentAnalysisData = store_.get();
    s.floorCount = 2;
    AddNode(kFixedWithRecord, 0, 0, 0, 1);
    AddNode(kPlanar, 6000, 0, 0, 4);
    AddNode(kFixedWithoutRecord, 6000, 6000, 0, 1);
    AddNode(kFixedDisplaced, 0, 6000, 0, 1);
    AddNode(kSpringLinked, 3000, 0, 0, 1);
    AddNode(kPartner, 3000, 0, -500, 2);
    s.nodeConstraints[kFixedWithRecord] = {0, 0, 1, 1, 1, 1, 1, 1};
    s.nodeSprings[kFixedWithRecord] = {0, 0, 1000, 0, 0, 0};
    s.nodeSprings[kFixedWithoutRecord] = {500, 0, 0, 0, 0, 2};
    s.nodeConstraints[kFixedDisplaced] = {0, 0, 1, 1, 1, 1, 1, 1};
    s.nodeDofValues[kFixedDisplaced] = {-9999, -9999, 0.01, 0.5, -9999.005, -9999};
    s.nodeConstraints[kSpringLinked] = {kPartner, 0, 1, 0, 0, 0, 0, 0};
    s.nodeSprings[kSpringLinked] = {0, 300, 400, 0, 0, 0};
    for (int storey = 1; storey <= 2; ++storey) {
      const int base = storey * kFloorIds;
      const float z = 3000.0f * static_cast<float>(storey);
      AddNode(base + 1, 0, 0, z, 2);
      AddNode(base + 2, 6000, 0, z, 2);
      AddNode(base + 3, 6000, 6000, z, 2);
      AddNode(base + 4, 0, 6000, z, 2);
      AddNode(base + 9, 3000.7f, 3000.2f, z, 2);
      for (int n : {1, 2, 3, 4}) Node(base + n).rigidFloor = base + 9;
      Node(base + 9).rigidFloor = -1;
    }
    CPJD& loaded = Node(kLoaded);
    loaded.deadTotal = 20;
    loaded.liveTotal = 10;
    loaded.addedMass = {0.5f, 0.5f, 0.5f};
    for (int kind : {1, 2, 100, 14, 10001}) AddNodalLoad(kLoaded, kind, {0, 0, -10, 0, 0, 2});
    Node(kMaster1).deadTotal = 50;
    s.nodeAxes[kLinkNode] = {3, 4, 0, 0, 0, 0};
    SpecialDefine::SNLProp link;
    link.linkType = 2;
    link.dofActive = {1, 0, 0, 0, 0, 0};
    link.ke = {100, 200, 0, 0, 0, 0};
    link.ce = {7, 8, 0, 0, 0, 0};
    link.p2 = {3, 0, 0, 0, 0, 0};
    link.dofNonlinear = {1, 1, 0, 0, 0, 0};
    s.nodeLinks.Put(kLinkNode, link);
    AddMaterial(kConcreteC30, CPMat::kConcrete, 30, 0);
    AddMaterial(kSteelS355, CPMat::kSteel, 0, 80253);
    AddMaterial(kCompositeA53, CPMat::kSteelConcrete, 40, 80272);
    AddMaterial(kUserMaterial, CPMat::kUserDefined, 0, 0).properties = {2.5, 25, 30000, 0.2, 1e-5};
    AddMaterial(kFixedModulusMaterial, CPMat::kFixedModulus, 0, 0);
    AddNode(kArcCentre, 3000, -3000, 6000, 2);
    AddSection(kBeamSection, geSect(geShape(kShapeRect, {300, 600})));
    AddBars();
    AddWallWithOpening();
    AddSlabs();
  }
  ~ExportFixture() { CurrentAnalysisData = nullptr; }

  CPMat& AddMaterial(int id, int kind, float concreteGrade, float steelCode) {
    CPMat& material = store_->materials[id];
    material.id = id;
    material.kind = kind;
    material.concreteGrade = concreteGrade;
    material.steelGrade = steelCode;
    return material;
  }

  void AddSection(int id, geSect shape) {
    CPSect& record = store_->sections[id];
    record.id = id;
    record.override = std::make_shared<geSect>(std::move(shape));
  }

  CPDataSS& Store() { return *store_; }
  CPJD& Node(int id) { return store_->nodes.at(id); }

  void AddNode(int id, float x, float y, float z, int kind) {
    CPJD node;
    node.id = id;
    node.floor = id / kFloorIds;
    node.x = x;
    node.y = y;
    node.z = z;
    node.kind = kind;
    store_->nodes[id] = node;
  }

  void AddNodalLoad(int node, int loadKind, std::array<float, 6> components, int origin = 2) {
    CPLoadJD load;
    load.origin = origin;
    load.components = components;
    const int id = store_->loads.AddLoad(loadKind, load);
    Node(node).loads.push_back({loadKind, &store_->loads.NodalLoadAt(id)});
  }

  // A line load of one case on a bar or segment list: (position, value) points as the analysis
  // model holds them, in global axes.
  void AddLineLoad(kvq::model::LineLoadList& list, int loadKind, int distribution, int direction,
                   std::vector<std::array<float, 2>> points) {
    build_.LineLoad(list, loadKind, distribution, direction, points);
  }

  void AddBars() {
    CPDataSS& s = *store_;
    AddGridLine(kBeam, kLoaded, kLoaded + 1, 0);
    AddGridLine(kArcBeam, 2 * kFloorIds + 1, 2 * kFloorIds + 2, kArcCentre);
    CPBE beam;
    beam.id = kBeam;
    beam.floor = 1;
    beam.hostEntityId = 5;
    beam.gridLine = &s.gridLines.at(kBeam);
    beam.stiffAmplify = 1.5f;
    beam.section = &s.sections.at(kBeamSection);
    beam.endCodeJ = 1;
    beam.aux1 = 250;
    AddLineLoad(beam.lineLoads, 1, 3, 2, {{0, -10}, {-1, -10}});
    AddLineLoad(beam.lineLoads, 210, 3, 2, {{0, -1}, {-1, -1}});
    s.AddBeam(beam);
    beam.id = kArcBeam;
    beam.floor = 2;
    beam.gridLine = &s.gridLines.at(kArcBeam);
    s.AddBeam(beam);
    CPBeamEle element;
    element.id = kBeam;
    element.nodeI = kLoaded;
    element.nodeJ = kLoaded + 1;
    element.member = s.beams.Find(kBeam);
    element.auxA = 0.3f;
    element.endCodeI = 1;
    element.offsetI = {10.7f, -5.2f, 0};
    element.haunchI = {100, 50};
    AddLineLoad(element.lineLoads, 1, 3, 2, {{0, -10}, {-1, -10}});
    AddLineLoad(element.lineLoads, 10001, 1, 2, {{-0.5f, -20}});
    AddLineLoad(element.lineLoads, 14, 3, 2, {{0, 1}, {-1, 1}});
    AddLineLoad(element.lineLoads, 101, 3, 1, {{0, 2}, {-1, 2}});
    s.AddBeamEle(element);
    element = CPBeamEle{};
    element.id = kArcBeam;
    element.nodeI = 2 * kFloorIds + 1;
    element.nodeJ = 2 * kFloorIds + 2;
    element.member = s.beams.Find(kArcBeam);
    s.AddBeamEle(element);

    AddGridLine(kColumn, kFixedWithRecord, kLoaded, 0);
    AddGridLine(kBrace, kFloorIds + 3, 2 * kFloorIds + 4, 0);
    CPCL column;
    column.id = kColumn;
    column.floor = 1;
    column.gridLine = &s.gridLines.at(kColumn);
    column.material = &s.materials.at(kConcreteC30);
    s.AddColumn(column);
    CPBarEle bar;
    bar.id = kColumn;
    bar.nodeI = kFixedWithRecord;
    bar.nodeJ = kLoaded;
    bar.member = s.columns.Find(kColumn);
    bar.auxB = 0.25f;
    bar.endCodeJ = 2;
    s.AddColumnEle(bar);
    CPBR brace;
    brace.id = kBrace;
    brace.floor = 2;
    brace.hostEntityId = kBraceHostId;
    brace.gridLine = &s.gridLines.at(kBrace);
    brace.constructionStage = 7;
    brace.angle = 30;
    brace.endOffsetJ = {0, 0, -120.6f};
    AddLineLoad(brace.lineLoads, 2, 1, 2, {{-0.5f, -6}});
    s.AddBrace(brace);
    bar = CPBarEle{};
    bar.id = kBrace;
    bar.nodeI = kFloorIds + 3;
    bar.nodeJ = 2 * kFloorIds + 4;
    bar.member = s.braces.Find(kBrace);
    AddLineLoad(bar.lineLoads, 1, 3, 2, {{0, -4}, {-1, -4}});
    s.AddBraceEle(bar);
  }

  // A panel load of one case on a mesh face: its first four values.
  void AddFaceLoad(kvq::model::MeshFace& face, int loadKind, std::array<float, 4> values) {
    build_.FaceLoad(face, loadKind, values);
  }

  void AddWallWithOpening() {
    CPDataSS& s = *store_;
    const int f1 = kFloorIds;
    AddGridLine(kFloorIds + 42, kFixedWithoutRecord, kFixedDisplaced, 0);  // bottom
    AddGridLine(kWallTopLine, f1 + 3, f1 + 4, 0);
    AddGridLine(kFloorIds + 43, kFixedWithoutRecord, f1 + 3, 0);
    AddGridLine(kFloorIds + 44, kFixedDisplaced, f1 + 4, 0);
    CPWA wall;
    wall.id = kWall;
    wall.floor = 1;
    wall.thickness = 200;
    wall.constructionStage = 7;
    wall.material = &s.materials.at(kConcreteC30);
    wall.corners = {kFixedWithoutRecord, kFixedDisplaced, f1 + 4, f1 + 3};
    wall.boundary = {kFloorIds + 42, kFloorIds + 44, kWallTopLine, kFloorIds + 43};
    wall.openingStart = 1500;
    wall.openingSill = 900;
    wall.openingWidth = 1200;
    wall.openingHeight = 1500;
    wall.wallBeamKeys1[0] = kWallBeamKey;
    wall.wallColumnKeys[1] = kWallColumnKey;
    auto& top = wall.lineLoads[kWallTopLine];
    AddLineLoad(top, 1, 3, 2, {{0, 10}, {-1, 20}});  // piecewise dead load: uniform 15 over 6000
    AddLineLoad(top, 2, 1, 2, {{-0.5f, 30}});        // live point load at the middle
    AddLineLoad(top, 101, 3, 1, {{0, 5}, {-1, 5}});  // along the wall: not a gravity load
    AddLineLoad(top, 14, 3, 2, {{0, 5}, {-1, 5}});   // the pressure case: not exported
    auto mesh = std::make_shared<CPSup>();
    mesh->points = {{kFixedWithoutRecord, 0, 0, 0},
                    {kFixedDisplaced, 0, 6000, 0},
                    {f1 + 4, 0, 6000, 3000},
                    {f1 + 3, 0, 0, 3000},
                    {0, 0, 3000, 3000},
                    {0, 0, 3005, 3000},
                    {0, 0, 3000, 0},
                    {0, 0, 3000, 1500}};
    kvq::model::MeshFace region1;  // bottom-i, bottom middle, top middle, top-i
    region1.pointCount = 4;
    region1.points = {1, 7, 5, 4};
    kvq::model::MeshFace region2;  // wall middle, top middle, 5 beside it, top-j: off the bottom edge
    region2.pointCount = 4;
    region2.points = {8, 5, 6, 3};
    mesh->faces = {region1, region2};
    AddFaceLoad(mesh->faces[0], 2, {1, 2, 3, 4});
    AddFaceLoad(mesh->faces[0], 1, {5, 6, 7, 8});
    AddFaceLoad(mesh->faces[1], 1, {9, 10, 11, 12});
    AddFaceLoad(mesh->faces[1], 14, {13, 14, 15, 16});
    wall.mesh = mesh;
    s.AddWall(wall);
    s.wallBeams[kWallBeamKey].factor = -0.6f;
    s.wallBeams[kWallBeamKey].elements = {{kWall, 2}};
    s.wallColumns[kWallColumnKey].elements = {{kWall, 1}, {kWall, 2}};

    AddGridLine(2 * kFloorIds + 42, f1 + 1, 2 * kFloorIds + 1, 0);
    AddGridLine(2 * kFloorIds + 43, f1 + 2, 2 * kFloorIds + 2, 0);
    CPWA arc;
    arc.id = kArcWall;
    arc.floor = 2;
    arc.thickness = 250;
    arc.corners = {f1 + 1, f1 + 2, 2 * kFloorIds + 2, 2 * kFloorIds + 1};
    arc.boundary = {kBeam, 2 * kFloorIds + 43, kArcBeam, 2 * kFloorIds + 42};
    s.AddWall(arc);
  }

  void AddSlabs() {
    CPDataSS& s = *store_;
    const int f1 = kFloorIds;
    AddGridLine(f1 + 61, f1 + 1, f1 + 2, 0);
    AddGridLine(f1 + 62, f1 + 2, f1 + 3, 0);
    AddGridLine(f1 + 63, f1 + 3, f1 + 4, 0);
    AddGridLine(f1 + 64, f1 + 4, f1 + 1, 0);
    CPSB slab;
    slab.floor = 1;
    slab.slabKind = 1;
    slab.boundary = {f1 + 61, f1 + 62, f1 + 63, f1 + 64};
    slab.material = &s.materials.at(kConcreteC30);
    const struct {
      int id, thickness, room;
    } slabs[] = {{kThinSlab, 49, 7}, {kSlab50, 50, 7}, {kSlab120, 120, 8}};
    for (const auto& row : slabs) {
      slab.id = row.id;
      slab.thickness = row.thickness;
      slab.hostEntityId = row.room;
      slab.mesh = nullptr;
      if (row.id == kSlab50) {
        auto mesh = std::make_shared<CPSup>();
        mesh->points = {{f1 + 1, 0, 0, 0}, {f1 + 2, 0, 6000, 0}, {f1 + 3, 0, 6000, 6000}, {0, 0, 0, 6000}};
        kvq::model::MeshFace face;
        face.pointCount = 3;
        face.points = {1, 2, 3, 0};
        mesh->faces.push_back(face);
        face.points = {1, 3, 4, 0};
        face.faceValue = 20;
        mesh->faces.push_back(face);
        slab.mesh = mesh;
      }
      s.AddSlab(slab);
    }
  }

  void AddGridLine(int id, int nodeI, int nodeJ, int centre) {
    CPWG line;
    line.id = id;
    line.floor = id / kFloorIds;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    line.arcCentre = centre;
    store_->gridLines[id] = line;
  }

  // A column or wall of a floor with a construction stage, for the stage count.
  void AddColumn(int id, int stage) {
    CPCL column;
    column.id = id;
    column.floor = id / kFloorIds;
    column.constructionStage = stage;
    store_->AddColumn(column);
  }
  void AddWall(int id, int stage) {
    CPWA wall;
    wall.id = id;
    wall.floor = id / kFloorIds;
    wall.constructionStage = stage;
    store_->AddWall(wall);
  }

 private:
  std::unique_ptr<CPDataSS> store_;
  kvqtest::AnalysisStoreBuilder build_{*store_};
};

}  // namespace exportfixture
