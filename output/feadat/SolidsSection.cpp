// The solid elements of the calculation data file: the bricks and wedges of every member meshed
// into solids, the solid faces the solver ties nodes to, the model nodes that solid elements hold
// (with their restraints), the lines along which solids meet shells, and the closing debug request.
// The section numbers the solid elements and the interface lines for the sections after it.
#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/DesignControlKeys.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <vector>

using kvq::output::RecordWriter;
using kvq::output::WrittenNodeNumbers;
using namespace kvq::model;

namespace {

// The factor by which the stiffness of the solid elements that hold a node of the line and shell
// model is raised.
double RestraintAmplification() {
  CString text;
  ReadDesignControlKey(text, L"实体约束刚度放大", L"10", 1);
  return std::wcstod(text.GetString(), nullptr);
}

// The end nodes of the columns of the line model, and the bottom-edge nodes of the walls meshed into
// shells: solid elements holding one of them are made stiffer.
struct AmplifiedNodes {
  std::set<int32_t> columnEnds;
  std::set<int32_t> wallBottoms;
};

AmplifiedNodes CollectAmplifiedNodes(const CPDataSS& store) {
  AmplifiedNodes nodes;
  for (const auto& [id, column] : store.columns) {
    if (column.solid || column.extraFlag != 0) continue;
    nodes.columnEnds.insert(column.NodeI());
    nodes.columnEnds.insert(column.NodeJ());
  }
  for (const auto& [id, wall] : store.walls) {
    if (wall.solid || !wall.mesh) continue;
    std::vector<int32_t> bottom;
    wall.EdgeNodes(kBottomEdge, bottom);
    nodes.wallBottoms.insert(bottom.begin(), bottom.end());
  }
  return nodes;
}

bool IsWedge(const SolidBrick& brick) { return brick[6] == 0 || brick[7] == 0; }

class SolidElementWriter {
 public:
  SolidElementWriter(kvq::output::FeaWriter& pipeline, RecordWriter& out)
      : pipeline_(pipeline),
        out_(out),
        number_(pipeline, L"*SOLID"),
        elementNumbers_(pipeline.numbering.SolidElementNumberMap),
        amplification_(RestraintAmplification()) {}

  // Writes the member's elements; kind is its element type code. Slabs are never amplified and
  // hand no nodes to the restraint records.
  void Write(const CPGJ& member, int32_t kind) {
    if (!member.solid || member.solid->bricks.empty()) return;
    const CPSupSolid& solid = *member.solid;
    const std::set<int32_t> amplified = AmplifiedElements(solid, kind);
    const int material = member.material ? member.material->id : 0;
    std::map<int32_t, int> numbers;  // element index → its number in the file
    int32_t index = 0;
    for (const SolidBrick& brick : solid.bricks) {
      ++index;
      const int n = ++element_;
      out_.Add("%d\tT=%s N=", n, IsWedge(brick) ? "P615" : "H11");
      bool first = true;
      for (int32_t node : brick) {
        if (node == 0) continue;
        out_.Add(first ? "%d" : ",%d", number_(node));
        first = false;
      }
      out_.Line(" M=%d RFWM=1,1 RFK=%g G=C%d L=%d TWR=%d", material, amplified.count(index) ? amplification_ : 1.0,
                member.constructionStage, member.floor, member.tower);
      elementNumbers_({kind, member.id, index}, n);
      numbers[index] = n;
    }
    if (kind != kSlabTypeCode) CollectNodeElements(member, kind, numbers);
  }

  // Model node → the numbers of the solid elements that hold it.
  const std::map<int32_t, std::set<int>>& NodeElements() const { return nodeElements_; }

 private:
  std::set<int32_t> AmplifiedElements(const CPSupSolid& solid, int32_t kind) {
    std::set<int32_t> elements;
    if (kind == kSlabTypeCode) return elements;
    // Collected when the first member that has solid elements needs them: most models have none.
    if (!amplified_) amplified_ = CollectAmplifiedNodes(*pipeline_.data);
    const std::set<int32_t>& nodes = kind == kColumnTypeCode ? amplified_->columnEnds : amplified_->wallBottoms;
    for (const auto& [node, indices] : solid.nodeSets)
      if (nodes.count(node)) elements.insert(indices.begin(), indices.end());
    return elements;
  }

  // A node that an earlier member already gave elements takes a column's or wall's only when the
  // node lies on the member's floor.
  void CollectNodeElements(const CPGJ& member, int32_t kind, const std::map<int32_t, int>& numbers) {
    const bool sameFloorOnly = kind == kColumnTypeCode || kind == kWallTypeCode;
    for (const auto& [node, indices] : member.solid->nodeSets) {
      auto held = nodeElements_.find(node);
      if (sameFloorOnly && held != nodeElements_.end()) {
        const CPJD* record = pipeline_.data->FindNode(node);
        if (!record || record->floor != member.floor) continue;
      }
      for (int32_t k : indices) {
        const auto numbered = numbers.find(k);
        if (numbered != numbers.end()) nodeElements_[node].insert(numbered->second);
      }
    }
  }

