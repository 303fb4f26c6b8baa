#pragma once
// What the shell parts of the calculation data file share: a part's node list in its own numbering
// (the mesh points in list order, from 1), its tie nodes, its shell elements and the element load
// lines. Wall, transfer-beam and slab parts write their blocks from these pieces.
#include "model/HostAnswers.h"
#include "model/Point3f.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"

#include <array>
#include <utility>
#include <vector>

class CPSB;
class CPSup;
namespace kvq::model {
struct MeshFace;
}

namespace kvq::output {

// Model node id → the part's local number of the mesh point that carries it (a later point with the
// same node wins): pairs sorted by node id, found by a search in one block of memory.
class PartNodeNumbers {
 public:
  PartNodeNumbers() = default;
  explicit PartNodeNumbers(const CPSup& mesh) { Fill(mesh); }
  // The numbers of another mesh in place of those held, in the memory they took: the parts of a
  // run fill one table in turn.
  void Fill(const CPSup& mesh);
  // The local number of nodeId; 0 when no mesh point carries it.
  int Find(int nodeId) const;

 private:
  std::vector<std::pair<int, int>> numbers_;
};

// "\t*NODE" and one line per mesh point with its position (mm) in metres: the point's own three
// coordinates, or its entry in positions (one per point).
void WritePartNodes(RecordWriter& out, const CPSup& mesh);
void WritePartNodes(RecordWriter& out, const CPSup& mesh, const std::vector<Point3f>& positions);
// "\t*OUTNODE" and one line per mesh point that is a model node: its local number and the number
// its node is written under.
void WritePartTieNodes(RecordWriter& out, const CPSup& mesh, WrittenNodeNumbers& written);
// The element's local node numbers as "%d," with the last as "%d ". A point number outside the mesh
// breaks the mesher's invariant.
void AddElementNodes(RecordWriter& out, const CPSup& mesh, const kvq::model::MeshFace& face);
// A surface pressure on an element: its value at each of the element's nodes and its direction.
void WritePressureLine(RecordWriter& out, int element, int nodeCount, double value, const Direction& direction);
// The same record for an element of the model's own planar section: not indented, and with the
// element's group.
void WritePlanarPressureLine(RecordWriter& out, int element, int nodeCount, double value, const Direction& direction,
                             int group);
// The host's loads of the slab's room, or of its mid slab (numbers above the floor's room count:
// dead and live only); none for a slab without either.
kvq::model::RoomLoadSet SlabRoomLoads(const CPSB& slab);
// How the surface loads of a slab with local axes x, y and normal n are written: along gravity in the
// slab's local system (straight down for a level slab lying along global x), the uniform value
// negated on a slab that faces down, and the spread loads of its elements subtracted when its normal
// does not point up.
struct SlabLoadOrientation {
  Direction direction{};
  bool negateUniform = false;
  bool subtractSpread = false;

  // The pressure on one element: the uniform value (already oriented) with the element's spread
  // value, if any.
  double ElementValue(double uniform, const std::vector<float>* spread, std::size_t element) const;
};
SlabLoadOrientation SlabLoadOrientationOf(const std::array<float, 3>& x, const std::array<float, 3>& y,
                                          const std::array<float, 3>& n);
// The ratio of the room's load area to the slab's own area, by which the room's area loads are
// scaled: 1 for a slab without a room, and when either area is unknown (not positive).
double RoomAreaFactor(const CPSB& slab);
// The direction with its negative zeros made positive, so that they print as 0.
Direction WithoutNegativeZeros(Direction direction);
// A temperature gradient across an element.
void WriteGradientLine(RecordWriter& out, int element, double difference, double depth);

}  // namespace kvq::output
