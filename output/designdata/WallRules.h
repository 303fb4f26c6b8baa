#pragma once
// What the records of coupling beams formed in walls and of design walls take alike from the wall
// they lie in.
#include "output/designdata/MemberRules.h"

#include "specrecords/SpecialDefinitions.h"

class CPWA;
namespace StructureTowerInfo {
struct STow;
}

namespace kvq::output {

class BuildContext;

// In the QT3D run the walls of the fixed-modulus material carry no design members.
bool SkippedInQt3d(const BuildContext& context, const CPWA& wall);

// The temperature loads of all the wall's line loads.
TemperatureLoads WallTemperatureLoads(const CPWA& wall);

// The grades of a wall's definition, else its tower's wall grades, else the project's wall grade.
SeismicGrades WallSeismicGrades(BuildContext& context, const SpecialDefine::SWall& definition,
                                const StructureTowerInfo::STow* tower, int floor);

}  // namespace kvq::output