  kvq::output::FeaWriter& pipeline_;
  RecordWriter& out_;
  WrittenNodeNumbers number_;
  kvq::output::InOrderNotes<std::tuple<int, int, int>> elementNumbers_;
  const double amplification_;
  std::optional<AmplifiedNodes> amplified_;
  int element_ = 0;
  std::map<int32_t, std::set<int>> nodeElements_;
};

template <class Table>
void WriteMembers(SolidElementWriter& writer, const Table& table, int32_t kind) {
  for (const auto& [id, member] : table) writer.Write(member, kind);
}

void WriteSurfaceRestraints(kvq::output::FeaWriter& pipeline, RecordWriter& out) {
  out.Keyword("*SURFACE_REST");
  WrittenNodeNumbers number(pipeline, L"*SURFACE_REST");
  for (const auto& [id, face] : pipeline.data->surfaceRestraints) {
    out.Add("%d\tN=%d,%d,%d", id, number(face[0]), number(face[1]), number(face[2]));
    if (face[3] != 0) out.Add(",%d", number(face[3]));
    out.Line(" R=1,1,1,1,1,1");
  }
}

// A node held by solid elements is tied to them in every direction its ground restraint leaves free.
void WriteElementRestraints(kvq::output::FeaWriter& pipeline, RecordWriter& out, const std::map<int32_t, std::set<int>>& nodes) {
  out.Keyword("*ELEMENT_REST");
  WrittenNodeNumbers number(pipeline, L"*ELEMENT_REST");
  for (const auto& [node, elements] : nodes) {
    std::array<int, 6> flags{1, 1, 1, 1, 1, 1};
    const auto restraint = pipeline.data->nodeConstraints.find(node);
    if (restraint != pipeline.data->nodeConstraints.end() && restraint->second[0] == 0)
      for (int k = 0; k < 6; ++k) flags[k] = 1 - restraint->second[2 + k];
    out.Add("%d\tET=SOLID N=", number(node));
    bool first = true;
    for (int element : elements) {
      out.Add(first ? "%d" : ",%d", element);
      first = false;
    }
    out.Line(" R=%d,%d,%d,%d,%d,%d", flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]);
  }
}

class InterfaceLineWriter {
 public:
  InterfaceLineWriter(kvq::output::FeaWriter& pipeline, RecordWriter& out)
      : out_(out),
        number_(pipeline, L"*INT_LINE"),
        lineNumbers_(pipeline.numbering.InterfaceLineNumberMap) {}

  void Write(const CPGJ& member) {
    if (!member.solid) return;
    int32_t index = 0;
    for (const SolidNodeChain& line : member.solid->nodeChains) {
      ++index;
      if (line_ == 0) out_.Keyword("*INT_LINE");
      const int m = ++line_;
      out_.Add("%d\tT=SOLID AS=SHELL ND=", m);
      bool first = true;
      for (int32_t node : line.nodes) {
        out_.Add(first ? "%d" : ",%d", number_(node));
        first = false;
      }
      const auto& a = line.firstAttribute;
      const auto& b = line.secondAttribute;
      out_.Line(" LC=%g,%g,%g,%g,%g,%g", a[0], a[1], a[2], b[0], b[1], b[2]);
      lineNumbers_({member.id, index}, m);
    }
  }

 private:
  RecordWriter& out_;
  WrittenNodeNumbers number_;
  kvq::output::InOrderNotes<std::pair<int, int>> lineNumbers_;
  int line_ = 0;
};

}  // namespace

void kvq::output::FeaWriter::WriteFeaSolids() {
  RecordWriter out(*outFile);
  out.Keyword("*SOLID");
  SolidElementWriter elements(*this, out);
  WriteMembers(elements, data->beams, kBeamTypeCode);
  WriteMembers(elements, data->columns, kColumnTypeCode);
  WriteMembers(elements, data->walls, kWallTypeCode);
  WriteMembers(elements, data->slabs, kSlabTypeCode);
  WriteSurfaceRestraints(*this, out);
  WriteElementRestraints(*this, out, elements.NodeElements());

  InterfaceLineWriter lines(*this, out);
  for (const auto& [id, wall] : data->walls) lines.Write(wall);
  for (const auto& [id, slab] : data->slabs) lines.Write(slab);

  out.Keyword("*DEBUG");
  out.Line("P=EXPORT_VTK V=YES");
}
