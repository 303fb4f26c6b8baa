#pragma once
// The OpenSees writer's model: the beams, columns and braces of the export model as elastic
// beam-column elements between numbered nodes, with the rigid floors, supports, masses and the dead
// and live nodal loads the script declares. Nodes and elements are numbered apart, each from 1
// without gaps: a node when a step first asks for it, an element when it is added.
#include "export/common/ExportModel.h"
#include "export/common/LeftOutLoads.h"

#include <array>
#include <cstddef>
#include <map>
#include <vector>

namespace kvq::exporter {

struct OpenSeesNode {
  int number = 0;
  float x = 0, y = 0, z = 0;  // the export node's millimetres, Z up
  float massX = 0, massY = 0, massZ = 0;
  std::array<int, 6> restraints{};  // the export node's support flags, UX to RZ
  bool operator==(const OpenSeesNode&) const = default;
};

// Fx, Fy, Fz in N and Mx, My, Mz in N·mm, in global axes.
struct OpenSeesNodalLoad {
  int node = 0;
  std::array<float, 6> values{};
  bool operator==(const OpenSeesNodalLoad&) const = default;
};

struct OpenSeesElement {
  int eleTag = 0;  // also the number of its geometric transformation
  int iNode = 0, jNode = 0;
  std::array<float, 3> vecxz{};  // the bar's local axis 3
  float A = 0, E = 0, Iy = 0, Iz = 0, J = 0, G = 0;
  bool operator==(const OpenSeesElement&) const = default;
};

// A support's imposed displacement in one degree of freedom (1 to 6): mm, or radians for a rotation.
struct OpenSeesSupportDisplacement {
  int node = 0;
  int dof = 0;
  double value = 0;
  bool operator==(const OpenSeesSupportDisplacement&) const = default;
};

// The degrees of freedom one `fix` command holds, UX to RZ (1 fixed).
struct OpenSeesFixity {
  int node = 0;
  std::array<int, 6> flags{};
  bool operator==(const OpenSeesFixity&) const = default;
};

struct OpenSeesModel {
  int nextNodeNumber = 1;
  int nextElementNumber = 1;
  std::map<int, int> nodeNumberOfExportNode;
  std::vector<OpenSeesNode> nodes;               // node n is nodes[n - 1]
  std::map<int, std::vector<int>> diaphragms;    // master number: its slave numbers
  std::vector<int> fixedNodes;
  std::vector<int> massNodes;
  std::vector<OpenSeesNodalLoad> deadLoads;      // at most one record a node
  std::vector<OpenSeesNodalLoad> liveLoads;
  // Where each node's record sits in deadLoads and in liveLoads: a load finds it at once.
  std::map<int, std::size_t> deadLoadOfNode, liveLoadOfNode;
  std::vector<OpenSeesElement> elements;         // element n is elements[n - 1]
  // The supports' imposed displacements, applied with the dead pattern.
  std::vector<OpenSeesSupportDisplacement> supportDisplacements;
  // Nodes no element and no diaphragm holds (a mass or a load brought them in), fixed in all six so
  // that the stiffness is not singular; their masses take no part in the modes.
  std::vector<int> heldNodes;
  // The downward force (kN) per load case of what the script does not hold: the walls' and the
  // elastic slabs' loads, the loads of the cases other than dead and live, those of the nodes on the
  // master side of a forced rigid floor, and those of segments left out.
  CaseForces leftOutLoads;
};

// The loads of the walls and of the slabs that carry their own, which the script has no elements
// for, into leftOutLoads.
void AddOpenSeesAreaLoadsLeftOut(const ExportModel& exportModel, OpenSeesModel& model);
// Both counters back to 1.
void ResetOpenSeesNumbering(OpenSeesModel& model);
// The node number of an export node, numbering it on first use. An id the export model does not
// hold is reported and gets no number (0).
int GetOrAddOpenSeesNode(int exportNodeId, const ExportModel& exportModel, OpenSeesModel& model);
// The element of one segment with its member loads as end-node loads; its number, or 0 when the
// segment's bar, material, section or nodes are not in the export model (reported, left out).
int AddOpenSeesElement(const ExportSegment& segment, const ExportModel& exportModel, OpenSeesModel& model);
// The elements of the beam, then the column, then the brace segments, each in ascending id. Each
// segment leaves the export model once its element is made (the segment tables end empty).
void AddOpenSeesElements(ExportModel& exportModel, OpenSeesModel& model);
void MoveOpenSeesElements(ExportModel& exportModel, OpenSeesModel& model);
// The rigid floors, supports, masses and nodal loads of the export nodes, in ascending id (nodes of
// a forced rigid floor's master side, forcedMaster < 0, are left out). A node becomes a slave of its
// master only when an element already uses it.
void AddOpenSeesNodeData(const ExportModel& exportModel, OpenSeesModel& model);
// Fixes in all six every node that no element and no diaphragm holds (into heldNodes and
// fixedNodes, its recorder), and drops their imposed displacements: without it such a node makes the
// stiffness singular. Runs after AddOpenSeesNodeData.
void HoldLooseOpenSeesNodes(OpenSeesModel& model);
// One fixity a node: a diaphragm master holds Z and the rotations about X and Y, a supported node
// its support's restraints; a node that is both holds either. Masters in ascending number first,
// then the supported nodes in the order they were visited; a node holding nothing is left out.
std::vector<OpenSeesFixity> OpenSeesFixities(const OpenSeesModel& model);
// A nodal load of the dead (0) or live (1) case, summed into the node's record; other cases are
// not in the script.
void AddOpenSeesNodalLoad(OpenSeesModel& model, int caseCode, int node, const std::array<float, 6>& values);
// Adds the values to the list's record of the node, found through its index, or appends a record for
// it and indexes it.
void AccumulateNodalLoad(std::vector<OpenSeesNodalLoad>& loads, std::map<int, std::size_t>& recordOfNode, int node,
                         const std::array<float, 6>& values);

}  // namespace kvq::exporter
