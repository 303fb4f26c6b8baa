#pragma once
// Materials and frame sections of the SAP2000 model, as the frame and rigid-bar steps ask for them.
#include "export/sap2000/SapSteps.h"

#include <string>

namespace kvq::sap2000 {

// Member kinds of the frame steps.
enum SapMemberKind { kColumnMember = 0, kBeamMember = 1, kBraceMember = 2 };

// The rebar material name of a grade code ("HRB400", or "B400" with the Eurocode option).
std::wstring SapRebarGradeName(const SapModel& model, int code);
// The rebar material of a grade code, made when the model lacks it; its name. A grade without
// sourced strengths adds a refusal message instead.
std::wstring AddRebarMaterial(SapModel& model, int code);

// The SAP2000 section of an export section: plain, rolled, section-designer, non-prismatic or
// general. The first member to reach a section names it; a dimension of 0 or less in any of its
// shapes adds a refusal message naming it.
std::wstring AddFrameSection(SapModel& model, const ExportSection& section, int memberKind,
                             const std::vector<std::wstring>& materials);
// A beam segment's haunches: two rectangles of the ends and a non-prismatic section between them
// (shared by every segment of the same rounded sizes), assigned to the frame.
void AddHaunchedBeamSection(SapModel& model, const ExportSegment& segment, const ExportSection& section, int frame);
// With the Eurocode option: the section, or its end sections, varied by the floor's rebar grade and
// cover; the section name the frame is to use.
std::wstring AddRebarVariantSections(const ExportModel& exportModel, SapModel& model, const std::wstring& name,
                                     int floor, int barKind);
// The concrete rebar row of a frame's section, unless the section has one.
void AddConcreteRebarRow(const ExportModel& exportModel, SapModel& model, int memberKind, const std::wstring& name,
                         int floor);
// The plain frame section of that name (a rebar variant resolves to its base section); null when
// the model has none. Nothing is added.
const SapFrameSection* FrameSectionByName(const SapModel& model, const std::wstring& name);

}  // namespace kvq::sap2000
