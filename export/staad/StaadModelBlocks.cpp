// The model blocks of the STAAD command file: geometry, member specifications, properties,
// materials, constants, supports and master/slave joints.
#include "export/staad/StaadWriter.h"

#include "export/common/CoordinateRounding.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace kvq::staad {

namespace {

using kvq::exporter::MetresText;

constexpr float kNoValue = 1e-5f;
constexpr double kNoSpring = 0.01;
constexpr int kColumn = 1;
constexpr int kMomentsReleased = 1;
constexpr int kAxialReleased = 2;

bool HasValue(const std::array<float, 3>& offset) {
  return std::any_of(offset.begin(), offset.end(), [](float v) { return std::fabs(v) >= kNoValue; });
}

// An offset in STAAD's axis order.
void PrintOffset(ExportTextFile& file, int number, const wchar_t* end, const std::array<float, 3>& o) {
  file.Print(L"%d %s %f %f %f\n", number, end, double{o[1]}, double{o[2]}, double{o[0]});
}

void PrintRelease(ExportTextFile& file, int number, const wchar_t* end, int code) {
  // Code 2 frees the axial force: FX in the member's local axes.
  if (code == kMomentsReleased) file.Print(L"%d %s MY MZ\n", number, end);
  if (code == kAxialReleased) file.Print(L"%d %s FX\n", number, end);
}

// A list of joints, wrapped, followed by its support word when there is one.
void PrintJointList(ExportTextFile& file, const std::vector<int>& joints, const wchar_t* word) {
  if (joints.empty()) return;
  std::wstring list;
  for (int joint : joints) list += StaadText(L"%d ", joint);
  file.Write(StaadWrapLine(list));
  file.Write(word);
}

// The directions a support leaves free, in STAAD order: STAAD's X, Y, Z are the building's y, z, x.
std::wstring ReleasedDirections(const std::array<int, 6>& restraints) {
  std::wstring released;
  for (const auto& [name, index] : kStaadDirections)
    if (restraints[index] == 0) released += std::wstring(name) + L" ";
  return released;
}

void PrintSpringSupport(ExportTextFile& file, const StaadSupport& support) {
  std::wstring released;
  int count = 0;
  for (const auto& [name, index] : kStaadDirections)
    if (support.springs[index] < kNoSpring) {
      released += std::wstring(name) + L" ";
      ++count;
    }
  if (count == 6) return;
  if (count > 0)
    file.Print(L"%d FIXED BUT %s ", support.joint, released.c_str());
  else
    file.Print(L"%d ", support.joint);
  for (const auto& [name, index] : kStaadDirections)
    if (support.springs[index] > kNoSpring) file.Print(L"K%s %f ", name, support.springs[index]);
  file.Write(L"\n");
}

std::wstring PropertyText(const StaadSection& section, const std::wstring& members) {
  const wchar_t* m = members.c_str();
  const wchar_t* keyword = section.keyword.c_str();
  if (section.keyword == L"UPTABLE")
    return StaadText(L"%s %s %d %s\n", m, keyword, section.tableNumber, section.name.c_str());
  if (section.keyword == L"TABLE")
    return StaadText(section.name.starts_with(L"L") ? L"%s %s RA %s\n" : L"%s %s ST %s\n", m, keyword, section.name.c_str());
  if (section.keyword == L"TAPERED") {
    const auto& t = section.taper;
    return StaadText(L"%s %s %.3f %.3f %.3f %.3f %.3f %.3f %.3f ", m, keyword, double{t[0]}, double{t[1]}, double{t[2]},
                  double{t[3]}, double{t[4]}, double{t[5]}, double{t[6]});
  }
  if (section.keyword != L"PRIS") return {};
  const double yd = section.yd, zd = section.zd, zb = section.zb, yb = section.yb;
  switch (section.shape) {
    case 3:
      return StaadText(L"%s %s YD %.3f\n", m, keyword, yd);
    case 11:
      return StaadText(L"%s %s YD %.3f ZD %.3f ZB %.3f\n ", m, keyword, yd, zd, zb);
    case 29:
      return StaadText(L"%s %s YD %.3f ZD %.3f YB %.3f ZB %.3f\n ", m, keyword, yd, zd, yb, zb);
    default:
      return StaadText(L"%s %s YD %.3f ZD %.3f\n ", m, keyword, yd, zd);
  }
}

// A section's entry: its members, then its property line.
void WriteSectionEntry(ExportTextFile& file, const StaadSection& section, const std::wstring& members) {
  file.Write(PropertyText(section, StaadWrapLine(members) + L"-\n") + L"\n");
}

// The build turned the end depths of a tapered section that columns use, since a column runs from
// its top down. When beams or braces share the section, they get an entry of their own first, with
// the depths in the section's own order, so that they do not take the columns' order.
bool WroteSharedTaperedSection(const StaadModel& model, const StaadSection& section, ExportTextFile& file) {
  if (section.shape != kStaadTaperedShape) return false;
  const std::wstring columns = MemberListOfSection(model, section.id, SectionMembers::kColumns);
  const std::wstring others = MemberListOfSection(model, section.id, SectionMembers::kOthers);
  if (columns.empty() || others.empty()) return false;
  StaadSection ownOrder = section;
  std::swap(ownOrder.taper[0], ownOrder.taper[2]);
  WriteSectionEntry(file, ownOrder, others);
  WriteSectionEntry(file, section, columns);
  return true;
}

void WriteUserTables(const StaadModel& model, ExportTextFile& file) {
  if (model.userTableCount <= 0) return;
  file.Write(L"START USER TABLE\n");
  for (const StaadUserTable& table : model.userTables) {
    file.Print(L"TABLE %d\n", table.number);
    file.Write(L"UNIT METER KN\n");
    file.Write(table.tableType + L"\n");
    file.Write(table.sectionName + L"\n");
    std::wstring values;
    for (double value : table.values) values += StaadText(L"%e ", value);
    file.Write(StaadWrapLine(values + L"\n"));
  }
  file.Write(L"End\n");
}

}  // namespace

