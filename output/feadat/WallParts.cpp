// The parts of meshed walls and of the shells that transfer beams became: per part its own node list,
// the tie nodes, the shell elements with their stiffness factors, the corner and opening nodes, the
// coupling beams over and under the opening, the wall columns beside it, the nodes of the top and
// bottom edges and the element loads case by case.
#include "output/feadat/FeaWriter.h"
#include "host/HostApp.h"
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "model/WallEdgeLines.h"
#include "output/feadat/PartSections.h"
#include "output/feadat/ShellParts.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "services/ModelCheckErrors.h"
#include "services/SSStdioFile.h"
#include "resources/StringTable.h"
#include "resources/strings/MeshPartsStringIds.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include "building/MemberKinds.h"

using kvq::model::MeshFace;
using kvq::model::MeshPoint;
using kvq::output::Coordinate;
using kvq::output::Direction;
using kvq::output::FollowingLookup;
using kvq::output::PartNodeNumbers;
using kvq::output::RecordWriter;

namespace {

constexpr int kKrexParameter = 122;
constexpr int kWallShapeCheck = 1020;
constexpr int kInsideFrameColumn = 1;
constexpr int kTransferBeam = 1;
constexpr float kOpeningCornerNear = 60.0f;
constexpr float kOpeningCornerReach = 200.0f;

bool IsGradientCase(int loadCase) { return loadCase >= 20 && loadCase <= 29; }

// The width of a section in metres; 0 when it resolves to no shape.
double SectionWidth(CPSect* section) {
  const geSect* shape = section != nullptr ? GetMemberSect(*section) : nullptr;
  return shape != nullptr ? shape->B() * 0.001 : 0.0;
}

// The settings the parts read once per writing run.
struct WallPartSettings {
  bool krex = false;
  float frameColumnThickness = 0.2f;  // thickness factor of transfer-shell elements in frame columns
  bool codeFamily = false;            // the host's building code is not of the home family
};

WallPartSettings ReadWallPartSettings() {
  WallPartSettings settings;
  settings.krex = kvq::specdef::IntParameter(kKrexParameter) != 0;
  CString value;
  ReadDesignControlKey(value, L"框支柱内梁壳元厚度折减系数", L"0.2", 1);
  settings.frameColumnThickness = static_cast<float>(std::wcstod(value.GetString(), nullptr));
  settings.codeFamily = QGetBuildingCodeType() != 0;
  return settings;
}

// Lists a part reuses from the part before, so that the parts of a run do not allocate them anew.
struct WallPartBuffers {
  PartNodeNumbers localNumbers;
  std::vector<int32_t> topEdgeNodes;
  std::vector<int32_t> bottomEdgeNodes;
  std::vector<std::pair<float, int32_t>> keyedEdgeNodes;
  std::vector<Point3f> arcPositions;  // the mesh points of an arc wall's part
};

// The wall beams and wall columns the parts of a run refer to: consecutive walls mostly refer to
// the same or the next records, so that each look-up moves on from the one before.
struct WallPartLookups {
  explicit WallPartLookups(kvq::output::FeaWriter& pipeline)
      : wallBeams(pipeline.data->wallBeams),
        wallColumns(pipeline.data->wallColumns),
        wallBeamNumbers(pipeline.numbering.WallBeamIdMap),
        wallColumnNumbers(pipeline.numbering.WallColumnIdMap) {}

  FollowingLookup<const std::map<int32_t, WallBeamRecord>> wallBeams;
  FollowingLookup<const std::map<int32_t, WallColumnRecord>> wallColumns;
  FollowingLookup<std::map<int, int>> wallBeamNumbers;
  FollowingLookup<std::map<int, int>> wallColumnNumbers;
};

Direction WithoutNegativeZeros(Direction d) {
  for (double& value : d)
    if (value == 0.0) value = 0.0;
  return d;
}

// One part of a wall or of a transfer shell.
class WallPartWriter {
 public:
  WallPartWriter(kvq::output::FeaWriter& pipeline, RecordWriter& out, kvq::output::WrittenNodeNumbers& written,
                 const WallPartSettings& settings, WallPartBuffers& buffers, WallPartLookups& lookups, const CPWA& wall)
      : pipeline_(pipeline),
        store_(*pipeline.data),
        out_(out),
        written_(written),
        settings_(settings),
        buffers_(buffers),
        lookups_(lookups),
        wall_(wall),
        mesh_(*wall.mesh),
        local_(buffers.localNumbers),
        arcCentre_(wall.ArcCentreNode()) {
    buffers.localNumbers.Fill(mesh_);
    if (wall.id < 0) beam_ = store_.beams.Find(-wall.id);
    // The part reads two entries of the wall's definition array and none of its grades.
    if (beam_ == nullptr && wall.hostEntityId != 0) GetSWallEntries(wall.hostEntityId, definition_);
  }

