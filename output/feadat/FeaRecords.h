#pragma once
// Pieces of the calculation data file that several section writers share: the record of a load on
// an element, and the floors reached upwards from a floor.
#include <set>

class CPLoad;
class CString;

namespace kvq::output {
class RecordSink;
}

// Appends the load record of a load on element elementId to out: a line load as
// "id T=… DIR=… F=… G=…" (its type, direction, value pairs and group: the room, else the beam
// group, on the floors up to groupFloors, analysis parameter 403, which a writer of many records
// reads once), a nodal load as "id F=… G=0" with its six components; any other load appends nothing.
void AppendMemberLoadRecord(kvq::output::RecordSink& out, int elementId, const CPLoad& load, int beamGroup,
                            int groupFloors);
// The same record as a whole line, its CR LF written with it; an empty line for any other load.
void AppendMemberLoadLine(kvq::output::RecordSink& out, int elementId, const CPLoad& load, int beamGroup,
                          int groupFloors);
// Replaces text with that record, with analysis parameter 403 as it is now.
void FormatMemberLoadRecord(int elementId, const CPLoad& load, CString& text, int beamGroup);

namespace kvq::output {

// The floors reached from a floor upwards through the host's floor relations, within a depth.
struct UpperFloorCollector {
  int maxDepth = 0;
  std::set<int> floors;

  // Adds floor and, while depth + 1 stays within maxDepth, every floor above it, and so on.
  void CollectUpperFloors(int floor, int depth);
};

}  // namespace kvq::output
