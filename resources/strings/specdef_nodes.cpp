// Texts of the node commands and the node local-axes panels.
#include "resources/StringTable.h"
#include "resources/strings/NodeStringIds.h"

namespace {
const kvq::res::StringTableFragment kNodeStrings{
    {kStrNodeMassRow, L"节点附加质量(t)", L"Added node mass (t)"},
    {kStrNodeMassXDescription, L"节点附加质量在全局坐标系/局部坐标系(当设置了局部坐标系时)x向的分量(t)。",
     L"The x component (t) of the added node mass, in the global axes (in the node's local axes when it has them)."},
    {kStrNodeMassYDescription, L"节点附加质量在全局坐标系/局部坐标系(当设置了局部坐标系时)y向的分量(t)。",
     L"The y component (t) of the added node mass, in the global axes (in the node's local axes when it has them)."},
    {kStrNodeMassZDescription, L"节点附加质量在全局坐标系/局部坐标系(当设置了局部坐标系时)z向的分量(t)。",
     L"The z component (t) of the added node mass, in the global axes (in the node's local axes when it has them)."},
    {kStrPickNodesForLocalAxes, L"请选择需指定局部坐标系的节点", L"Pick the node that gets the local axes"},
    {kStrPickNodesForSupportDisplacement, L"请选择需指定支座位移的节点", L"Pick the nodes that get the support displacements"},
    {kStrPickNodesForConstraint, L"请选择需指定约束的节点", L"Pick the nodes to constrain"},
    {kStrPickConstrainedNode, L"请选择被约束的节点", L"Pick the constrained node"},
    {kStrPickMasterNode, L"请选择约束主节点", L"Pick the master node"},
    {kStrLocalAxesByVectors, L"向量", L"Vectors"},
    {kStrLocalAxesByThreePoints, L"3点", L"3 points"},
    {kStrPickLocalOrigin, L"拾取坐标系原点:", L"Pick the origin of the axes:"},
    {kStrPickPointOnLocalX, L"拾取坐标系x'轴上一点:", L"Pick a point on the x' axis:"},
    {kStrPickPointInLocalPlane, L"拾取坐标系x'oy'平面内一点:", L"Pick a point in the x'o'y' plane:"},
    {kStrPickLocalXDirection, L"指定坐标系x'轴正向", L"Give the positive direction of the x' axis"},
    {kStrPickLocalYDirection, L"指定坐标系y'轴正向", L"Give the positive direction of the y' axis"},
    {kStrDegenerateLocalAxes, L"局部坐标系的x'轴与y'轴不能为零向量，也不能相互平行：未指定局部坐标系。",
     L"The x' and y' axes must be neither zero nor parallel: no local axes were set."},
    {kStrMasterIsConstrainedNode, L"约束主节点不能是被约束的节点本身，请重新选择。",
     L"The master node cannot be the constrained node itself; pick another."},
};
}  // namespace
