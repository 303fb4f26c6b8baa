#pragma once
// The steps that build the SAP2000 model from the common export model, and the services they
// share. The run calls them in a fixed order (SapRun.h): preparation, joints, beams, columns,
// braces, walls, slabs, supports, loads, then the check.
#include "export/common/ExportModel.h"
#include "export/sap2000/SapModel.h"

#include <optional>
#include <string>
#include <vector>

namespace kvq::sap2000 {

using kvq::exporter::ExportBar;
using kvq::exporter::ExportMaterial;
using kvq::exporter::ExportMemberLoad;
using kvq::exporter::ExportModel;
using kvq::exporter::ExportNode;
using kvq::exporter::ExportSection;
using kvq::exporter::ExportSegment;
using kvq::exporter::LinkProperties;

// ---- Joints and joint assignments

// The joint of an export node, made when the model has none under its number; its number.
int AddSapJoint(SapModel& model, const ExportNode& node);
// The joint of the export node numbered id; none (reported) when the export model lacks it.
std::optional<int> AddSapJointOf(const ExportModel& exportModel, SapModel& model, int id);
// The load pattern of an export load-case code: DEAD, LIVE, WIND±X, WIND±Y, TEMPU, TEMPD, DEAD for
// the other codes below 10000, and a user case's own name (the host's, by its code). None, with a
// finding, for the wind case without a pattern (code 6) and for a user case the host does not know.
std::optional<std::wstring> LoadPatternName(int caseCode);
// The counters, rebar codes, mass factor, plan extent and storey levels of a new model.
void PrepareSapModel(const ExportModel& exportModel, SapModel& model);
// Masses, nodal loads, temperatures, rigid bars, linear links and the plan extent of every node.
void BuildJointData(const ExportModel& exportModel, SapModel& model);
// The restraint of a supported node without a link: stored when it holds a "YES".
void AddRestraint(SapModel& model, const ExportNode& node);
// Diaphragms, restraints, springs, ground displacements, local axes and non-linear links of the
// nodes that are joints by now.
void BuildSupportData(const ExportModel& exportModel, SapModel& model);

// ---- Links and the check

// The linear link a node's spring support names: joined to the first property within 1 of each
// stiffness, else a property of its own.
void AddLinearLink(const ExportModel& exportModel, SapModel& model, const ExportNode& node);
// A link block of a node or brace.
struct LinkBlock {
  int linkKind = 0;
  const LinkProperties& props;
  int nodeI = 0, nodeJ = 0;
};
// The non-linear link of a block (dampers, isolators, plastic links, gaps): joined to the first
// matching property of its kind, else a property of its own; its two joints are made. A block of
// another kind, or naming a node the export model lacks, adds nothing.
void AddNonlinearLink(const ExportModel& exportModel, SapModel& model, const LinkBlock& block);
// True when no step recorded a refusal; otherwise the messages are shown once each, in order.
bool CheckSapModel(const SapModel& model);

// ---- Frames, frame loads and groups

void AddBeamFrames(ExportModel& exportModel, SapModel& model, ExportMembers members = ExportMembers::kKept);
void AddColumnFrames(ExportModel& exportModel, SapModel& model, ExportMembers members = ExportMembers::kKept);
void AddBraceFrames(ExportModel& exportModel, SapModel& model, ExportMembers members = ExportMembers::kKept);

// ---- Materials and frame sections

// Usage of a material: 0 frames, 1 walls, 2 slabs, 3 members without a host member, 4 rigid bars.
std::vector<std::wstring> AddMaterials(const ExportModel& exportModel, SapModel& model, const ExportMaterial& material,
                                       int usage);
// The section "name" of rigid bars, a 100 × 100 rectangle of the material.
std::wstring AddRigidBarSection(SapModel& model, const std::wstring& name, const std::wstring& material);

// ---- Areas and the load side

// The areas of every wall, then of every slab, in key order.
void BuildWallAreas(const ExportModel& exportModel, SapModel& model);
void BuildSlabAreas(const ExportModel& exportModel, SapModel& model);
// The seismic data, the automatic wind patterns and the load patterns, once every node is a joint.
void BuildLoadData(const ExportModel& exportModel, SapModel& model);

}  // namespace kvq::sap2000
