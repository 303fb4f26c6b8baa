#include "building/FloorLoadTransfer.h"

#include "building/SlabPointLineTransfer.h"
#include "building/TributaryAreas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <optional>

namespace kvqhost {

namespace {

// Beams and walls whose two sides keep this ratio or more span one way only, onto the long sides:
// GB 50010-2010, 9.1.1 (slabs supported on four sides with a long-to-short span ratio of 3 or more
// may be designed as one-way slabs).
constexpr double kOneWaySpanRatio = 3.0;

// A room edge: a grid line run in the room's (counter-clockwise) order.
struct RoomEdge {
  std::int32_t grid = 0;
  PlanPoint from, to;
  bool forward = true;  // run from the grid's joint i to its joint j
  double length = 0;
  std::size_t side = 0;  // the straight side of the room it lies on
  double sideFrom = 0;   // where it starts and ends along that side, mm
  double sideTo = 0;
};

// A room's surface loads: (load case, kN/m2).
using CaseLoads = std::vector<std::pair<std::int32_t, double>>;

// Buffers that the rooms of a floor use one after another, so that a room allocates only what it
// hands on.
struct RoomBuffers {
  std::vector<RoomEdge> edges;
  std::vector<PlanPoint> corners;
  std::vector<std::int32_t> carriers;
  CaseLoads loads;
  std::vector<TransferredRecord> records;
  MemberRecordLists::Builder memberRecords;
};

PlanPoint JointPoint(const StandardFloor& floor, std::int32_t joint) {
  const HostJoint& j = floor.joints[static_cast<std::size_t>(joint - 1)];
  return {j.x, j.y};
}

bool ValidGrid(const StandardFloor& floor, std::int32_t grid) {
  if (grid < 1 || static_cast<std::size_t>(grid) > floor.grids.size()) return false;
  const HostGrid& g = floor.grids[static_cast<std::size_t>(grid - 1)];
  const auto joints = static_cast<std::int32_t>(floor.joints.size());
  return g.jointI >= 1 && g.jointI <= joints && g.jointJ >= 1 && g.jointJ <= joints;
}

// The edges of a room in its order, each run on from where the last ended, into edges (whose
// content they replace); empty when they do not close a loop.
void FillClosedEdges(const StandardFloor& floor, const Room& room, std::vector<RoomEdge>& edges) {
  edges.clear();
  if (room.edges.size() < 3) return;
  for (std::int32_t grid : room.edges)
    if (!ValidGrid(floor, grid)) return;
  auto joints = [&floor](std::int32_t grid) {
    const HostGrid& g = floor.grids[static_cast<std::size_t>(grid - 1)];
    return std::pair{g.jointI, g.jointJ};
  };
  const auto [firstI, firstJ] = joints(room.edges[0]);
  const auto [secondI, secondJ] = joints(room.edges[1]);
  std::int32_t at = (firstJ == secondI || firstJ == secondJ) ? firstI : firstJ;
  const std::int32_t start = at;
  for (std::int32_t grid : room.edges) {
    const auto [i, j] = joints(grid);
    if (at != i && at != j) {
      edges.clear();
      return;
    }
    RoomEdge edge;
    edge.grid = grid;
    edge.forward = at == i;
    const std::int32_t next = edge.forward ? j : i;
    edge.from = JointPoint(floor, at);
    edge.to = JointPoint(floor, next);
    edge.length = std::hypot(edge.to.x - edge.from.x, edge.to.y - edge.from.y);
    edges.push_back(edge);
    at = next;
  }
  if (at != start) edges.clear();
}

// The corners of the loop, into corners (whose content they replace).
void FillCorners(const std::vector<RoomEdge>& edges, std::vector<PlanPoint>& corners) {
  corners.clear();
  for (const RoomEdge& e : edges) corners.push_back(e.from);
}

// Turns the loop counter-clockwise and answers the area it encloses; corners is a buffer.
double RunCounterClockwise(std::vector<RoomEdge>& edges, std::vector<PlanPoint>& corners) {
  FillCorners(edges, corners);
  const double signedArea = SignedArea(corners);
  if (signedArea >= 0) return std::fabs(signedArea);
  std::reverse(edges.begin(), edges.end());
  for (RoomEdge& e : edges) {
    std::swap(e.from, e.to);
    e.forward = !e.forward;
  }
  FillCorners(edges, corners);
  return std::fabs(SignedArea(corners));
}

bool Straight(const RoomEdge& in, const RoomEdge& out) {
  if (!(in.length > 0) || !(out.length > 0)) return true;
  const double ax = (in.to.x - in.from.x) / in.length, ay = (in.to.y - in.from.y) / in.length;
  const double bx = (out.to.x - out.from.x) / out.length, by = (out.to.y - out.from.y) / out.length;
  return std::fabs(ax * by - ay * bx) <= 1e-9 && ax * bx + ay * by > 0;
}

// Groups edges running on in one straight line into sides, starting at a corner; the corners of
// the sides in their order, into corners (whose content they replace).
void GroupIntoSides(std::vector<RoomEdge>& edges, std::vector<PlanPoint>& corners) {
  corners.clear();
  const std::size_t n = edges.size();
  std::size_t first = 0;
  while (first < n && Straight(edges[(first + n - 1) % n], edges[first])) ++first;
  if (first == n) return;
  std::rotate(edges.begin(), edges.begin() + static_cast<std::ptrdiff_t>(first), edges.end());
  double along = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (k == 0 || !Straight(edges[k - 1], edges[k])) {
      corners.push_back(edges[k].from);
      along = 0;
    }
    edges[k].side = corners.size() - 1;
    edges[k].sideFrom = along;
    along += edges[k].length;
    edges[k].sideTo = along;
  }
}

double SideLength(const std::vector<PlanPoint>& corners, std::size_t k) {
  const PlanPoint& a = corners[k];
  const PlanPoint& b = corners[(k + 1) % corners.size()];
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The span direction of one-way action across side k: its inward normal.
std::pair<double, double> AcrossSide(const std::vector<PlanPoint>& corners, std::size_t k) {
  const PlanPoint& a = corners[k];
  const PlanPoint& b = corners[(k + 1) % corners.size()];
  return {-(b.y - a.y), b.x - a.x};
}

// The profiles of the sides by the room's mode; empty where the outline does not allow it.
std::optional<std::vector<WidthProfile>> SideProfiles(const std::vector<PlanPoint>& corners, const Room& room) {
  if (room.transfer == RoomTransferMode::kPerimeter) return std::nullopt;
  std::size_t longest = 0;
  for (std::size_t k = 1; k < corners.size(); ++k)
    if (SideLength(corners, k) > SideLength(corners, longest)) longest = k;
  if (room.transfer == RoomTransferMode::kOneWay) {
    if (!room.spanDirection) {
      const auto [dx, dy] = AcrossSide(corners, longest);
      return OneWayProfiles(corners, dx, dy);
    }
    const double angle = *room.spanDirection * std::numbers::pi / 180;
    return OneWayProfiles(corners, std::cos(angle), std::sin(angle));
  }
  if (room.transfer == RoomTransferMode::kAuto && corners.size() == 4) {
    const double pairA = SideLength(corners, 0) + SideLength(corners, 2);
    const double pairB = SideLength(corners, 1) + SideLength(corners, 3);
    if (std::max(pairA, pairB) >= kOneWaySpanRatio * std::min(pairA, pairB)) {
      const auto [dx, dy] = AcrossSide(corners, pairA >= pairB ? 0 : 1);
      return OneWayProfiles(corners, dx, dy);
    }
  }
  return SkeletonProfiles(corners);
}

// The member that carries a grid line: its wall, else its beam (entity ids; 0 none).
std::int32_t CarrierOf(const StandardFloor& floor, const FloorIndex& index, std::int32_t grid) {
  for (std::int32_t wall : index.wallsOnGrid.Of(grid)) return floor.walls[static_cast<std::size_t>(wall - 1)].id;
  for (std::int32_t beam : index.beamsOnGrid.Of(grid)) return floor.beams[static_cast<std::size_t>(beam - 1)].id;
  return 0;
}

// A room's share for one grid line: its carrier and tributary widths along the grid line from its
// joint i.
struct GridShare {
  std::int32_t member = 0;
  double length = 0;
  WidthProfile widths;
};

// The profile as seen from the other end of a grid line of the given length.
void ReverseProfile(WidthProfile& profile, double length) {
  std::reverse(profile.begin(), profile.end());
  for (WidthPoint& p : profile) p.s = length - p.s;
}

WidthProfile Scaled(WidthProfile profile, double factor) {
  for (WidthPoint& p : profile) p.width *= factor;
  return profile;
}

// The shares of the carried grid lines, the load of the edges that nothing carries handed on to
// those that are carried in proportion; the uniform spread over the carried length when those take
// nothing (or the outline gives no profiles). Empty when no edge is carried.
std::vector<GridShare> CarriedShares(const std::vector<RoomEdge>& edges,
                                     const std::optional<std::vector<WidthProfile>>& profiles,
                                     const std::vector<std::int32_t>& carriers, double area) {
  std::vector<GridShare> shares;
  shares.reserve(edges.size());
  double carriedArea = 0, carriedLength = 0;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    if (carriers[k] == 0 || !(edges[k].length > 0)) continue;
    GridShare share{carriers[k], edges[k].length, {}};
    if (profiles) {
      share.widths = SimplifiedProfile(ProfilePiece((*profiles)[edges[k].side], edges[k].sideFrom, edges[k].sideTo));
      if (!edges[k].forward) ReverseProfile(share.widths, edges[k].length);
      carriedArea += ProfileArea(share.widths);
    }
    carriedLength += edges[k].length;
    shares.push_back(std::move(share));
  }
  const bool byProfiles = profiles && carriedArea > 1e-9 * area;
  for (GridShare& share : shares)
    share.widths = byProfiles ? Scaled(std::move(share.widths), area / carriedArea)
                              : WidthProfile{{0, area / carriedLength}, {share.length, area / carriedLength}};
  return shares;
}

bool Near(double a, double b, double scale) { return std::fabs(a - b) <= 1e-6 * std::max(scale, 1.0); }

// The host records of a line load q × widths (N/m, mm) on a grid line of the given length: uniform
// (type 1), a trapezoid or triangle rising equally at both ends (type 6), else one linear piece each
// (type 11). They replace what records held: the caller keeps one list for all its shares, as a
// floor makes several records for every room.
void RecordsOf(const WidthProfile& widths, double length, double q, float room,
               std::vector<TransferredRecord>& records) {
  records.clear();
  const auto value = [q](const WidthPoint& p) { return static_cast<float>(q * p.width); };
  double peak = 0;
  for (const WidthPoint& p : widths) peak = std::max(peak, std::fabs(p.width));
  const auto zero = [peak](double width) { return std::fabs(width) <= 1e-9 * std::max(peak, 1.0); };
  if (zero(peak)) return;
  if (widths.size() == 2 && Near(widths[0].width, widths[1].width, peak)) {
    records.push_back({1, value(widths[0]), 0, 0, 0, room});
    return;
  }
  const bool endsAtZero = zero(widths.front().width) && zero(widths.back().width);
  if (endsAtZero && widths.size() == 3 && Near(widths[1].s, length / 2, length)) {
    records.push_back({6, value(widths[1]), static_cast<float>(length / 2), 0, 0, room});
    return;
  }
  if (endsAtZero && widths.size() == 4 && Near(widths[1].width, widths[2].width, peak) &&
      Near(widths[1].s, length - widths[2].s, length)) {
    records.push_back({6, value(widths[1]), static_cast<float>(widths[1].s), 0, 0, room});
    return;
  }
  for (std::size_t k = 1; k < widths.size(); ++k) {
    if ((zero(widths[k - 1].width) && zero(widths[k].width)) || Near(widths[k - 1].s, widths[k].s, length)) continue;
    records.push_back({11, value(widths[k - 1]), value(widths[k]), static_cast<float>(widths[k - 1].s),
                       static_cast<float>(widths[k].s - widths[k - 1].s), room});
  }
}

double GridLength(const StandardFloor& floor, std::int32_t grid) {
  const HostGrid& g = floor.grids[static_cast<std::size_t>(grid - 1)];
  const PlanPoint a = JointPoint(floor, g.jointI), b = JointPoint(floor, g.jointJ);
  return std::hypot(b.x - a.x, b.y - a.y);
}

double OutlineArea(const Room& room) {
  std::vector<PlanPoint> outline;
  outline.reserve(room.outline.size());
  for (const Point3& p : room.outline) outline.push_back({p.x, p.y});
  return std::fabs(SignedArea(outline));
}

// The surface loads of a room by load case, kN/m2 (air defence under its code), zeros left out,
// into loads (whose content they replace).
void FillRoomLoads(const Room& room, const FloorLoadTransferSettings& settings, CaseLoads& loads) {
  loads.clear();
  const double selfWeight =
      settings.slabSelfWeight && settings.unitWeightGiven ? room.thickness * settings.unitWeight * 0.001 : 0.0;
  for (auto [loadCase, q] : {std::pair{1, room.dead + selfWeight}, std::pair{2, room.live}})
    if (q != 0) loads.emplace_back(loadCase, q);
  for (const CaseValue& custom : room.customLoads)
    if (custom.value != 0) loads.emplace_back(custom.loadCase, custom.value);
  if (room.airDefence != 0) loads.emplace_back(kAirDefenceTransferCode, room.airDefence);
}

// The room numbers (from 1) whose loads the stairs in them take.
std::vector<bool> StairRooms(const StandardFloor& floor, const FloorLoadTransferSettings& settings) {
  std::vector<bool> stairRooms(floor.rooms.size() + 1, false);
  if (!settings.stairsModelled) return stairRooms;
  for (const Stair& stair : floor.stairs)
    if (stair.room >= 1 && static_cast<std::size_t>(stair.room) <= floor.rooms.size())
      stairRooms[static_cast<std::size_t>(stair.room)] = true;
  return stairRooms;
}

// The side profiles of the outline: the memo's (those it holds, or those worked out and added to
// it), or without a memo those worked out into own.
const SideProfileMemo::Profiles& MemoisedSideProfiles(const std::vector<PlanPoint>& corners, const Room& room,
                                                      SideProfileMemo* memo, SideProfileMemo::Profiles& own) {
  if (!memo) return own = SideProfiles(corners, room);
  if (const SideProfileMemo::Profiles* known = memo->Find(corners, room)) return *known;
  return memo->Remember(corners, room, SideProfiles(corners, room));
}

// The carried grid lines that take a share of the room's load (shares, of the carried edges with a
// length in their order), for its point and line loads.
std::vector<CarriedGrid> SharingGrids(const StandardFloor& floor, const std::vector<RoomEdge>& edges,
                                      const std::vector<std::int32_t>& carriers, const std::vector<GridShare>& shares) {
  std::vector<CarriedGrid> grids;
  std::size_t share = 0;
  for (std::size_t k = 0; k < edges.size() && share < shares.size(); ++k) {
    if (carriers[k] == 0 || !(edges[k].length > 0)) continue;
    if (ProfileArea(shares[share].widths) > 0) {
      const HostGrid& g = floor.grids[static_cast<std::size_t>(edges[k].grid - 1)];
      grids.push_back({carriers[k], JointPoint(floor, g.jointI), JointPoint(floor, g.jointJ)});
    }
    ++share;
  }
  return grids;
}

// Hands the room's slab point and line loads on to the members that carry its edges.
void TransferSlabPointAndLineLoads(const StandardFloor& floor, const FloorIndex& index, std::int32_t number,
                                   const std::vector<CarriedGrid>& grids, RoomBuffers& buffers,
                                   FloorLoadTransfer& result) {
  std::vector<HandedSlabLoad> handed;
  const float room = static_cast<float>(number);
  for (const std::int32_t load : index.pointLoadsOfRoom.Of(number)) {
    const SlabLoad& point = floor.slabPointLoads[static_cast<std::size_t>(load - 1)];
    result.totals[point.loadCase].slabPointAndLineLoads += SlabPointLoadTotal(point);
    HandSlabPointLoad(point, room, grids, handed);
  }
  for (const std::int32_t load : index.lineLoadsOfRoom.Of(number)) {
    const SlabLoad& line = floor.slabLineLoads[static_cast<std::size_t>(load - 1)];
    result.totals[line.loadCase].slabPointAndLineLoads += SlabLineLoadTotal(line);
    HandSlabLineLoad(line, room, grids, handed);
  }
  for (const HandedSlabLoad& load : handed) {
    result.totals[load.loadCase].handed += load.kilonewtons;
    if (load.loadCase == kAirDefenceTransferCode)
      result.airDefenceRecords[load.member].push_back(load.record);
    else
      buffers.memberRecords.Add(load.member, load.loadCase, load.record);
  }
}

bool HasSlabPointOrLineLoads(const FloorIndex& index, std::int32_t room) {
  return !index.pointLoadsOfRoom.Of(room).empty() || !index.lineLoadsOfRoom.Of(room).empty();
}

// Hands the room's loads (buffers.loads, and its slab point and line loads) on to the members that
// carry its edges.
void TransferRoom(const StandardFloor& floor, const FloorIndex& index, std::int32_t number, const Room& room,
                  SideProfileMemo* memo, RoomBuffers& buffers, FloorLoadTransfer& result) {
  std::vector<RoomEdge>& edges = buffers.edges;
  FillClosedEdges(floor, room, edges);
  double area = 0;
  SideProfileMemo::Profiles ownProfiles;
  const SideProfileMemo::Profiles* profiles = &ownProfiles;
  if (!edges.empty()) {
    area = RunCounterClockwise(edges, buffers.corners);
    GroupIntoSides(edges, buffers.corners);
    if (buffers.corners.size() >= 3) profiles = &MemoisedSideProfiles(buffers.corners, room, memo, ownProfiles);
  } else {
    area = OutlineArea(room);
    for (std::int32_t grid : room.edges)
      if (ValidGrid(floor, grid)) edges.push_back({grid, {}, {}, true, GridLength(floor, grid)});
  }
  if (!(area > 0)) return;  // a room without area carries nothing
  std::vector<std::int32_t>& carriers = buffers.carriers;
  carriers.clear();
  for (const RoomEdge& edge : edges) carriers.push_back(CarrierOf(floor, index, edge.grid));
  const std::vector<GridShare> shares = CarriedShares(edges, *profiles, carriers, area);
  for (const auto& [loadCase, q] : buffers.loads) result.totals[loadCase].roomLoads += area * q * 1e-6;
  const std::vector<CarriedGrid> grids = SharingGrids(floor, edges, carriers, shares);
  TransferSlabPointAndLineLoads(floor, index, number, grids, buffers, result);
  if (shares.empty() || grids.empty()) {
    result.unsupportedRooms.push_back(room.id);
    return;
  }
  std::vector<TransferredRecord>& records = buffers.records;
  for (const auto& [loadCase, q] : buffers.loads) {
    TransferCaseTotal& total = result.totals[loadCase];
    for (const GridShare& share : shares) {
      RecordsOf(share.widths, share.length, q, static_cast<float>(number), records);
      for (const TransferredRecord& record : records) {
        total.handed += TransferredRecordResultant(record, share.length);
        if (loadCase == kAirDefenceTransferCode)
          result.airDefenceRecords[share.member].push_back(record);
        else
          buffers.memberRecords.Add(share.member, loadCase, record);
      }
    }
  }
}

// The rooms whose records tell how many the rest of a floor's rooms hand out.
constexpr std::size_t kRoomsToRate = 64;

// Makes room in the lists for rooms' records at the rate of the first ones, which handed out those
// the lists hold.
void ReserveAtRate(MemberRecordLists::Builder& records, std::size_t roomsSoFar, std::size_t rooms) {
  records.Reserve(records.size() * rooms / roomsSoFar);
}

}  // namespace

