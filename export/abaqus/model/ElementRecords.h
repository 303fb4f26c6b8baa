#pragma once
// The element records of the ABAQUS export model: bar elements with their loads and reinforcement,
// wall shells, slab elements and beams turned into shells. Plain values: a copy owns its own load
// entries, lists and layers.
#include "export/abaqus/model/LoadArena.h"
#include "export/abaqus/model/LoadPoints.h"
#include "export/abaqus/model/SharedName.h"
#include "export/common/RecordPart.h"
#include "mfc/CString.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kvq::abaqus {

using kvq::exporter::RecordPart;

// One member load of a bar element or a wall panel, as the load conversion leaves it.
struct DmLoadEntry {
  int coordFlag = 0;
  int loadCase = 0;  // 1 dead, 2 live
  int loadType = 0;  // 1 to 4
  int direction = 0;
  int origin = 0;  // 3 self-weight
  int passThrough = 0;
  LoadPoints points;  // position -> value
  int sourceSlab = 0;    // the slab whose load this is (a load handed down from a slab), 0 none
  double slabShare = 0;  // this element's share of that slab's load, set with the line loads
  bool operator==(const DmLoadEntry&) const = default;
};
// The load entries of a bar element: from the arena of the conversion that made them, or the heap.
using DmLoadList = std::vector<DmLoadEntry, ArenaAllocator<DmLoadEntry>>;

// A bar of a reinforcement layer: its two section coordinates, its area and its grade.
struct DmRebarItem {
  float coord1 = 0;
  float coord2 = 0;
  float area = 0;
  CString grade;
  bool operator==(const DmRebarItem&) const = default;
};
using DmRebarLayer = std::vector<DmRebarItem>;

// The reinforcement of a bar element by its four sides, as the design library gives it.
struct DmBarRebar {
  struct SideGrade {
    float value = 0;
    int gradeCode = 0;
    bool operator==(const SideGrade&) const = default;
  };
  std::array<float, 4> sideAreas{};
  std::array<float, 4> sideValues{};
  std::array<int, 4> sideCounts{};
  int libraryValue = 0;
  std::array<SideGrade, 4> sideGrades{};
  std::array<std::int32_t, 9> reserved{};
  std::uint8_t flag = 0;
  float factor1 = 1.0f;
  float factor2 = 1.0f;
  std::vector<DmRebarLayer> layers;
  bool operator==(const DmBarRebar&) const = default;
};

// What the reinforcement step counts on a bar element.
struct DmBarDesign {
  std::array<int, 8> counts{};
  int value = 0;
  std::uint8_t flag = 0;
  float factor1 = 1.0f;
  float factor2 = 1.0f;
  bool operator==(const DmBarDesign&) const = default;
};

struct DmBarElem {
  int number = 0;
  int elementKind = 0;  // 0 beam, 1 column, 2 brace
  SharedName section;   // key of its DmSection, shared with the other elements of that section
  int nodeI = 0;
  int nodeJ = 0;
  int middleNode = 0;       // B32 elements
  int orientationNode = 0;
  int hingeI = 0;
  int hingeJ = 0;
  int angle = 0;  // degrees
  std::array<float, 3> offsetI{};
  std::array<float, 3> offsetJ{};
  int rigidMark = 0;
  std::uint8_t skip = 0;          // a set whose first element carries it is not written
  std::uint8_t smallSection = 0;
  DmLoadList loads;
  RecordPart<std::array<float, 9>> localAxes;  // three vectors, held for the hand-over's elements
  int steelPart = 0;     // the steel tube of a filled tube, an equivalent-steel element
  int rebarOwner = 0;    // the element whose reinforcement describes this one
  int floor = 0;
  int tower = 0;
  int memberNumber = 0;
  int extra1 = 0;
  int hostEntity = 0;  // the member's host entity number in the hand-over
  double deadLineLoad = 0;
  double liveLineLoad = 0;
  int segmentKey = 0;
  int extra2 = 0;
  int stage = 0;
  // A hand-over beam's section number and material grade code; none for other elements.
  std::optional<std::pair<int, int>> handOverCodes;
  int stageGiven = 0;
  RecordPart<DmBarRebar> rebar;    // written when the design library is read for the bar
  RecordPart<DmBarDesign> design;
  std::uint8_t equivalentSteel = 0;
  std::uint8_t hasShell = 0;  // hand-over beams with a shell representation
  bool operator==(const DmBarElem&) const = default;

  // The hand-over's text of a beam, "%d+%d" of its section number and material grade code; empty
  // for other elements. Made when asked for, not held.
  CString HandOverText() const {
    CString text;
    if (handOverCodes) text.Format(L"%d+%d", handOverCodes->first, handOverCodes->second);
    return text;
  }
};

struct DmShellElem {
  int id = 0;
  int wallId = 0;
  CString material;
  int reserved = 0;
  int thickness = 120;  // mm
  std::array<int, 2> wallValues{};  // copied from the wall
  std::vector<int> nodes;           // element order
  std::array<std::int64_t, 2> reserved2{};
  int stage = 0;
  int floor = 0;
  int extra = 0;
  int tower = 0;
  bool operator==(const DmShellElem&) const = default;
};

struct DmSlab {
  int slabId = 0;
  int hostNumber = 0;
  int floor = 0;
  int tower = 0;
  int elementId = 0;
  CString material;
  int thickness = 120;  // mm
  int slabKind = 1;
  std::vector<int> nodes;
  int stage = 0;
  std::vector<int> boundaryLines;
  bool operator==(const DmSlab&) const = default;
};

// A mesh point of a beam turned into shells: its id, floor, position and its three plane values.
struct DmShellPoint {
  int id = 0;
  int floor = 0;
  std::array<double, 3> xyz{};
  std::array<double, 3> plane{};
  bool operator==(const DmShellPoint&) const = default;
};

// A beam turned into shells, or a wall beam described the same way.
struct DmBeamShell {
  CString name;
  int tower = 0;
  int memberNumber = 0;
  int floor = 0;
  float thickness = 0;
  CString concreteGrade;
  CString rebarGrade1;
  CString rebarGrade2;
  int stage = 0;
  std::vector<std::vector<DmShellPoint>> cells;
  std::array<int, 4> cornerPoints{};
  std::array<double, 14> sectionValues{};  // as the design library gives them for the beam
  std::vector<int> extra;
  bool operator==(const DmBeamShell&) const = default;
};

}  // namespace kvq::abaqus
