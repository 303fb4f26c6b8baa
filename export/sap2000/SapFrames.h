#pragma once
// The frame objects of the SAP2000 model and what the frame, wall and slab steps share: group
// membership and joints at points without an export node.
#include "export/sap2000/SapSteps.h"

#include <array>
#include <optional>

namespace kvq::sap2000 {

// One frame of a segment (its id the frame number) or of a whole brace (the bar's id); the frame
// number, none when an end node is missing from the export model.
std::optional<int> AddFrameFromSegment(const ExportModel& exportModel, SapModel& model, const ExportBar& parent,
                                       const ExportSegment& segment, int memberKind);
std::optional<int> AddFrameFromBar(const ExportModel& exportModel, SapModel& model, const ExportBar& bar,
                                   int memberKind);
// Materials, section, local axis, temperature, stiffness modifier and stage group of a frame.
int AssignFrameProperties(const ExportModel& exportModel, SapModel& model, const ExportBar& parent, const SapFrame& frame,
                          int memberKind);
// The joint offsets of a frame: its end offsets and its section's centroid offset turned by the
// rotation angle; stored when one exceeds 5 mm.
void AddFrameInsertionPoint(SapModel& model, const ExportSection& section, float rotationAngle,
                            const std::array<int, 6>& endOffsets, int frame);
// The member loads of a frame of that length; the frame number.
int AddFrameLoads(SapModel& model, int frame, float length, const std::vector<ExportMemberLoad>& loads, int memberKind);

// Object kinds of the stage groups.
enum SapObjectKind { kFrameObject = 0, kAreaObject = 1, kJointObject = 2 };
// With the construction sequence on: the object joins the stage's group "CSTSTAGE<stage>"; a joint
// only the first time it is staged.
void AddToStageGroup(SapModel& model, int stage, int label, int objectKind);
// With grouping on: the frame or area joins its floor's groups "BARFLR"/"AREAFLR" and "ELEMENTFLR".
void AddToFloorGroups(SapModel& model, int label, bool isArea, int floor);
// The three digits of a group number: 007, 012, 123.
std::wstring GroupNumber(int number);
// The joint at a point (truncated to whole mm) of the joints made for frames, made when the model
// has none there; none for a floor outside the counters.
std::optional<int> FindOrAddJointAt(SapModel& model, float x, float y, float z, int floor);

// The plastic hinges of a frame (elasto-plastic runs).
void AddFrameHinges(const ExportModel& exportModel, SapModel& model, const ExportBar& parent, int frame);

}  // namespace kvq::sap2000