double RoomLoadArea(const StandardFloor& floor, const Room& room) {
  std::vector<RoomEdge> edges;
  FillClosedEdges(floor, room, edges);
  if (edges.empty()) return OutlineArea(room);
  std::vector<PlanPoint> corners;
  FillCorners(edges, corners);
  return std::fabs(SignedArea(corners));
}

double TransferredRecordResultant(const TransferredRecord& record, double memberLength) {
  const double newtonMetres = [&] {
    switch (static_cast<int>(record[0])) {
      case 1: return record[1] * memberLength;
      case 4: return record[1] * 1000.0;  // a point load, N
      case 6: return record[1] * (memberLength - std::min<double>(record[2], memberLength / 2));
      case 11: return (record[1] + record[2]) / 2.0 * record[4];
      default: return 0.0;
    }
  }();
  return newtonMetres * 1e-6;
}

SideProfileMemo::Key SideProfileMemo::KeyOf(const std::vector<PlanPoint>& corners, const Room& room) {
  Key key;
  key.reserve(2 * corners.size() + 3);
  key.push_back(static_cast<std::uint64_t>(room.transfer));
  key.push_back(room.spanDirection.has_value() ? 1 : 0);
  key.push_back(std::bit_cast<std::uint64_t>(room.spanDirection.value_or(0.0)));
  for (const PlanPoint& p : corners) {
    key.push_back(std::bit_cast<std::uint64_t>(p.x));
    key.push_back(std::bit_cast<std::uint64_t>(p.y));
  }
  return key;
}

