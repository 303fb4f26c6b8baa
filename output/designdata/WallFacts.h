#pragma once
// What the records of a wall's coupling beams and of the design wall it begins read alike from the
// wall: its definition, tower, rebar level, seismic grades, coefficients and arc centre. Both
// records of a wall would otherwise each look up the wall's stored properties, walk its boundary
// for the arc centre and sum its line loads; the table finds them once per wall, when a record
// first asks.
#include "output/designdata/LastDefinition.h"
#include "output/designdata/MemberRules.h"

#include "specrecords/MemberProperties.h"
#include "specrecords/SpecialDefinitions.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>

class CPWA;
namespace StructureTowerInfo {
struct STow;
}

namespace kvq::output {

class BuildContext;

struct WallFacts {
  const SpecialDefine::SWall* definition = nullptr;  // the default one for a wall without a host entity
  const StructureTowerInfo::STow* tower = nullptr;
  std::optional<int32_t> rebarLevel;  // the rebar level the wall carries in the host
  SeismicGrades grades;               // WallSeismicGrades
  MemberExtras extras;                // with the wall's temperature loads
  int32_t arcCentre = 0;              // CPWA::ArcCentreNode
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
  LastDefinition<SpecialDefine::SWall> lastDefinition_;
  // Each definition decoded, kept once for the walls that follow it with the same one (a deque:
  // the facts point into it as it grows).
  std::deque<SpecialDefine::SWall> definitions_;
  std::unordered_map<int32_t, WallFacts> facts_;  // by wall id
};

}  // namespace kvq::output
