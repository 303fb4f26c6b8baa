#pragma once
// Wall beams and wall columns: groups of the shell elements of meshed walls that act as a beam
// (above an opening, or a transfer beam turned into shells) or as a column. The data store keeps
// them in two tables keyed by an int32 record key; walls refer to them by key. The steps that make
// and read them fill and interpret most of their values; these records carry, copy and archive them.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvq::model {

// One shell element of a wall: the wall's id and the 1-based element number in that wall's mesh.
struct WallElementRef {
  int32_t wallId = 0;
  int32_t element = 0;

  bool operator==(const WallElementRef&) const = default;
};

// A count and up to five wall ids.
struct WallIdList {
  static constexpr int kCapacity = 5;
  int32_t count = 0;
  std::array<int32_t, kCapacity> ids{};

  // Appends a wall id; false, leaving the list as it was, when it already holds five.
  bool Append(int32_t wallId);
  bool operator==(const WallIdList&) const = default;
};

}  // namespace kvq::model

struct WallBeamRecord {
  float height = 0.0f;  // depth in mm, set by the transfer-beam step
  float value = 0.0f;
  kvq::model::WallIdList firstWalls;
  std::array<int32_t, 4> firstReserve{};   // not archived
  kvq::model::WallIdList secondWalls;      // walls whose elements the transfer-beam step assigned
  std::array<int32_t, 4> secondReserve{};  // not archived
  float factor = 1.0f;                     // carried to the exported elements
  std::vector<kvq::model::WallElementRef> elements;
  std::vector<int32_t> nodes;  // nodes of its elements on the top edge of its wall, each once
  int32_t sourceKey = 0;       // for a record made by dividing another, that record's key
  std::array<int32_t, 4> values{};
  // Signed numbers of four bounding mesh points, two at the bottom and two at the top; the absolute
  // value is a 1-based point number of the wall's mesh.
  std::array<int32_t, 4> cornerPoints{};
  int32_t intValue = 0;
  int32_t depth = 0;  // depth in mm, as an integer
  // The solid elements of walls meshed into solids that belong to it; made when the first is added,
  // shared by copies; not archived.
  std::shared_ptr<std::vector<kvq::model::WallElementRef>> solidElements;
};

namespace kvq::model {

// A piece of a wall that belongs to a wall column: the wall's id and which stretch of it (0 the whole
// wall, 1 from end i to the opening, 2 from the opening to end j).
struct WallPiece {
  int32_t wallId = 0;
  int32_t pieceCode = 0;

  bool operator==(const WallPiece&) const = default;
};

}  // namespace kvq::model

struct WallColumnRecord {
  std::array<float, 3> values{};   // length, thickness and height, mm
  float multiStoreyHeight = 0.0f;  // mm; the height of a pier acting over several storeys, 0 none
  std::vector<kvq::model::WallPiece> wallPieces;
  std::vector<kvq::model::WallElementRef> elements;
  std::vector<int32_t> topNodes;     // each once
  std::vector<int32_t> bottomNodes;  // each once
  // The solid elements of walls meshed into solids that belong to it; made when the first is added,
  // shared by copies; not archived.
  std::shared_ptr<std::vector<kvq::model::WallElementRef>> solidElements;
};
