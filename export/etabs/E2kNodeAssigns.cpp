// What the node reading gives the .e2k file: the link properties, the point spring properties and
// the assigns of every point (diaphragm, mass, spring, support, link).
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/E2kLineBytes.h"
#include "export/etabs/EtabsNodes.h"
#include "resources/strings/EtabsStringIds.h"
#include "services/ProblemReport.h"
#include "win/Format.h"

#include <cmath>
#include <map>
#include <vector>

namespace kvq::etabs {

namespace {

using namespace std::string_view_literals;

constexpr const wchar_t* kDofNames[] = {L"U1", L"U2", L"U3", L"R1", L"R2", L"R3"};
constexpr int kParameterVerticalMass = 604;
constexpr float kNonzero = 1e-9f;

bool IsIsolator(const std::wstring& typeName) { return typeName == L"ISOLATOR1" || typeName == L"RUBBER ISOLATOR"; }

// Whether the degree of freedom has a nonlinear part (K, c or the exponent).
bool IsNonlinear(const LinkPropRec& link, std::size_t dof) {
  return std::fabs(link.k[dof]) > kNonzero || std::fabs(link.cOrYield[dof]) > kNonzero ||
         std::fabs(link.expOrRatio[dof]) > kNonzero;
}


void WriteLinkProp(kvq::exporter::ExportTextFile& file, int number, const LinkPropRec& link) {
  const std::wstring name = kvq::FormatWide(L"%s%d", link.typeName.c_str(), number);
  file.Print(L"LINKPROP  \"%s\"  TYPE \"%s\"\n", name.c_str(), link.typeName.c_str());
  const bool isolator = IsIsolator(link.typeName);
  for (std::size_t j = 0; j < 6; ++j) {
    const bool nonlinear = IsNonlinear(link, j);
    if (!nonlinear && std::fabs(link.ke[j]) < kNonzero && std::fabs(link.ce[j]) < kNonzero) continue;
    const float ke = j == 0 && nonlinear ? link.cOrYield[0] : link.ke[j];
    file.Print(L"LINKPROP  \"%s\"  DOF \"%s\"  KE %.0f  CE %.0f", name.c_str(), kDofNames[j], static_cast<double>(ke),
               static_cast<double>(link.ce[j]));
    if (nonlinear && j != 0)
      file.Print(L"  NONLIN \"YES\"  K %.0f  %s %.0f  %s %.3f", static_cast<double>(link.k[j]),
                 isolator ? L"YIELD" : L"C", static_cast<double>(link.cOrYield[j]) * 1000.0,
                 isolator ? L"KRATIO" : L"EXP", static_cast<double>(link.expOrRatio[j]));
    file.Write(L"\n");
  }
  if (HasGap(link)) {
    file.Print(L"LINKPROP  \"GAP%d\"  TYPE \"GAP\"\n", number);
    file.Print(L"LINKPROP  \"GAP%d\"  DOF \"U1\"  KE %.0f  NONLIN \"YES\" K %.0f OPEN 0\n", number,
               static_cast<double>(link.ke[0] - link.cOrYield[0]), static_cast<double>(link.k[0] - link.cOrYield[0]));
  }
}

const std::array<double, 6>* SpringOf(const EtabsModel& model, const NodeRec& node) {
  if (node.springIndex < 0 || node.springIndex >= static_cast<int>(model.pointSprings.size())) return nullptr;
  return &model.pointSprings[static_cast<std::size_t>(node.springIndex)];
}

// The assigns of one node; see WritePointAssigns.
class PointAssigns {
 public:
  PointAssigns(E2kOutput& out, StoryNames& stories, E2kLineBytes& line, const NodeRec& node)
      : out_(out), model_(out.model), line_(line), node_(node), point_(PointOfNode(model_, node.id)),
        story_(stories.Of(node.floor, node.tower)), base_(stories.Of(-1, node.tower)), spring_(SpringOf(model_, node)) {}

