// The .mgt general link properties and links, and the rigid links with the rigid floors.
#include "export/midas/MgtSections.h"

#include <optional>

namespace kvq::midas {

namespace {

using kvq::exporter::FormatExportLine;

// The file lists a property's components in this order of the record's.
constexpr std::array<int, kComponents> kPropertyComponentOrder{0, 2, 1, 3, 5, 4};

// The non-linear data of a component, by the property's kind; N1 to N4 are its four values.
std::wstring NonLinearText(const MidasLinkProperty& property, int component, bool firstListed) {
  const auto n = [&](int i) { return static_cast<double>(property.nonLinear[i][component]); };
  switch (property.kind) {
    case 1: return FormatExportLine({}, L"0, %g, %g, 0, %g, 1", n(1), n(2), n(0));
    case 2:
      if (firstListed) return FormatExportLine({}, L"%g, %g", n(0), n(1));
      return FormatExportLine({}, L"%g, %g, %g, 0.5, 0.5", n(0), n(1), n(2));
    case 5:
    case 7: return FormatExportLine({}, L"%g, %g, %g, %g, 0.5, 0.5", n(0), n(1), n(2), n(3));
    case 6: return FormatExportLine({}, L"%g, %g", n(0), n(1));
    default: return {};
  }
}

void WriteLinkProperty(MgtOutput& out, const MidasLinkProperty& property) {
  out.file.Print(L"      %s, FORCE, %s,  0, NO, 0,  %s, 0.5, 0.5,\n", property.name.c_str(), property.type.c_str(),
                 property.description.c_str());
  for (std::size_t listed = 0; listed < kPropertyComponentOrder.size(); ++listed) {
    const int c = kPropertyComponentOrder[listed];
    if (property.active[c] == 0) {
      out.file.Write(L"         NO, 0, 0, NO\n");
      continue;
    }
    const double stiffness = property.stiffness[c];
    const double damping = property.damping[c];
    if (property.nonLinearFlags[c] == 0)
      out.file.Print(L"         YES, %g, %g, NO\n", stiffness, damping);
    else
      out.file.Print(L"         YES, %g, %g, YES, %s\n", stiffness, damping,
                     NonLinearText(property, c, listed == 0).c_str());
  }
}

// A rigid link's line: master, the six flags X, Y, Z and about X, Y, Z, slave.
struct RigidLinkLine {
  int master = 0;  // MIDAS numbers
  int slave = 0;
  std::array<bool, kComponents> linked{};
};

void WriteRigidLinkLine(MgtOutput& out, const RigidLinkLine& line) {
  const auto& f = line.linked;
  out.file.Print(L"      %d, %d%d%d%d%d%d ,%d,\n", line.master, f[0], f[1], f[2], f[3], f[4], f[5], line.slave);
}

constexpr int kDX = 0, kDY = 1, kRZ = 5;

// The rigid floors, one line per master; with masters asked for, returns slave number: its floor's
// master number (the first master wins).
std::map<int, int> WriteDiaphragms(MgtOutput& out, bool masters) {
  std::map<int, int> masterOfSlave;
  for (const auto& [masterKey, slaveKeys] : out.job.model->diaphragms) {
    const std::optional<int> master = MgtNodeNumber(out.job, masterKey, false);
    if (!master) continue;
    std::vector<int> slaves;
    for (int key : slaveKeys)
      if (const std::optional<int> slave = MgtNodeNumber(out.job, key, false)) {
        slaves.push_back(*slave);
        if (masters) masterOfSlave.try_emplace(*slave, *master);
      }
    out.file.Print(L"      %d, 110001 ,%s,\n", *master, MgtItemText(CompactNumberList(std::move(slaves))).c_str());
  }
  return masterOfSlave;
}

}  // namespace

void WriteMgtLinkProperties(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.linkProperties.empty()) return;
  out.file.Write(L"\n*NL-PROP    ; General Link Property\n");
  for (const MidasLinkProperty& property : model.linkProperties) WriteLinkProperty(out, property);
}

void WriteMgtLinks(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.links.empty()) return;
  out.file.Write(L"\n*NL-LINK  ; General Link\n");
  for (const MidasLink& link : model.links) {
    const std::optional<int> nodeI = MgtNodeNumber(out.job, link.nodeI, false);
    const std::optional<int> nodeJ = MgtNodeNumber(out.job, link.nodeJ, false);
    if (!nodeI || !nodeJ) continue;
    out.file.Print(L"     %d,     %d,     %d, %s, , 0,     0, \n", link.number, *nodeI, *nodeJ, link.property.c_str());
  }
}

// A link whose master is a slave of a rigid floor loses its in-plane flags (X, Y, about Z) to a
// link from that floor's master, written after all links; only the first link of each master is
// split so. The model itself is left as it is.
void WriteMgtRigidLinks(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.rigidLinks.empty() && model.diaphragms.empty()) return;
  out.file.Write(L"\n*RIGIDLINK    ; Rigid Link\n; M-NODE, DOF, S-NODE LIST, GROUP\n");

  std::vector<std::optional<RigidLinkLine>> lines;
  std::map<int, std::size_t> firstInPlaneLink;  // master number: position in lines
  for (const MidasRigidLink& link : model.rigidLinks) {
    const std::optional<int> master = MgtNodeNumber(out.job, link.master, false);
    const std::optional<int> slave = MgtNodeNumber(out.job, link.slave, false);
    if (!master || !slave) {
      lines.emplace_back();
      continue;
    }
    if (link.linked[kDX] || link.linked[kDY] || link.linked[kRZ]) firstInPlaneLink.try_emplace(*master, lines.size());
    lines.push_back(RigidLinkLine{*master, *slave, link.linked});
  }

  const std::map<int, int> masterOfSlave = WriteDiaphragms(out, !firstInPlaneLink.empty());
  std::vector<RigidLinkLine> extra;
  for (const auto& [master, position] : firstInPlaneLink) {
    const auto floorMaster = masterOfSlave.find(master);
    if (floorMaster == masterOfSlave.end()) continue;
    RigidLinkLine& line = *lines[position];
    RigidLinkLine moved{floorMaster->second, line.slave, {}};
    for (int c : {kDX, kDY, kRZ}) {
      moved.linked[c] = line.linked[c];
      line.linked[c] = false;
    }
    extra.push_back(moved);
  }
  for (const auto& line : lines)
    if (line) WriteRigidLinkLine(out, *line);
  for (const RigidLinkLine& line : extra) WriteRigidLinkLine(out, line);
}

}  // namespace kvq::midas