  void Write(int partNumber);

 private:
  bool IsShell() const { return beam_ != nullptr; }
  bool IsWallBeamShell() const { return IsShell() && beam_->specialKind != kTransferBeam && beam_->couplingBeam != 0; }
  int Stage() const { return IsShell() ? beam_->constructionStage : wall_.constructionStage; }
  const WallBeamRecord* WallBeam(int32_t key) const {
    const auto* entry = key != 0 ? lookups_.wallBeams.Find(key) : nullptr;
    return entry != nullptr ? &entry->second : nullptr;
  }
  int WallBeamNumber(int32_t key) const {
    const auto* entry = lookups_.wallBeamNumbers.Find(key);
    return entry != nullptr ? entry->second : 0;
  }

  void PartLine(int partNumber);
  void Elements();
  void Corners();
  void Opening();
  void CouplingBeams();
  void PieceLines(const std::array<int32_t, 4>& keys, const char* side);
  void WallColumns();
  void EdgeNodes();
  void EdgeNodeLine(const std::vector<int32_t>& nodes);
  void ShellLoads();
  void WallLoads();
  int LocalNumber(int32_t node) const { return local_.Find(node); }
  Direction LoadDirection(const MeshFace& face, int32_t type) const;

  kvq::output::FeaWriter& pipeline_;
  const CPDataSS& store_;
  RecordWriter& out_;
  kvq::output::WrittenNodeNumbers& written_;
  const WallPartSettings& settings_;
  WallPartBuffers& buffers_;
  WallPartLookups& lookups_;
  const CPWA& wall_;
  const CPSup& mesh_;
  const CPBE* beam_ = nullptr;
  SpecialDefine::SWall definition_;
  const PartNodeNumbers& local_;  // the mesh's local numbers, in the buffers
  // The wall's arc centre node, 0 for a straight wall: the part line, the node positions, the
  // lengths beside the wall columns and every surface load's direction depend on it.
  const int32_t arcCentre_;
};

void WallPartWriter::Write(int partNumber) {
  PartLine(partNumber);
  // The points of an arc wall are placed on the arc; the others are written where the mesh has them.
  if (arcCentre_ != 0) {
    wall_.MeshNodeCoords(buffers_.arcPositions);
    kvq::output::WritePartNodes(out_, mesh_, buffers_.arcPositions);
  } else {
    kvq::output::WritePartNodes(out_, mesh_);
  }
  kvq::output::WritePartTieNodes(out_, mesh_, written_);
  Elements();
  Corners();
  if (!IsShell() && wall_.HasOpening()) Opening();
  if ((!IsShell() && wall_.HasOpening()) || IsWallBeamShell()) CouplingBeams();
  if (!IsShell()) WallColumns();
  EdgeNodes();
  if (IsShell())
    ShellLoads();
  else if (pipeline_.writingStiffFile == 0)
    WallLoads();
  out_.Line<"*ENDPART">();
}

void WallPartWriter::PartLine(int partNumber) {
  out_.Keyword("*PART");
  if (IsShell()) {
    out_.Add<"%d\tT=%s B=%d CS=%d G=C%d L=%d TWR=%d">(partNumber, IsWallBeamShell() ? "WALLBEAM" : "TRANSBEAM",
                                                      beam_->id, 7, Stage(), wall_.floor, wall_.tower);
  } else if (arcCentre_ != 0 && wall_.InclineKind() == 0) {
    const CPJD* centre = store_.FindNode(arcCentre_);
    const Point3f c = centre != nullptr ? Point3f{centre->x, centre->y, centre->z} : Point3f{};
    auto planRadius = [&](int32_t corner) {
      const Point3f p = store_.GetNodeCoord(corner);
      return std::hypot(static_cast<double>(p.x) - c.x, static_cast<double>(p.y) - c.y);
    };
    using namespace kvq::model;
    const double radius = (planRadius(wall_.corners[kTopJ]) + planRadius(wall_.corners[kTopI])) / 2.0;
    out_.Add<"%d\tT=%s C=%g,%g,%g R=%g G=C%d L=%d TWR=%d">(partNumber, "ARCWALL", Coordinate{c.x * 0.001},
                                                           Coordinate{c.y * 0.001}, Coordinate{c.z * 0.001},
                                                           radius * 0.001, Stage(), wall_.floor, wall_.tower);
  } else {
    const char* kind = "WALL";
    if (arcCentre_ != 0)
      kind = "WALL3D";
    else if (wall_.wallBeamKeys1[1] != 0 || wall_.wallBeamKeys2[1] != 0)
      kind = "WALL2";
    out_.Add<"%d\tT=%s G=C%d L=%d TWR=%d">(partNumber, kind, Stage(), wall_.floor, wall_.tower);
  }
  const bool loaded = std::any_of(mesh_.faces.begin(), mesh_.faces.end(),
                                  [](const MeshFace& face) { return face.loads && !face.loads->empty(); });
  if (loaded) out_.Add<" STRS=1">();
  out_.Add<" REF=%d_%d_%d">(wall_.id, wall_.floor, wall_.numberOnFloor);
  const double krex = std::fabs(definition_.axialStiffnessReduction);
  if (!IsShell() && settings_.krex && std::fabs(krex - 1.0) < 0.001) out_.Add<" KREX=%g">(krex);
  out_.EndLine();
}

void WallPartWriter::Elements() {
  out_.Line<"\t*PLANAR">();
  const int material = wall_.material != nullptr ? wall_.material->id : 0;
  const WallBeamRecord* upper = WallBeam(wall_.wallBeamKeys1[0]);
  const WallBeamRecord* lower = WallBeam(wall_.wallBeamKeys2[0]);
  auto holds = [this](const WallBeamRecord* record, int element) {
    return record != nullptr && std::find(record->elements.begin(), record->elements.end(),
                                          kvq::model::WallElementRef{wall_.id, element}) != record->elements.end();
  };
  for (std::size_t f = 0; f < mesh_.faces.size(); ++f) {
    const MeshFace& face = mesh_.faces[f];
    const int element = static_cast<int>(f + 1);
    double thickness = wall_.thickness * 0.001;
    if (IsShell() && face.faceValue == kInsideFrameColumn)
      thickness = static_cast<float>(wall_.thickness) * settings_.frameColumnThickness * 0.001;
    double rf1 = wall_.factor, rf2 = std::fabs(definition_.outOfPlaneStiffness), coupling = 1.0;
    const WallBeamRecord* band = holds(upper, element) ? upper : holds(lower, element) ? lower : nullptr;
    if (band != nullptr || IsWallBeamShell()) {
      coupling = band != nullptr ? std::fabs(band->factor) : beam_->stiffAmplify;
      if (settings_.codeFamily) rf1 = rf2 = 1.0;
    }
    out_.Add<"\t%d\tT=%s N=">(element, "S");
    kvq::output::AddElementNodes(out_, mesh_, face);
    out_.Line<"M=%d H=%g RF=%g,%g RFLL=%g ECC=0 RFWM=1,0">(material, thickness, rf1, rf2, coupling);
  }
}

void WallPartWriter::Corners() {
  std::array<int, 4> numbers{};
  bool irregular = false;
  for (std::size_t k = 0; k < 4; ++k) {
    numbers[k] = LocalNumber(wall_.corners[k]);
    irregular = irregular || numbers[k] == 0;
  }
  if (irregular) {
    CString text;
    wall_.Describe(text);
    LogWarning(LoadResString(kStrFeaWallShapeIrregular), text.GetString());
    AddModelCheckError(kWallShapeCheck, kWallKind, wall_.floor, wall_.numberOnFloor, wall_.hostEntityId);
    // A corner the mesh lacks takes the mesh node nearest to it.
    for (std::size_t k = 0; k < 4; ++k) {
      if (numbers[k] != 0 || wall_.corners[k] == 0) continue;
      const Point3f corner = store_.GetNodeCoord(wall_.corners[k]);
      double best = std::numeric_limits<double>::max();
      for (std::size_t p = 0; p < mesh_.points.size(); ++p) {
        if (mesh_.points[p].nodeId == 0) continue;
        const Point3f at = store_.GetNodeCoord(mesh_.points[p].nodeId);
        const double d = std::hypot(static_cast<double>(at.x) - corner.x, static_cast<double>(at.y) - corner.y,
                                    static_cast<double>(at.z) - corner.z);
        if (d < best) {
          best = d;
          numbers[k] = static_cast<int>(p + 1);
        }
      }
    }
  }
  out_.Line<"\t*CORNER">();
  out_.Line<"\tN=%d,%d,%d,%d">(numbers[0], numbers[1], numbers[2], numbers[3]);
}

void WallPartWriter::Opening() {
  const float start = wall_.openingStart, sill = wall_.openingSill;
  const float end = start + wall_.openingWidth, head = sill + wall_.openingHeight;
  // Bottom-left, bottom-right, top-right, top-left, and where the mesh recorded each.
  const std::array<std::array<float, 2>, 4> corners{{{start, sill}, {end, sill}, {end, head}, {start, head}}};
  const std::array<int32_t, 4> recorded = OpeningCornersAround(mesh_);
  const int count = static_cast<int>(mesh_.points.size());
  std::array<int, 4> numbers{};
  for (std::size_t k = 0; k < 4; ++k) {
    if (recorded[k] >= 1 && recorded[k] <= count) {
      numbers[k] = recorded[k];
      continue;
    }
    const float u = corners[k][0], v = corners[k][1];
    float best = kOpeningCornerReach;
    for (int p = 0; p < count && numbers[k] == 0; ++p) {
      const MeshPoint& point = mesh_.points[static_cast<std::size_t>(p)];
      if (std::fabs(point.x - u) < kOpeningCornerNear && std::fabs(point.y - v) < kOpeningCornerNear)
        numbers[k] = p + 1;
    }
    for (int p = 0; p < count && numbers[k] == 0; ++p) {
      const MeshPoint& point = mesh_.points[static_cast<std::size_t>(p)];
      if (const float d = std::hypot(point.x - u, point.y - v); d <= best) best = d;
    }
    for (int p = 0; p < count && numbers[k] == 0; ++p) {
      const MeshPoint& point = mesh_.points[static_cast<std::size_t>(p)];
      if (std::hypot(point.x - u, point.y - v) == best) numbers[k] = p + 1;
    }
  }
  out_.Line<"\t*HOLE">();
  out_.Line<"\t%d N=%d,%d,%d,%d POS=%g,%g,%g,%g">(1, numbers[0], numbers[1], numbers[2], numbers[3], start * 0.001,
                                                  wall_.openingWidth * 0.001, sill * 0.001,
                                                  wall_.openingHeight * 0.001);
}

void WallPartWriter::CouplingBeams() {
  out_.Line<"\t*WBEM">();
  if (IsWallBeamShell()) {
    out_.Line<"\tTID=%d BID=%d TH=%g BH=%g">(beam_->id, 0, WallHeightSpan(wall_) * 0.001, 0.0);
    return;
  }
  const std::array<int32_t, 4>& up = wall_.wallBeamKeys1;
  const std::array<int32_t, 4>& down = wall_.wallBeamKeys2;
  const double above =
      std::max(0.0, (static_cast<double>(WallHeightSpan(wall_)) - wall_.openingSill - wall_.openingHeight) * 0.001);
  const double sill = wall_.openingSill * 0.001;
  if (up[1] == 0 && down[1] == 0) {
    const WallBeamRecord* top = WallBeam(up[0]);
    const WallBeamRecord* bottom = WallBeam(down[0]);
    const int topId = top != nullptr && !top->nodes.empty() && !top->elements.empty() ? up[0] : 0;
    const int bottomId = bottom != nullptr ? down[0] : 0;
    out_.Line<"\tTID=%d BID=%d TH=%g BH=%g">(topId, bottomId, above, sill);
    return;
  }
  if (up[1] == 0) {
    out_.Line<"\tTID=%d TH=%g">(up[0] != 0 ? WallBeamNumber(up[0]) : 0, above);
  } else {
    PieceLines(up, "TN");
    if (down[1] == 0) {
      out_.Line<"\tBID=%d BH=%g">(down[0] != 0 ? WallBeamNumber(down[0]) : 0, std::max(0.0, sill));
      return;
    }
  }
  PieceLines(down, "NB");
}

// The pieces 2 to 4 of a cut band: number, corners and height.
void WallPartWriter::PieceLines(const std::array<int32_t, 4>& keys, const char* side) {
  for (std::size_t k = 1; k < keys.size() && keys[k] != 0; ++k) {
    const WallBeamRecord* piece = WallBeam(keys[k]);
    const std::array<int32_t, 4> corners = piece != nullptr ? piece->cornerPoints : std::array<int32_t, 4>{};
    const double height = piece != nullptr ? piece->height * 0.001 : 0.0;
    out_.Line<"\t%d N=%d,%d,%d,%d H=%g T=%s">(WallBeamNumber(keys[k]), corners[0], corners[1], corners[2], corners[3],
                                              height, side);
  }
}

void WallPartWriter::WallColumns() {
  auto number = [this](int32_t key) {
    const auto* record = key != 0 ? lookups_.wallColumns.Find(key) : nullptr;
    if (record == nullptr || record->second.topNodes.empty()) return 0;
    const auto* entry = lookups_.wallColumnNumbers.Find(key);
    return entry != nullptr ? entry->second : 0;
  };
  const double length = wall_.PlanLengthAbout(arcCentre_);
  const double left = wall_.HasOpening() ? static_cast<double>(wall_.openingStart) : length;
  const double right = length - wall_.openingStart - wall_.openingWidth;
  out_.Line<"\t*WCOL">();
  out_.Line<"\tLID=%d RID=%d LH=%g RH=%g">(number(wall_.wallColumnKeys[0]), number(wall_.wallColumnKeys[1]),
                                           left * 0.001, right * 0.001);
}

// The top and bottom edges' node lines, both edges found in one walk of the wall's mesh.
void WallPartWriter::EdgeNodes() {
  const kvq::model::WallEdgeRequest requests[] = {{kvq::model::kTopEdge, &buffers_.topEdgeNodes},
                                                  {kvq::model::kBottomEdge, &buffers_.bottomEdgeNodes}};
  CollectMeshEdgeNodes(wall_, requests);
  out_.Line<"\t*TOPNODE">();
  EdgeNodeLine(buffers_.topEdgeNodes);
  out_.Line<"\t*BOTNODE">();
  EdgeNodeLine(buffers_.bottomEdgeNodes);
}

// An edge's model nodes along the wall; a node without a local number counts as 0 at its start.
void WallPartWriter::EdgeNodeLine(const std::vector<int32_t>& nodes) {
  std::vector<std::pair<float, int32_t>>& keyed = buffers_.keyedEdgeNodes;
  keyed.clear();
  for (int32_t node : nodes) {
    const int local = LocalNumber(node);
    if (local == 0)
      keyed.emplace_back(0.0f, 0);
    else
      keyed.emplace_back(mesh_.points[static_cast<std::size_t>(local - 1)].x, node);
  }
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t k = 0; k < keyed.size(); ++k) {
    if (k == 0)
      out_.Add<"\t%d">(keyed[k].second);
    else
      out_.Add<" %d">(keyed[k].second);
  }
  out_.EndLine();
}