  void Write() {
    if (node_.floor > 0) WriteDiaphragmAndMass();
    const std::wstring& story = node_.floor == 0 ? base_ : story_;
    if ((node_.kind == 1 || node_.kind == 3) && node_.hasLinkProp == 0)
      out_.file.Print(L"POINTASSIGN  \"%d\"  \"%s\" RESTRAINT \"UX UY UZ RX RY RZ\"%s\n", point_, story.c_str(),
                      SpringText(story).c_str());
    if (node_.hasLinkProp != 0) WriteLink(story);
  }

 private:
  bool Etabs92() const { return model_.options.version == 0; }

  // The spring of the point on the story of the line it ends (the base's for a support on it).
  std::wstring SpringText(const std::wstring& story) const {
    if (spring_ == nullptr) return L"";
    if (!Etabs92())
      return kvq::FormatWide(L"\nPOINTASSIGN  \"%d\"  \"%s\"  SPRINGPROP \"PSpr%d\"  USERJOINT  \"Yes\"", point_,
                             story.c_str(), node_.springIndex + 1);
    const auto& s = *spring_;
    return kvq::FormatWide(L" SPUX %.0f SPUY %.0f SPUZ %.0f SPRX %.0f SPRY %.0f SPRZ %.0f", s[0], s[1], s[2], s[3], s[4],
                           s[5]);
  }

  // Starts the line with the point's head, "POINTASSIGN  "<point>"  "<story>"".
  void StartLine() {
    line_.Clear();
    line_ << "POINTASSIGN  \""sv;
    line_.Int(point_) << "\"  \""sv;
    line_.Text(story_) << "\""sv;
  }

  void AppendMass() {
    if (model_.options.massSource == 1) {
      line_ << " MASSUXUY 0.0000"sv;
      return;
    }
    const double mass = node_.mass;
    line_ << " MASSUXUY "sv;
    line_.Fixed(mass, 4);
    const int vertical = kvqGetPvel(kParameterVerticalMass)->Int();
    if (vertical == 60403 || vertical == 60404) {
      line_ << " MASSUZ "sv;
      line_.Fixed(mass, 4);
    }
  }

  // Ends the line with the point's spring and writes it.
  void EndWithSpring() {
    line_.Text(SpringText(story_));
    line_.End().WriteTo(out_.file);
  }

  std::wstring Head() const { return kvq::FormatWide(L"POINTASSIGN  \"%d\"  \"%s\"", point_, story_.c_str()); }

  // The diaphragm number of a master node; a node the diaphragm table lacks is reported and
  // written without a diaphragm.
  const int* DiaphragmOf(int master) const {
    const auto found = model_.diaphragmByNode.find(master);
    if (found != model_.diaphragmByNode.end()) return &found->second;
    kvq::services::ReportProblem(kStrEtabsDiaphragmMissing, node_.id, master);
    return nullptr;
  }

  // A spring the lines above did not carry: ETABS 9.2 writes it on the point's own line, ETABS 2013
  // as its SPRINGPROP line.
  void WriteSpringAlone(const wchar_t* gap) {
    if (spring_ == nullptr) return;
    if (Etabs92())
      out_.file.Print(L"%s%s%s\n", Head().c_str(), gap, SpringText(story_).c_str());
    else
      out_.file.Print(L"%s\n", SpringText(story_).c_str() + 1);
  }

  void WriteDiaphragmAndMass() {
    const int diaphragm = node_.diaphragm == kUnset ? 0 : node_.diaphragm;
    if (diaphragm < 0) {
      const int* number = DiaphragmOf(node_.id);
      if (number != nullptr)
        out_.file.Print(L"%s DIAPH \"D%d\"%s\n", Head().c_str(), *number, SpringText(story_).c_str());
      else
        WriteSpringAlone(L" ");
      return;
    }
    if (diaphragm > 0) {
      const int* number = DiaphragmOf(diaphragm);
      StartLine();
      if (number != nullptr) {
        line_ << " DIAPH \"D"sv;
        line_.Int(*number) << "\" "sv;
      }
      AppendMass();
      EndWithSpring();
      return;
    }
    if (node_.forcedRigidFloor != -1 && node_.mass > 0.0001f) {
      StartLine();
      AppendMass();
      EndWithSpring();
    } else {
      WriteSpringAlone(node_.forcedRigidFloor != -1 ? L" " : L"  ");
    }
  }

