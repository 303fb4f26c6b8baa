#pragma once
// The bytes of a .2ds design-data file of a record set, in the current version.
#include "output/designdata/CToQelmData.h"
#include "output/designdata/RecordStream.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kvq::output {

// A build going on while its file is written: it hears the name of each section before the section
// is written (and makes what that section holds by then), and gives the node, bar, coupling beam,
// design wall and wall panel records one at a time, which the set then does not hold (the coupling
// beams, design walls and panels once it has heard of the section of coupling beams).
class DesignDataSource {
 public:
  virtual ~DesignDataSource() = default;
  virtual void BeforeSection(const wchar_t* section) = 0;
  virtual RecordStream<DsdNode>& Nodes() = 0;
  virtual BarRecordStreams& Bars() = 0;
  virtual RecordStream<DsdWallBeam>& WallBeams() = 0;
  virtual RecordStream<DsdWall>& Walls() = 0;
  virtual RecordStream<DsdPanel>& Panels() = 0;
  // The part numbers of walls and of slabs written in place of the set's ElemNoMapA and ElemNoMapB,
  // which then stay empty; null: the set's.
  virtual const std::map<int32_t, int32_t>* PartNumbers() { return nullptr; }
  virtual const std::map<int32_t, int32_t>* SlabPartNumbers() { return nullptr; }
};

// Hands the file's bytes to sink in order, in pieces of a bounded buffer (never the whole file at
// once). Stops at the first piece the sink refuses and answers false; true when every byte went.
// With a source, the nodes, beams, columns, braces, coupling beams, design walls and panels come
// from its streams instead of the set's tables.
// A record whose count field disagrees with its array breaks the set's invariant (KVQ_ASSERT), as
// does a stream that gives another number of records than it counted.
bool EncodeDesignData(const CToQelmData& set, const std::function<bool(std::string_view)>& sink,
                      DesignDataSource* source = nullptr);

// The whole file's bytes.
std::string EncodedDesignData(const CToQelmData& set);

}  // namespace kvq::output