void WallPartWriter::ShellLoads() {
  const double width = SectionWidth(beam_->section);
  for (const auto& [loadCase, load] : beam_->lineLoads) {
    if (!IsGradientCase(loadCase) || load == nullptr) continue;
    out_.Line<"\t*USE-STLD LCID=%d">(loadCase);
    out_.Line<"\t*THERGRAD">();
    const double depth = load->points[1][CPLoadLn::kPosition];
    for (std::size_t f = 0; f < mesh_.faces.size(); ++f)
      kvq::output::WriteGradientLine(out_, static_cast<int>(f + 1), load->points[1][CPLoadLn::kValue],
                                     depth > 0.001 ? depth : width);
  }
}

void WallPartWriter::WallLoads() {
  std::set<int> cases;
  for (const MeshFace& face : mesh_.faces)
    if (face.loads)
      for (const auto& [loadCase, load] : *face.loads)
        if (!pipeline_.options.qt3d || loadCase == 1 || loadCase == 2) cases.insert(loadCase);
  for (int loadCase : cases) {
    out_.Line<"\t*USE-STLD LCID=%d">(loadCase);
    out_.Line<"%s">(IsGradientCase(loadCase) ? "\t*THERGRAD" : "\t*PLATELOAD");
    for (std::size_t f = 0; f < mesh_.faces.size(); ++f) {
      const MeshFace& face = mesh_.faces[f];
      if (!face.loads) continue;
      const int element = static_cast<int>(f + 1);
      const bool four = face.pointCount == 4;
      for (const auto& [itemCase, load] : *face.loads) {
        if (itemCase != loadCase || load == nullptr) continue;
        const std::array<float, 8>& v = load->values;
        if (IsGradientCase(loadCase)) {
          kvq::output::WriteGradientLine(out_, element, v[0], v[1] > 0.001f ? v[1] : 0.0f);
        } else if (load->distribution == 2) {
          if (four)
            out_.Line<"\t%d\tT=1 F=%g,%g,%g,%g G=0">(element, -v[0], -v[1], -v[2], -v[3]);
          else
            out_.Line<"\t%d\tT=1 F=%g,%g,%g G=0">(element, -v[0], -v[1], -v[2]);
        } else if (load->distribution == 0 || load->distribution == 3 || load->distribution == 4) {
          const Direction d = LoadDirection(face, load->distribution);
          if (four)
            out_.Line<"\t%d\tT=2 F=%g,%g,%g,%g D=%g,%g,%g G=0">(element, v[0], v[1], v[2], v[3], d[0], d[1], d[2]);
          else
            out_.Line<"\t%d\tT=2 F=%g,%g,%g D=%g,%g,%g G=0">(element, v[0], v[1], v[2], d[0], d[1], d[2]);
        }
      }
    }
  }
}