  void WriteLink(const std::wstring& story) {
    const auto link = model_.linkProps.find(node_.linkPropId);
    const std::wstring type = link == model_.linkProps.end() ? L"" : link->second.typeName;
    out_.file.Print(L"POINTASSIGN  \"%d\"  \"%s\" LINKPROP \"%s%d\"\n", point_, story.c_str(), type.c_str(),
                    node_.linkPropId);
    if (link != model_.linkProps.end() && HasGap(link->second))
      out_.file.Print(L"POINTASSIGN  \"%d\"  \"%s\" LINKPROP \"GAP%d\"\n", point_, story.c_str(), node_.linkPropId);
  }

  E2kOutput& out_;
  const EtabsModel& model_;
  E2kLineBytes& line_;  // the line being put together, a buffer shared by the nodes
  const NodeRec& node_;
  int point_;
  const std::wstring& story_;
  const std::wstring& base_;  // the name of the base of the node's tower
  const std::array<double, 6>* spring_;
};

}  // namespace

bool HasGap(const LinkPropRec& link) {
  if (!IsIsolator(link.typeName) || !IsNonlinear(link, 0)) return false;
  return link.ke[0] - link.cOrYield[0] > 0 || link.k[0] - link.cOrYield[0] > 0;
}

void WriteLinkProperties(E2kOutput& out) {
  out.file.Write(L"\n$ LINK PROPERTIES\n");
  out.file.Write(L"LINKPROP  \"NLPR1\"  TYPE \"DAMPER\"\n");
  out.file.Write(L"LINKPROP  \"NLPR1\"  DOF \"U1\"\n");
  for (const auto& set : out.model.couplingProps) {
    out.file.Print(L"LINKPROP  \"TPC%.0f\"  TYPE \"LINEAR\"\n", set[0]);
    for (std::size_t k = 0; k < 6; ++k)
      if (std::fabs(set[k + 1]) > 1)
        out.file.Print(L"LINKPROP  \"TPC%.0f\"  DOF \"%s\"  KE %g\n", set[0], kDofNames[k], set[k + 1]);
  }
  for (const auto& [number, link] : out.model.linkProps) WriteLinkProp(out.file, number, link);
}

void WritePointSpringProperties(E2kOutput& out) {
  out.file.Write(L"\n$ POINT SPRING PROPERTIES \n");
  int index = 0;
  for (const auto& s : out.model.pointSprings)
    out.file.Print(L"  POINTSPRING  \"PSpr%d\"  STIFFNESSOPTION  \"USERDEFINED\"  UX %.0f UY %.0f UZ %.0f RX %.0f RY "
                   L"%.0f RZ %.0f\n",
                   ++index, s[0], s[1], s[2], s[3], s[4], s[5]);
}

void WritePointAssigns(E2kOutput& out) {
  out.file.Write(L"\n$ POINT ASSIGNS\n");
  if (out.model.floors.empty()) return;
  std::map<int, std::vector<const NodeRec*>> byFloor;  // in node order on each floor
  for (const auto& [id, node] : out.model.usedNodes) byFloor[node.floor].push_back(&node);
  const int top = out.model.floors.rbegin()->first;
  StoryNames stories(out.model);
  E2kLineBytes line;
  for (const auto& [floor, nodes] : byFloor)
    if (floor >= 0 && floor <= top)
      for (const NodeRec* node : nodes) PointAssigns(out, stories, line, *node).Write();
}

}  // namespace kvq::etabs
