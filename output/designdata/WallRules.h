#pragma once
// What the records of coupling beams formed in walls and of design walls take alike from the wall
// they lie in: whether the QT3D run skips it, and its facts (definition, tower, rebar level, seismic
// grades, coefficients and arc centre). Both records of a wall would otherwise each look up the
// wall's stored properties, walk its boundary for the arc centre and sum its line loads; a table
// finds the facts once per wall, when a record first asks.
#include "output/designdata/LastDefinition.h"
#include "output/designdata/MemberRules.h"

#include "specrecords/SpecialDefinitions.h"

#include <cstdint>
#include <deque>
#include <memory_resource>
#include <optional>
#include <unordered_map>

class CPWA;
namespace StructureTowerInfo {
struct STow;
}

namespace kvq::output {

class BuildContext;

// In the QT3D run the walls of the fixed-modulus material carry no design members.
bool SkippedInQt3d(const BuildContext& context, const CPWA& wall);

struct WallFacts {
  const SpecialDefine::SWall* definition = nullptr;  // the default one for a wall without a host entity
  const StructureTowerInfo::STow* tower = nullptr;
  std::optional<int32_t> rebarLevel;  // the rebar level the wall carries in the host
  // The grades of the wall's definition, else its tower's wall grades, else the project's wall grade.
  SeismicGrades grades;
  MemberExtras extras;    // with the temperature loads of all the wall's line loads
  int32_t arcCentre = 0;  // CPWA::ArcCentreNode
};

class WallFactsTable {
 public:
  explicit WallFactsTable(BuildContext& context);

  // The wall's facts, found the first time the wall is asked for; they stay where they are while the
  // table lives (nothing changes a wall while the design data is built).
  const WallFacts& Of(const CPWA& wall);

 private:
  BuildContext& context_;
  // The walls' definitions, each wall's properties found at once.
  const kvq::specdef::MemberPropertyReader properties_;
  // Whether the current store has an arc grid line: without one no wall has an arc centre, and its
  // boundary is not walked for one.
  const bool anyArcLine_;
  LastDefinition<SpecialDefine::SWall> lastDefinition_;
  // Each definition decoded, kept once for the walls that follow it with the same one (a deque:
  // the facts point into it as it grows).
  std::deque<SpecialDefine::SWall> definitions_;
  // The facts by wall id, their entries side by side in one arena in the order they were found:
  // making and dropping them is no allocation and no free of its own per wall.
  std::pmr::monotonic_buffer_resource arena_;
  std::pmr::unordered_map<int32_t, WallFacts> facts_{&arena_};
};

}  // namespace kvq::output
