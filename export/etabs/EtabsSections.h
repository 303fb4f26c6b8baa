#pragma once
// The reinforcement grades of the host's rebar types, as the concrete sections and the design
// preferences of the .e2k file name them.
#include <string>

namespace kvq::etabs {

// The grade code of a host rebar type: 6 → 81101 (HPB235), 1 → 81102, 2 → 81103, 4 → 81105,
// 5 → 81106, 7 to 9 → 81107 to 81109, 51 to 53 → 81152 to 81154, 54 to 56 → 81175 to 81177; any
// other type → 81104 (HRB400).
int RebarGradeCode(int hostType);
// The name of a grade code; "USG60" for a code outside the table.
std::wstring RebarGradeName(int code);

}  // namespace kvq::etabs

#include "export/etabs/EtabsModel.h"

#include <vector>

class CPBar;
class CPMat;
class geSect;
struct geISOPolyShape;

namespace kvq::etabs {

// The member a list of frame sections is made for.
struct SectionMember {
  int kind = 0;  // 1 beam, 2 column, any other a brace
  int role = 0;  // 0 ordinary, 1 rigid, 2 virtual
  int floor = 0;
  const CPMat* material = nullptr;
};

// The frame sections that describe the member's cross-section, in order: "RIGID" first for a rigid
// member, then one plain section, the parts of a section-designer section under one common name, a
// polygon, or the two ends of a nonprismatic section; names end with "F<floor>" in a 2013 file under
// the American codes (except plain rectangles and rigid members).
std::vector<EtabsFrameSection> MemberSections(const EtabsModel& model, const SectionMember& member, const geSect& section);
// The same for a beam (1), column (2) or brace (3) of the store, from its section record; a member
// whose section does not resolve is described as 100 × 100.
std::vector<EtabsFrameSection> MemberSections(const EtabsModel& model, int kind, const CPBar& member);
// The fixed 100 × 100 section whose name is also its material ("VBEAM" of the virtual beams, "RIGID"
// of the rigid lines).
EtabsFrameSection FixedSection(const EtabsModel& model, const wchar_t* name);
// The material name of a member: the steel grade's name for steel, else "C" and the concrete grade.
std::wstring MemberMaterialName(const CPMat* material);
// The encased steel of a rectangle or circle as section-designer parts (none without encased steel).
std::vector<EtabsFrameSection> EncasedSteelParts(const EtabsModel& model, const SectionMember& member,
                                                 const geSect& section);
// Appends the corners of a regular polygon about its centre: radius D / 2, corner i at the angle
// π / n − π / 2 + i × 2π / n.
void PolygonCorners(std::vector<PlanPoint>& points, const geISOPolyShape& polygon);

}  // namespace kvq::etabs