const SideProfileMemo::Profiles* SideProfileMemo::Find(const std::vector<PlanPoint>& corners, const Room& room) const {
  const auto at = profiles_.find(KeyOf(corners, room));
  return at == profiles_.end() ? nullptr : &at->second;
}

const SideProfileMemo::Profiles& SideProfileMemo::Remember(const std::vector<PlanPoint>& corners, const Room& room,
                                                           Profiles profiles) {
  return profiles_.insert_or_assign(KeyOf(corners, room), std::move(profiles)).first->second;
}

FloorLoadTransfer TransferFloorLoads(const StandardFloor& floor, const FloorIndex& index,
                                     const FloorLoadTransferSettings& settings, SideProfileMemo* memo) {
  FloorLoadTransfer result;
  const std::vector<bool> stairRooms = StairRooms(floor, settings);
  RoomBuffers buffers;
  for (std::size_t k = 0; k < floor.rooms.size(); ++k) {
    // The rooms of a floor are mostly alike: once its first rooms have handed their records out,
    // room is made for the whole floor's at their rate, in place of lists grown by doubling, each
    // step a copy into fresh memory.
    if (k == kRoomsToRate) ReserveAtRate(buffers.memberRecords, k, floor.rooms.size());
    const Room& room = floor.rooms[k];
    const auto number = static_cast<std::int32_t>(k + 1);
    if (room.hole || stairRooms[k + 1]) continue;
    if (room.thickness > 0 && settings.slabSelfWeight && !settings.unitWeightGiven) result.selfWeightLeftOut = true;
    FillRoomLoads(room, settings, buffers.loads);
    if (!buffers.loads.empty() || HasSlabPointOrLineLoads(index, number))
      TransferRoom(floor, index, number, room, memo, buffers, result);
  }
  result.memberRecords = buffers.memberRecords.Finish();
  return result;
}

}  // namespace kvqhost
