// The link elements of the calculation data file: the properties of the links defined on braces and
// on nodes, one line per degree of freedom they act in, then one element per brace or node that got
// a property. The link numbers are handed to the design data.
#include "output/feadat/FeaWriter.h"
#include "model/Brace.h"
#include "model/DataStore.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "services/SSStdioFile.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <map>
#include <optional>

using kvq::output::RecordWriter;
using SpecialDefine::SNLProp;

namespace {

const char* const kDofNames[6] = {"DX", "DY", "DZ", "RX", "RY", "RZ"};
constexpr float kFixedLinearStiffness = 1.0e7f;

const char* LinkTypeName(int type) {
  static const char* const kNames[] = {"LINEAR",           "DAMPER",  "ISOLATOR", "DAMPER_VLINEAR",
                                       "DAMPER_VNOLINEAR", "PLASTIC", "GAP",      "PLASTIC"};
  return type >= 1 && type <= 8 ? kNames[type - 1] : "";
}

enum class Owner { kBrace, kNode };

// The property lines of one link; true when a line was written.
bool WriteProperty(RecordWriter& out, int number, const SNLProp& link, Owner owner) {
  const char* type = LinkTypeName(link.linkType);
  bool wrote = false;
  for (std::size_t k = 0; k < 6; ++k) {
    const char* dof = kDofNames[k];
    if (owner == Owner::kBrace && link.linkType == 1) {
      if (link.dofActive[k] != 0)
        out.Line("%d\tT=%s DOF=%s KE=%g", number, type, dof, kFixedLinearStiffness);
      else if (link.ke[k] > 0.0f)
        out.Line("%d\tT=%s DOF=%s KE=%g", number, type, dof, link.ke[k]);
      else
        continue;
      wrote = true;
      continue;
    }
    if (link.dofActive[k] == 0) continue;
    wrote = true;
    out.Add("%d\tT=%s DOF=%s KE=%g CE=%g", number, type, dof, link.ke[k], link.ce[k]);
    if (link.dofNonlinear[k] != 0) {
      const bool plastic = link.linkType == 6 || (link.linkType == 8 && owner == Owner::kBrace);
      if (link.linkType == 3 && k == 0)
        out.Add(" NL=1 Kc=%g Kt=%g A=%g", link.k[k], link.p2[k], link.p3[k]);
      else if (link.linkType == 3)
        out.Add(" NL=1 K=%g FY=%g KRATIO=%g", link.k[k], link.p2[k], link.p3[k]);
      else if (plastic)
        out.Add(" NL=1 K=%g FY=%g KRATIO=%g EXP=%g", link.k[k], link.p2[k], link.p3[k], link.p4[k]);
      else if (link.linkType == 7)
        out.Add(" NL=1 K=%g OPEN=%g", link.k[k], link.p2[k]);
      else
        out.Add(" NL=1 K=%g C=%g EXP=%g", link.k[k], link.p2[k], link.p3[k]);
    }
    out.EndLine();
  }
  return wrote;
}

using Vector = kvq::output::Direction;
using kvq::output::Cross;
using kvq::output::UnitVector;

// The direction of a node link towards its partner: up for a level link, across for a vertical one,
// else the normal to the link in its vertical plane. None when the two nodes coincide.
std::optional<Vector> PartnerDirection(const Point3f& p, const Point3f& q) {
  const Vector d{double(q.x) - p.x, double(q.y) - p.y, double(q.z) - p.z};
  if (std::fabs(d[0]) < 0.001 && std::fabs(d[1]) < 0.001 && std::fabs(d[2]) < 0.001) return std::nullopt;
  if (std::fabs(d[2]) < 50.0) return Vector{0.0, 0.0, 1.0};
  if (std::hypot(d[0], d[1]) < 50.0) return Vector{0.0, p.z > q.z ? 1.0 : -1.0, 0.0};
  const Vector unit = UnitVector(d);
  const Vector lower{unit[0], unit[1], std::min(unit[2], 0.0)};
  const Vector upper{unit[0], unit[1], std::max(unit[2], 0.0)};
  return Cross(UnitVector(Cross(lower, upper)), unit);
}

int ShearKey() {
  CString value;
  ReadDesignControlKey(value, L"连接单元考虑剪切位置", L"1", 1);
  return static_cast<int>(std::wcstol(value.GetString(), nullptr, 10));
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaLinks() {
  RecordWriter out(*outFile);
  int property = 0;
  const auto next = [&] {
    if (property++ == 0) out.Keyword("*LINK_PROP");
    return property;
  };
  std::map<int, int> braces;  // brace id → property
  for (const auto& [id, brace] : data->braces) {
    if (brace.hostEntityId == 0 || !IsLinkMember(brace.hostEntityId)) continue;
    const int number = next();
    SNLProp link;
    GetSNLProp(brace.hostEntityId, link);
    if (WriteProperty(out, number, link, Owner::kBrace)) braces[id] = number;
  }
  std::map<int, int> nodes;  // node id → property
  for (const auto& [id, link] : data->nodeLinks) {
    const int number = next();
    if (WriteProperty(out, number, link, Owner::kNode)) nodes[id] = number;
  }
  if (property == 0) return;

  const int shear = ShearKey();
  out.Keyword("*LINK");
  int element = 0;
  kvq::output::WrittenNodeNumbers number(*this, L"*LINK");
  kvq::output::InOrderNotes linkMembers(numbering.LinkMemberMap);
  kvq::output::InOrderNotes linkNodes(numbering.NodeLinkMap);
  for (const auto& [id, linkProperty] : braces) {
    const CPBR& brace = *data->braces.Find(id);
    kvq::model::Axis3f x{}, second{}, third{};
    brace.GetLocalAxes(x, second, third);
    const int first = number(brace.NodeI());
    const int last = number(brace.NodeJ());
    out.Line("%d\tN=%d,%d REF=%d P=%d DIR=%g,%g,%g SHEAR=%d G=C%d L=%d TWR=%d", ++element, first, last, id,
             linkProperty, second[0], second[1], second[2], shear, brace.constructionStage, brace.floor, brace.tower);
    linkMembers(element, id);
  }
  for (const auto& [id, linkProperty] : nodes) {
    const CPJD* node = data->FindNode(id);
    const auto restraint = data->nodeConstraints.find(id);
    const int partner = restraint == data->nodeConstraints.end() ? 0 : restraint->second[0];
    const int missing = !node ? id : partner != 0 && !data->FindNode(partner) ? partner : 0;
    if (missing != 0) {
      LogWarning(LoadResString(kStrFeaLinkNodeMissing), missing);
      continue;
    }
    std::optional<Vector> dir;
    if (partner != 0) dir = PartnerDirection(data->GetNodeCoord(id), data->GetNodeCoord(partner));
    if (!dir) {
      const auto axes = data->nodeAxes.find(id);
      dir = axes != data->nodeAxes.end() ? UnitVector({axes->second[0], axes->second[1], axes->second[2]})
                                         : Vector{0.0, 1.0, 0.0};
    }
    out.Line("%d\tN=%d,%d P=%d DIR=%g,%g,%g SHEAR=%d G=C%d L=%d TWR=%d", ++element, id, partner, linkProperty,
             (*dir)[0], (*dir)[1], (*dir)[2], shear, node->constructionStage, node->floor, node->tower);
    linkNodes(element, id);
  }
}
