// The solid-model debug data file: a variant of the calculation data file that holds only the
// members meshed into solid elements (beams, columns and walls), as solid elements with their
// members' axes, and asks the solver for a graphical export. No generation run writes it; it is an
// operation of the pipeline of its own, and it goes to "fea_debug.dat" so that it never replaces the
// model's real data file.
#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SideFiles.h"
#include "services/SSStdioFile.h"
#include "output/feadat/RecordFormat.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const wchar_t* kDebugFileName = L"fea_debug.dat";

// The store's node table cut down to the given nodes while the file's sections are written; the
// whole table comes back however the writing ends, as the model is saved after the run.
class SolidNodesOnly {
 public:
  SolidNodesOnly(CPDataSS& store, const std::set<int32_t>& used) : store_(store) {
    for (const int32_t id : used)
      if (const auto node = store.nodes.find(id); node != store.nodes.end()) kept_.insert(*node);
    store_.nodes.swap(kept_);
  }
  ~SolidNodesOnly() { store_.nodes.swap(kept_); }
  SolidNodesOnly(const SolidNodesOnly&) = delete;
  SolidNodesOnly& operator=(const SolidNodesOnly&) = delete;

 private:
  CPDataSS& store_;
  kvq::model::IdMap<CPJD> kept_;
};

template <class Table>
void CollectBrickNodes(const Table& members, std::set<int32_t>& nodes) {
  for (const auto& [id, member] : members)
    if (member.solid)
      for (const kvq::model::SolidBrick& brick : member.solid->bricks)
        for (const int32_t node : brick)
          if (node != 0) nodes.insert(node);
}

std::string JoinedNodes(const kvq::model::SolidBrick& brick) {
  std::string text;
  for (const int32_t node : brick) {
    if (node == 0) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(node);
  }
  return text;
}

// Writes the solid elements of the members and, for bars, which element number each brick got.
class SolidDebugWriter {
 public:
  explicit SolidDebugWriter(kvq::output::RecordWriter& out) : out_(out) {}

  template <class Table>
  void Elements(const Table& members, bool numbered) {
    for (const auto& [id, member] : members) {
      if (!member.solid) continue;
      const int32_t material = member.material != nullptr ? member.material->id : 0;
      std::vector<int>& numbers = elementNumbers_[id];
      for (const kvq::model::SolidBrick& brick : member.solid->bricks) {
        ++count_;
        out_.Line("%d\tT=H11 N=%s M=%d RFWM=1,1 G=0 L=1 TWR=1", count_, JoinedNodes(brick), material);
        if (numbered) numbers.push_back(count_);
      }
    }
  }

  template <class Table>
  void Members(const Table& members, int sectionKind) {
    for (const auto& [id, member] : members) {
      if (!member.solid) continue;
      std::string elements;
      for (const int number : elementNumbers_[id]) kvq::output::AppendListItem(elements, std::to_string(number));
      kvq::model::Axis3f x, second, third;
      member.GetLocalAxes(x, second, third);
      const geSect* section = member.section != nullptr ? GetMemberSect(*member.section) : nullptr;
      const CPSupSolid& solid = *member.solid;
      out_.Line("%d\tT=SCS-B CS=%d ELEM=%s &", id, sectionKind, elements);
      out_.Line("\t\tG=%d L=%d TWR=%d PT=%g,%g,%g,%g,%g,%g DIR2=%g,%g,%g B=%g H=%g", 0, member.floor, member.tower,
                solid.startPoint.x * 0.001, solid.startPoint.y * 0.001, solid.startPoint.z * 0.001,
                solid.endPoint.x * 0.001, solid.endPoint.y * 0.001, solid.endPoint.z * 0.001, second[0], second[1],
                second[2], section ? section->B() * 0.001 : 0.0, section ? section->H() * 0.001 : 0.0);
    }
  }

 private:
  kvq::output::RecordWriter& out_;
  int count_ = 0;
  std::map<int32_t, std::vector<int>> elementNumbers_;
};

constexpr int kColumnSectionKind = 2;
constexpr int kBeamSectionKind = 7;

}  // namespace

void kvq::output::FeaWriter::WriteFeaDebug() {
  const std::wstring name = kDebugFileName;
  CSSStdioFile file;
  if (!kvq::output::OpenSideFile(file, name, false)) return;
  {
    const kvq::output::CurrentOutput current(*this, file);
    kvq::output::RecordWriter out(file);
    WriteFeaHeader(0);
    out.Line("*DEBUG");
    out.Line("P=EXPORT_VTK V=YES");
    WriteFeaMaterials();

    std::set<int32_t> used;
    CollectBrickNodes(data->beams, used);
    CollectBrickNodes(data->columns, used);
    CollectBrickNodes(data->walls, used);
    {
      const SolidNodesOnly solidNodes(*data, used);
      WriteFeaNodes();
      WriteFeaConstraints();
    }

    SolidDebugWriter solids(out);
    out.Keyword("*SOLID");
    solids.Elements(data->beams, true);
    solids.Elements(data->columns, true);
    solids.Elements(data->walls, false);

    out.Keyword("*SURFACE_REST");
    for (const auto& [number, nodes] : data->surfaceRestraints)
      out.Line("%d\tN=%d,%d,%d,%d R=1,1,1,1,1,1", number, nodes[0], nodes[1], nodes[2], nodes[3]);

    out.Keyword("*MEMBER");
    solids.Members(data->columns, kColumnSectionKind);
    solids.Members(data->beams, kBeamSectionKind);

    WriteFeaLoadCases();
    WriteFeaLoads();
  }
  kvq::output::CommitSideFile(file, name);
}