void WriteStaadHeader(StaadWriter&, StaadModel&, ExportTextFile& file) {
  file.Write(L"STAAD SPACE\n");
  file.Write(L"UNIT METER KN\n");
}

void WriteStaadJoints(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (model.joints.empty()) return;
  file.Write(L"JOINT COORDINATES\n");
  for (const StaadJoint& joint : model.joints)
    file.Print(L"%d %s %s %s;\n", joint.number, MetresText(joint.x * 1000.0).c_str(), MetresText(joint.y * 1000.0).c_str(),
               MetresText(joint.z * 1000.0).c_str());
}

void WriteStaadMemberIncidences(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (model.members.empty()) return;
  file.Write(L"MEMBER INCIDENCES\n");
  for (const StaadMember& member : model.members)
    if (member.startJoint != 0 && member.endJoint != 0)
      file.Print(L"%d %d %d;\n", member.number, member.startJoint, member.endJoint);
}

void WriteStaadShellIncidences(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (model.shells.empty()) return;
  file.Write(L"ELEMENT INCIDENCES SHELL\n");
  for (const StaadShell& shell : model.shells) {
    file.Print(L"%d", shell.number);
    for (int k = 0; k < shell.nodeCount && k < 4; ++k) file.Print(L" %d", shell.joints[static_cast<std::size_t>(k)]);
    file.Write(L";\n");
  }
}

void WriteStaadSurfaceIncidences(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (model.surfaces.empty()) return;
  file.Write(L"SURFACE INCIDENCE\n");
  for (const StaadSurface& surface : model.surfaces) {
    const auto& j = surface.joints;
    std::wstring line = StaadText(L"%d %d %d %d SURFACE %d", j[0], j[1], j[2], j[3], surface.number);
    if (surface.hasOpening != 0) {
      line += L" RECO";
      for (const auto& corner : surface.openingCorners)
        line += StaadText(L" %.3f %.3f %.3f", double{corner[0]}, double{corner[1]}, double{corner[2]});
      line = StaadWrapLine(line);
    }
    file.Write(line + L"\n");
  }
}

void WriteStaadMemberCurves(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (model.curvedMembers.empty()) return;
  file.Write(L"MEMBER CURVE\n");
  for (const StaadMember& member : model.curvedMembers)
    file.Print(L"%d RADIUS %.3f GAMMA 90\n", member.number, double{member.radius});
}

void WriteStaadMemberSpecs(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  const auto& members = model.members;
  if (std::any_of(members.begin(), members.end(), [](const StaadMember& m) { return HasValue(m.startOffset) || HasValue(m.endOffset); })) {
    file.Write(L"MEMBER OFFSET\n");
    for (const StaadMember& member : members)
      if (member.radius <= kNoValue && HasValue(member.startOffset)) PrintOffset(file, member.number, L"START", member.startOffset);
    for (const StaadMember& member : members)
      if (member.radius <= kNoValue && HasValue(member.endOffset)) PrintOffset(file, member.number, L"END", member.endOffset);
  }
  const auto reduced = [](const StaadMember& m) {
    return m.kind != kColumn && std::fabs(std::fabs(m.stiffnessFactor) - 1.0f) >= kNoValue;
  };
  if (std::any_of(members.begin(), members.end(), reduced)) {
    file.Write(L"MEMBER CRACKED\n");
    for (const StaadMember& member : members)
      if (reduced(member))
        file.Print(L"%d REDUCTION RIY %f RIZ %f\n", member.number, double{member.stiffnessFactor}, double{member.stiffnessFactor});
  }
  if (std::any_of(members.begin(), members.end(), [](const StaadMember& m) { return m.startRelease != 0 || m.endRelease != 0; })) {
    file.Write(L"MEMBER RELEASE\n");
    for (const StaadMember& member : members) {
      PrintRelease(file, member.number, L"START", member.startRelease);
      PrintRelease(file, member.number, L"END", member.endRelease);
    }
  }
}