// The direction of a surface load of type 0 or 4 (horizontal, normal to the wall) or 3 (vertical),
// in the frame of the part's nodes.
Direction WallPartWriter::LoadDirection(const MeshFace& face, int32_t type) const {
  using kvq::output::Cross;
  using kvq::output::UnitVector;
  if (arcCentre_ != 0) {
    auto at = [&](int k) {
      const Point3f& p =
          buffers_.arcPositions.at(static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1));
      return Direction{p.x, p.y, p.z};
    };
    const Direction p1 = at(0), p2 = at(1), p3 = at(2);
    const Direction n =
        UnitVector(Cross({p3[0] - p2[0], p3[1] - p2[1], p3[2] - p2[2]}, {p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]}));
    if (type == 3) return WithoutNegativeZeros({-n[0] * n[2], -n[1] * n[2], n[0] * n[0] + n[1] * n[1]});
    return WithoutNegativeZeros(UnitVector({n[0], n[1], 0.0}));
  }
  kvq::model::Axis3f x{}, y{}, n{};
  float deviation = 0.0f;
  wall_.LocalAxes(x, y, n, deviation);
  if (type == 3) return WithoutNegativeZeros(UnitVector({-x[2], -y[2], 0.0}));
  const Direction h{n[0], n[1], 0.0};
  return WithoutNegativeZeros({x[0] * h[0] + x[1] * h[1], y[0] * h[0] + y[1] * h[1], n[0] * h[0] + n[1] * h[1]});
}

}  // namespace

namespace kvq::output {

void WriteWallParts(kvq::output::FeaWriter& pipeline, int& partNumber) {
  const WallPartSettings settings = ReadWallPartSettings();
  RecordWriter out(*pipeline.outFile);
  kvq::output::WrittenNodeNumbers written(pipeline, L"*PART");
  const CPDataSS& store = *pipeline.data;
  WallPartBuffers buffers;
  WallPartLookups lookups(pipeline);
  // Walls come in ascending id order, then the shells of beams.
  kvq::output::InOrderNotes<int> partNumbers(pipeline.numbering.PartNumberMap);
  auto write = [&](const CPWA& wall) {
    if (wall.solid || !wall.mesh) return;
    WallPartWriter(pipeline, out, written, settings, buffers, lookups, wall).Write(++partNumber);
    partNumbers(wall.id, partNumber);
  };
  for (const auto& [id, wall] : store.walls) write(wall);
  for (const auto& [id, beam] : store.beams)
    if (beam.shellWall && !beam.solid) write(*beam.shellWall);
}

}  // namespace kvq::output
