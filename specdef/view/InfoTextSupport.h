#pragma once
// The pieces the members' information texts are made of: the marks of default and user-set
// values, lines formatted from the string table, and the seismic grade lines.
#include "mfc/CString.h"

#include <cstdint>

namespace kvq::specdef {

// "(默认)" after a value whose governing field is at most 0, "(交互指定)" after one above 0.
void AppendValueMark(CString& text, double governing);
// The string-table text of id formatted with the arguments, appended.
void AppendText(CString& text, unsigned int id, ...);
// "抗震等级:一级" (detailing: "抗震构造措施等级:一级") of the field's absolute code, its mark and
// a line end; the mark and the line end also when the code names no grade.
void AppendSeismicGradeLine(CString& text, std::int32_t grade);
void AppendDetailingGradeLine(CString& text, std::int32_t grade);
// The material grades "C30", "Q345", "C30/Q345" (with an infill, "C30/Q345/C40"): answers whether
// any grade shown is the engineer's.
int MaterialGradeText(float concreteGrade, std::int32_t steelGrade, float innerConcreteGrade, bool withInner,
                      CString& text);
// The space-structure kind and truss role; braces read kind 2 with the chords of kinds 1, 4, 5.
int SpaceStructureText(std::int32_t kind, std::int32_t role, bool brace, CString& text);

}  // namespace kvq::specdef