void WriteStaadSlaveJoints(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  for (const auto& [master, slaves] : model.slaveJoints) {
    std::wstring line = StaadText(L"SLAVE  FX FZ MY MASTER %d JOINT", master);
    for (int slave : slaves) line += StaadText(L" %d", slave);
    file.Write(StaadWrapLine(line) + L"\n");
  }
}

void WriteStaadShellPropertiesAndMaterials(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (!model.shells.empty()) {
    file.Write(L"ELEMENT PROPERTY\n");
    for (const StaadShell& shell : model.shells) file.Print(L"%d THICKNESS %f\n", shell.number, double{shell.thickness});
  }
  if (model.materials.empty()) return;
  file.Write(L"DEFINE MATERIAL START\n");
  for (const StaadMaterial& m : model.materials) {
    if (m.name.empty()) continue;
    file.Print(L"ISOTROPIC %s\nE %e\nPOISSON %f\nDENSITY %f\nALPHA %e\nDAMP %f\nG %f\n", m.name.c_str(), m.elasticModulus,
               double{m.poisson}, double{m.density}, double{m.alpha}, double{m.damping}, double{m.shearModulus});
  }
  file.Write(L"END DEFINE MATERIAL\n");
}

void WriteStaadMemberProperties(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (model.sections.empty()) return;
  WriteUserTables(model, file);
  file.Write(L"MEMBER PROPERTY CHINESE\n");
  for (const StaadSection& section : model.sections) {
    if (WroteSharedTaperedSection(model, section, file)) continue;
    const std::wstring list = MemberListOfSection(model, section.id);
    if (list.empty()) {
      file.Write(L"\n");
      continue;
    }
    WriteSectionEntry(file, section, list);
  }
  if (model.surfaces.empty()) return;
  file.Write(L"SURFACE PROPERTY\n");
  for (const StaadSurface& surface : model.surfaces)
    file.Print(L"%d THICKNESS %.3f\n", surface.number, double{surface.thickness});
}

void WriteStaadConstants(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (model.materials.empty()) return;
  file.Write(L"CONSTANTS\n");
  for (const StaadMember& member : model.members)
    if (std::fabs(member.beta) > kNoValue) file.Print(L"BETA %f MEMB %d\n", double{member.beta}, member.number);
  for (const StaadMaterial& material : model.materials) {
    const std::wstring list = MemberListOfMaterial(model, material.id);
    if (list.empty() || material.name.empty()) continue;
    file.Write(StaadWrapLine(StaadText(L"MATERIAL %s MEMB %s\n", material.name.c_str(), list.c_str())));
  }
  if (model.surfaces.empty()) return;
  file.Write(L"SURFACE CONSTANTS\n");
  for (const StaadSurface& surface : model.surfaces) {
    auto material = std::find_if(model.materials.begin(), model.materials.end(),
                                 [&surface](const StaadMaterial& m) { return m.id == surface.material; });
    if (material != model.materials.end() && !material->name.empty())
      file.Print(L"MATERIAL %s LIST %d \n", material->name.c_str(), surface.number);
  }
}

void WriteStaadSupports(StaadWriter&, StaadModel& model, ExportTextFile& file) {
  if (model.supports.empty()) return;
  file.Write(L"SUPPORTS\n");
  // Plain supports: fully held joints in one FIXED list; a joint whose support leaves directions
  // free (a planar support, a sprung or displaced direction) says which.
  std::vector<int> fixed;
  std::vector<const StaadSupport*> partial;
  for (const StaadSupport& support : model.supports) {
    if (support.kind != 0 || !support.displacements.empty() || !support.springs.empty()) continue;
    const auto held = std::count(support.restraints.begin(), support.restraints.end(), 1);
    if (held == 6)
      fixed.push_back(support.joint);
    else if (held > 0)
      partial.push_back(&support);
  }
  PrintJointList(file, fixed, L"FIXED\n");
  for (const StaadSupport* support : partial)
    file.Print(L"%d FIXED BUT %s\n", support->joint, ReleasedDirections(support->restraints).c_str());
  std::vector<int> enforced;
  for (const StaadSupport& support : model.supports)
    if (!support.displacements.empty()) enforced.push_back(support.joint);
  PrintJointList(file, enforced, L"ENFORCED\n");
  std::set<int> sprungMasters;
  for (const StaadSupport& support : model.supports) {
    if (support.springs.size() != 6) continue;
    if (support.kind != 0) sprungMasters.insert(support.joint);
    PrintSpringSupport(file, support);
  }
  std::vector<int> floating;
  for (const StaadSupport& support : model.supports)
    if (support.kind != 0 && support.springs.size() != 6 && !sprungMasters.contains(support.joint))
      floating.push_back(support.joint);
  PrintJointList(file, floating, L"FIXED BUT FX FZ MY\n");
}

}  // namespace kvq::staad
