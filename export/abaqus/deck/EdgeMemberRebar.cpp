// The bars of wall edge members (hidden columns): per leg of an edge member, one vertical element
// per mesh node of the leg between the wall column's two node rows, standing for the bars of its
// tributary strip: a beam element with a thin-walled box section of the strip's steel, or a truss.
#include "export/abaqus/deck/EdgeMemberRebar.h"

#include "export/abaqus/deck/RebarOutput.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/Invariant.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

namespace kvq::abaqus::rebar {

namespace {

constexpr int kHandOverKind = 5;
constexpr float kLeastTotalArea = 14.15f;  // mm²
constexpr float kLeastLegLength = 5;       // mm
constexpr double kLeastPlanDistance = 10;  // mm: leg ends, and a bar position against a node
constexpr float kLeastShare = 10;          // mm²
constexpr double kLeastLength = 5e-7;      // m
constexpr double kLeastBoxWall = 1e-4;     // m
constexpr double kLeastSpan = 1e-6;        // m
constexpr double kBoxCover = 20;           // mm, each face
constexpr int kBoxShapeCode = 7;
constexpr int kHandOverColumnKind = 1;

struct Plan {
  double x = 0, y = 0;
};
// Plan position in the model's millimetres. A node the model does not define gives the origin, not
// an error.
Plan NodePlan(const DataModel& model, int node) {
  const auto found = model.m_mapNode.find(node);
  return found == model.m_mapNode.end() ? Plan{} : Plan{found->second.x, found->second.y};
}
double Distance(Plan a, Plan b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Coinciding points give the zero vector instead of a division by zero; WriteBoxes tests for it
// before using the direction.
Plan Unit(Plan from, Plan to) {
  const double length = Distance(from, to);
  if (!(length > 0)) return {};
  return {(to.x - from.x) / length, (to.y - from.y) / length};
}

// The element of chain position j spans from -t[j] to +t[j+1] along the leg.
struct LegChains {
  // Both chains run in parallel: position j of a and of b are the two ends of one vertical
  // element, and 0 marks a position without a node until DropUnmatchedChainEntries removes it.
  std::vector<int> a, b;  // row-1 and row-0 nodes
  // One entry more than the chains, since neighbouring positions share the boundary between them.
  std::vector<double> t;  // m
};

// One box element's data for the hand-over's elements file.
struct BoxRecord {
  CString name, material;
  int number, nodeA, nodeB;
  // All in metres; back and front are the extents against and along the leg, both stored as
  // positive lengths.
  double halfWidth, back, front, wall;
  std::array<double, 3> direction;
};

// The element and its ARBITRARY section: the closed rectangle 2J wide from -t[j] to t[j+1], of
// steel thickness w, and the section's first axis.
void WriteBoxCards(RebarRun& run, const BoxRecord& box) {
  const RebarUnits& u = run.units;
  run.Print(L"*ELEMENT,TYPE=B31,ELSET=%s\n", box.name.GetString());
  run.Print(L"%d,%d,%d\n", box.number, box.nodeA, box.nodeB);
  run.Print(L"*BEAM SECTION, ELSET=%s,MATERIAL=%s,SECTION=ARBITRARY\n", box.name.GetString(), box.material.GetString());
  // The 4 is the number of wall segments. This line gives the first two corners and the thickness
  // between them; each following line adds a corner and the thickness of the segment leading to
  // it, and the last returns to the first corner to close the box.
  run.Print(L"4,%f,%f,%f,%f,%f\n", u.Length(-box.halfWidth), u.Length(-box.back), u.Length(box.halfWidth),
            u.Length(-box.back), u.Length(box.wall));
  run.Print(L"%f,%f,%f\n", u.Length(box.halfWidth), u.Length(box.front), u.Length(box.wall));
  run.Print(L"%f,%f,%f\n", u.Length(-box.halfWidth), u.Length(box.front), u.Length(box.wall));
  run.Print(L"%f,%f,%f\n", u.Length(-box.halfWidth), u.Length(-box.back), u.Length(box.wall));
  run.Print(L"%.3f,%.3f,%.3f\n", box.direction[0], box.direction[1], box.direction[2]);
}

// One edge member's leg, as the floor's tables give it.
struct LegInput {
  // A reference into the tables of WriteFloor, so a LegInput must not outlive that call.
  const kvqhost::EdgeLeg& leg;
  int wallColumn;
  float length;  // mm
  float share;   // m²
  int floor;     // index from 0
  CString material;
};

class EdgeMemberWriter {
 public:
  explicit EdgeMemberWriter(RebarRun& run) : run_(run) {}

  void WriteFloor(int floor, int count, kvqhost::WallEdgeMPJofFloorProc ofFloor);
  void WriteHandOverElements() const;

 private:
  void WriteLeg(const LegInput& in);
  bool AnchorAndMatch(const LegInput& in, const std::vector<int>& row1, const std::vector<int>& row0,
                      LegChains& chains) const;
  void SetTributaryLengths(const LegInput& in, double halfWidth, LegChains& chains) const;
  void WriteTrusses(const LegInput& in, double halfWidth, const LegChains& chains);
  void WriteBoxes(const LegInput& in, double halfWidth, const LegChains& chains);
  void StoreHandOverBox(const LegInput& in, const BoxRecord& box);

  RebarRun& run_;
  // Set again at the start of each floor, so that unequal node rows are told once per floor and
  // not once per leg.
  bool rowMessagePending_ = false;
  std::vector<BoxRecord> handOver_;
};

enum class Side { kBoth, kOnlyLeft, kOnlyRight, kNeither };
Side SideOf(const kvqhost::EdgeLeg& leg) {
  if (leg.side == L"Both") return Side::kBoth;
  if (leg.side == L"OnlyLeft") return Side::kOnlyLeft;
  if (leg.side == L"OnlyRight") return Side::kOnlyRight;
  // Any other text leaves both ends free: no position is anchored, and both end lengths are
  // measured to the leg's own ends.
  return Side::kNeither;
}

Plan StartOf(const kvqhost::EdgeLeg& leg) { return {leg.start[0], leg.start[1]}; }
Plan EndOf(const kvqhost::EdgeLeg& leg) { return {leg.end[0], leg.end[1]}; }

void EdgeMemberWriter::WriteFloor(int floor, int count, kvqhost::WallEdgeMPJofFloorProc ofFloor) {
  std::map<int, int> presence, grade;
  std::map<int, std::vector<float>> legLengths;
  std::map<int, float> totalArea;
  std::map<int, std::vector<int>> legWalls;
  std::map<int, std::vector<kvqhost::EdgeLeg>> legs;
  if (ofFloor(floor, &presence, &grade, &legLengths, &totalArea, &legWalls, &legs) == 0) return;
  rowMessagePending_ = true;
  for (int k = 0; k < count; ++k) {
    // Checked before the tables are indexed, because operator[] on a map would add a zero entry
    // for a missing member. The per-leg tables are not checked: a missing one becomes an empty
    // list and gives no legs.
    if (presence.count(k) == 0 || totalArea.count(k) == 0 || grade.count(k) == 0) continue;
    if (totalArea[k] < kLeastTotalArea || grade[k] == 0) continue;
    const CString material = run_.Material(grade[k]);
    const std::vector<float>& lengths = legLengths[k];
    const std::vector<int>& walls = legWalls[k];
    const std::vector<kvqhost::EdgeLeg>& legList = legs[k];
    // The three lists are read by the same index, so only the part they all have is used.
    const std::size_t legCount = std::min({lengths.size(), walls.size(), legList.size()});
    // The sum includes legs that are skipped below, so their steel is left out and not moved to
    // the remaining legs.
    const double sum = std::accumulate(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(legCount), 0.0);
    for (std::size_t u = 0; u < legCount; ++u) {
      const kvqhost::EdgeLeg& leg = legList[u];
      if (lengths[u] < kLeastLegLength || leg.nodeCount <= 0 || leg.start.size() < 2 || leg.end.size() < 2) continue;
      if (Distance(StartOf(leg), EndOf(leg)) < kLeastPlanDistance) continue;
      // Steel is shared by leg length: 1200 mm² over legs of 400 and 200 mm gives 800 and 400 mm².
      const auto share = static_cast<float>(totalArea[k] * lengths[u] / sum);
      if (share < kLeastShare) continue;
      WriteLeg(
          {leg, walls[u], lengths[u], static_cast<float>(share * kSquareMetresPerSquareMillimetre), floor, material});
    }
  }
}

void EdgeMemberWriter::WriteLeg(const LegInput& in) {
  const auto rows = run_.model.m_mapWallNodeRows.find(in.wallColumn);
  if (rows == run_.model.m_mapWallNodeRows.end() || rows->second.size() < 2) return;
  const std::vector<int>& row0 = rows->second[0];
  const std::vector<int>& row1 = rows->second[1];
  // The rows are paired by index, top node with bottom node, which only works when they are
  // equally long.
  if (row0.size() != row1.size()) {
    // A wall whose top was adjusted to make an opening: its bars cannot be placed.
    if (rowMessagePending_) {
      CString message;
      message.Format(LoadResString(kStrAbaqusEdgeRowsDiffer).GetString(), in.floor + 1);
      AfxMessageBox(message.GetString(), MB_OK);
      rowMessagePending_ = false;
    }
    return;
  }
  if (row1.empty()) return;
  // Half the box width across the wall, inside the cover: a wall 200 mm thick gives (100 - 20) mm
  // = 0.08 m.
  const double halfWidth = (in.leg.thickness * 0.5 - kBoxCover) * kMetresPerMillimetre;
  if (in.length * kMetresPerMillimetre <= kLeastLength) return;
  LegChains chains;
  if (!AnchorAndMatch(in, row1, row0, chains)) return;
  SetTributaryLengths(in, halfWidth, chains);
  if (run_.model.m_nHiddenColumnRebar != 0)
    WriteTrusses(in, halfWidth, chains);
  else
    WriteBoxes(in, halfWidth, chains);
}

// Fills the chains: the ends anchored on the node rows' ends as the leg's side says (the rows read
// backwards when they run against the leg), then each free position with the first row node
// within 10 mm of an unused bar position of the leg; unmatched positions are dropped.
bool EdgeMemberWriter::AnchorAndMatch(const LegInput& in, const std::vector<int>& row1, const std::vector<int>& row0,
                                      LegChains& chains) const {
  const auto n = static_cast<std::size_t>(in.leg.nodeCount);
  chains.a.assign(n, 0);
  chains.b.assign(n, 0);
  const Side side = SideOf(in.leg);
  // The row may run against the leg; then the leg's start belongs to the row's last node, and the
  // anchors below swap ends.
  const bool along = SameDirection(run_.model, in.leg, row1.front(), row1.back()) != 0;
  const std::size_t front = 0, back = row1.size() - 1;
  const auto anchor = [&](std::size_t position, std::size_t rowIndex) {
    chains.a[position] = row1[rowIndex];
    chains.b[position] = row0[rowIndex];
  };
  std::size_t firstFree = 0, endFree = n;  // free positions [firstFree, endFree)
  if (side == Side::kBoth) {
    anchor(0, along ? front : back);
    anchor(n - 1, along ? back : front);
    firstFree = 1;
    // With a single position both anchors write to it and the second one stays; the free range is
    // then empty.
    endFree = n >= 1 ? n - 1 : 0;
  } else if (side == Side::kOnlyLeft) {
    anchor(0, along ? front : back);
    firstFree = 1;
  } else if (side == Side::kOnlyRight) {
    anchor(n - 1, along ? back : front);
    endFree = n - 1;
  }
  // As soon as one end is anchored, both end nodes of the row are kept out of the matching; with
  // no anchor the whole row takes part.
  const bool inner = side != Side::kNeither;
  const std::size_t rowFirst = inner ? 1 : 0;
  const std::size_t rowEnd = inner ? (row1.size() >= 1 ? row1.size() - 1 : 0) : row1.size();
  // The leg's count may disagree with its list or be negative; the smaller value, at least 0,
  // keeps the indexing below in range.
  const std::size_t points = std::min(in.leg.points.size(), static_cast<std::size_t>(std::max(in.leg.pointCount, 0)));
  std::vector<bool> used(points, false);
  // Positions are filled in the order of the leg's points, not by nearest distance. A point with
  // no node in reach stays unused, and the position goes on to the next point, so the gaps collect
  // at the end of the free range.
  for (std::size_t j = firstFree; j < endFree; ++j) {
    bool done = false;
    for (std::size_t point = 0; point < points && !done; ++point) {
      if (used[point]) continue;
      const Plan at{in.leg.points[point].first, in.leg.points[point].second};
      for (std::size_t m = rowFirst; m < rowEnd && !done; ++m) {
        if (Distance(NodePlan(run_.model, row1[m]), at) >= kLeastPlanDistance) continue;
        anchor(j, m);
        used[point] = true;
        done = true;
      }
    }
  }
  return DropUnmatchedChainEntries(chains.a, chains.b) > 0;
}

void EdgeMemberWriter::SetTributaryLengths(const LegInput& in, double halfWidth, LegChains& chains) const {
  // Runs after the unmatched positions are gone, so a dropped one widens the strips of its
  // neighbours. Three nodes 200 mm apart on a leg anchored at both ends give t = {0, 0.1, 0.1, 0}:
  // each inner boundary lies halfway between two nodes.
  const std::size_t n = chains.a.size();
  chains.t.assign(n + 1, 0.0);
  for (std::size_t j = 1; j < n; ++j) {
    const double half = 0.5 * Distance(NodePlan(run_.model, chains.a[j - 1]), NodePlan(run_.model, chains.a[j]));
    chains.t[j] = EdgeLegLength(half * kMetresPerMillimetre, halfWidth);
  }
  const Side side = SideOf(in.leg);
  // An end length is measured only where that end of the leg is not anchored; at an anchored end t
  // stays 0, so the box stops at the node.
  if (side == Side::kOnlyRight || side == Side::kNeither) {
    const double start = Distance(NodePlan(run_.model, chains.a.front()), StartOf(in.leg)) + in.leg.startExtension;
    chains.t[0] = EdgeLegLength(start * kMetresPerMillimetre, halfWidth);
  }
  if (side == Side::kOnlyLeft || side == Side::kNeither) {
    const double end = Distance(NodePlan(run_.model, chains.a.back()), EndOf(in.leg)) + in.leg.endExtension;
    chains.t[n] = EdgeLegLength(end * kMetresPerMillimetre, halfWidth);
  }
}

// Trusses share the leg's area as the boxes do: by the perimeter of each position's box.
void EdgeMemberWriter::WriteTrusses(const LegInput& in, double halfWidth, const LegChains& chains) {
  const std::size_t n = chains.a.size();
  std::vector<double> weights(n);
  // The perimeter of a box 2 × halfWidth by t[j] + t[j+1]. With halfWidth 0.08 and t = {0, 0.1,
  // 0.1, 0} the weights are 0.52, 0.72 and 0.52, so a share of 0.00088 m² splits into 0.00026,
  // 0.00036 and 0.00026.
  for (std::size_t j = 0; j < n; ++j) weights[j] = 4 * halfWidth + 2 * (chains.t[j] + chains.t[j + 1]);
  const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
  for (std::size_t j = 0; j < n; ++j) {
    // A total that is not positive cannot serve as divisor; the positions then share the area
    // equally.
    const auto area = static_cast<float>(total > 0 ? in.share * weights[j] / total : in.share / static_cast<double>(n));
    const CString name = AddTrussSection(run_.model.m_mapTrussSection, L"WCEMRBar-", area, in.material);
    DmBarElem bar = TrussBar(run_.model.m_nNextElemId++, name, chains.a[j], chains.b[j]);
    bar.floor = in.floor;
    // The truss is only entered in the model here; no card is printed.
    run_.model.m_mapRebarTrussElem[bar.number] = bar;
  }
}

void EdgeMemberWriter::WriteBoxes(const LegInput& in, double halfWidth, const LegChains& chains) {
  const std::size_t n = chains.a.size();
  const double length = in.length * kMetresPerMillimetre;
  // Area divided by the joint perimeter of all n boxes, whose sides along the leg add up to about
  // twice its length. With 0.00088 m², halfWidth 0.08, n = 3 and a 0.4 m leg: 0.00088 / (0.96 +
  // 0.8) = 0.0005 m.
  double wall = in.share / (2 * halfWidth * 2 * static_cast<double>(n) + 2 * length);
  // The lower limit takes precedence over the steel area: a leg with very little steel gets more
  // than its share.
  if (wall <= kLeastBoxWall) wall = kLeastBoxWall;
  // The section's first axis: the leg direction turned a quarter counter-clockwise in plan.
  const Plan d = Unit(EndOf(in.leg), StartOf(in.leg));
  // d points from the leg's end to its start, so a leg along +x has d = (-1, 0) and the axis
  // becomes (0, 1).
  std::array<double, 3> direction{d.y, -d.x, 0.0};
  if (std::hypot(d.x, d.y) <= 1e-6) direction = {0.0, 1.0, 0.0};
  for (std::size_t j = 0; j < n; ++j) {
    if (chains.a[j] == 0 || chains.b[j] == 0) continue;
    // Without extent along the leg the rectangle would collapse to a line, as for a single
    // position anchored at both ends, where both lengths are 0.
    if (std::fabs(chains.t[j]) + std::fabs(chains.t[j + 1]) < kLeastSpan) continue;
    // The element number is only read here, not yet taken; StoreHandOverBox takes the same number
    // for its column, so nothing may advance the counter in between.
    const BoxRecord box{UniqueEdgeRebarName(run_.writer, in.wallColumn),
                        in.material,
                        run_.model.m_nNextElemId,
                        chains.a[j],
                        chains.b[j],
                        halfWidth,
                        chains.t[j],
                        chains.t[j + 1],
                        wall,
                        direction};
    // Boxes also go into the model when the run has no file to print to.
    if (run_.model.m_nAnalysisKind != kHandOverKind && run_.file != nullptr) {
      run_.NextElement(in.wallColumn);
      WriteBoxCards(run_, box);
    } else {
      StoreHandOverBox(in, box);
    }
  }
}

// For the hand-over: the box as a column element of the model with its box section (mm), the
// section named by wall column, element number and direction so that no two boxes share one.
void EdgeMemberWriter::StoreHandOverBox(const LegInput& in, const BoxRecord& box) {
  DataModel& model = run_.model;
  CString name;
  name.Format(L"%d+%d+%.2f+%.2f+%.2f+%d+%d", in.wallColumn, box.number, box.direction[0], box.direction[1],
              box.direction[2], 0, 0);
  DmSection section;
  section.name = name;
  section.elementSet = name;
  section.shapeCode = kBoxShapeCode;
  section.elementKind = kHandOverColumnKind;
  section.steelMaterial = in.material;
  const auto mm = [](double metres) { return static_cast<float>(metres * 1000.0); };
  // Width across the wall, depth along the leg, then the same thickness for the four walls.
  section.dimensions = {mm(2 * box.halfWidth), mm(box.back + box.front), mm(box.wall), mm(box.wall), mm(box.wall),
                        mm(box.wall)};
  section.n1Direction = box.direction;
  // A section already stored under this name is kept unchanged.
  model.m_mapSection.try_emplace(name, section);
  // The column below is always given tower 1, so a model with several towers gets a message
  // instead of the element.
  if (model.m_mapTowerFloors.size() >= 2) {
    AfxMessageBox(LoadResString(kStrAbaqusEdgeRebarTowers).GetString(), MB_OK);
    return;
  }
  handOver_.push_back(box);
  DmBarElem bar;
  bar.number = model.m_nNextElemId++;
  bar.elementKind = kHandOverColumnKind;
  bar.section = name;
  // Counted from 1 in this table, while WriteTrusses stores the index from 0.
  bar.floor = in.floor + 1;
  bar.tower = 1;
  bar.nodeI = box.nodeA;
  bar.nodeJ = box.nodeB;
  model.m_mapBarElem[bar.number] = bar;
}

// The hand-over's boxes, appended to the elements part file of the job.
void EdgeMemberWriter::WriteHandOverElements() const {
  if (handOver_.empty()) return;
  const CString path = run_.writer.m_strJobFolder + run_.writer.m_strJobName + L"_Elements.inp";
  // Opened for appending, so the elements already in the part file stay in front of the boxes.
  auto file = TextStream::Open(path.GetString(), L"a");
  if (!KVQ_VERIFY(file != nullptr, kStrAbaqusPartFileSkipped, path.GetString())) return;
  // A second run on the part file lets WriteBoxCards serve both outputs, with the same cards and
  // unit conversion.
  RebarRun elements(run_.writer, file.get(), run_.model);
  for (const BoxRecord& box : handOver_) WriteBoxCards(elements, box);
}

}  // namespace

int SameDirection(const DataModel& model, const kvqhost::EdgeLeg& leg, int p, int q) {
  if (leg.start.size() < 2 || leg.end.size() < 2) return 0;
  const Plan a = Unit(StartOf(leg), EndOf(leg));
  const Plan b = Unit(NodePlan(model, p), NodePlan(model, q));
  const double dx = a.x - b.x, dy = a.y - b.y;
  // The squared distance of two unit vectors is 2 - 2cos of their angle, so up to 90 degrees
  // counts as the same direction; opposite vectors give 4. A zero vector is at distance 1 from any
  // unit vector and counts as the same.
  return dx * dx + dy * dy <= 2.0 ? 1 : 0;
}

// Compacts both chains in place and keeps their order: {5, 0, 9} with {15, 0, 19} becomes {5, 9}
// with {15, 19}. Only chainA decides, and chainB must be at least as long. Returns the number
// kept.
int DropUnmatchedChainEntries(std::vector<int>& chainA, std::vector<int>& chainB) {
  std::size_t kept = 0;
  for (std::size_t j = 0; j < chainA.size(); ++j) {
    if (chainA[j] == 0) continue;
    chainA[kept] = chainA[j];
    chainB[kept] = chainB[j];
    ++kept;
  }
  chainA.resize(kept);
  chainB.resize(kept);
  return static_cast<int>(kept);
}

double EdgeLegLength(double value, double fallback) {
  constexpr double kShortest = 0.001, kLongest = 4.0;  // m
  // The lower limit is kept and the upper one replaced: 0.001 stays, while 0.0005 and 4.0 give the
  // fallback.
  return value < kShortest || value >= kLongest ? fallback : value;
}

CString UniqueEdgeRebarName(AbaqusInpWriter& writer, int wallColumn) {
  CString name;
  for (int k = 1;; ++k) {
    name.Format(L"EMRebar%d-%d", wallColumn, k);
    // The insertion is the test for a free name. The set belongs to the writer, so the numbering
    // of a wall column goes on from one leg or floor to the next.
    if (writer.m_setEdgeRebarName.insert(name).second) break;
  }
  // Each name handed out is also listed here as a rebar element set, so call this once per
  // element.
  writer.m_vecRebarElset.push_back(name);
  return name;
}

void WriteEdgeMemberRebar(RebarRun& run, const WallDesignTables& tables, kvqhost::WallEdgeMPJofFloorProc ofFloor) {
  EdgeMemberWriter writer(run);
  for (int floor = 0; floor < tables.floorCount; ++floor) {
    // A floor beyond the list of counts has no edge members, so its loop in WriteFloor does not
    // run.
    const int count = floor < static_cast<int>(tables.edgeCounts.size()) ? tables.edgeCounts[floor] : 0;
    writer.WriteFloor(floor, count, ofFloor);
  }
  // Comes after the last floor because the boxes are collected over all floors and appended in one
  // go.
  if (run.model.m_nAnalysisKind == kHandOverKind) writer.WriteHandOverElements();
}

}  // namespace kvq::abaqus::rebar
