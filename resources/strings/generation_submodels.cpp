// Texts of the tower and plane-frame sub-models.
#include "resources/StringTable.h"
#include "resources/strings/SubModelStringIds.h"

namespace {
const kvq::res::StringTableFragment kSubModelStrings{
    {kStrSubModelsWithoutCraneLoads, L"分塔模型中不考虑吊车荷载", nullptr},
    {kStrPlaneFrameNumberOutOfRange, L"平面框架编号%g超出范围，构件不归入平面框架(%s)",
     L"Plane-frame number %g is out of range: the member belongs to no plane frame (%s)"},
};
}  // namespace
