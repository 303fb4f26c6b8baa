// Rows of the .s2k joint tables: joints and the connectivity of frames, links and areas,
// constraints, restraints, local axes, masses, diaphragms, groups and section cuts, springs and
// joint loads.
#include "export/common/CoordinateRounding.h"
#include "export/sap2000/S2kFile.h"
#include "export/sap2000/SapFrames.h"

namespace kvq::sap2000 {

namespace {

constexpr std::size_t kJointsPerLine = 4;
constexpr std::size_t kLocalAxisValues = 6;

struct GroupMap {
  const std::map<int, SapGroup>& groups;
  const wchar_t* prefix;
};

// The four group maps in the file's order: construction stages, then the floor groups.
std::array<GroupMap, 4> GroupMaps(const SapModel& m) {
  return {{{m.stageGroups, L"CSTSTAGE"},
           {m.elementFloorGroups, L"ELEMENTFLR"},
           {m.barFloorGroups, L"BARFLR"},
           {m.areaFloorGroups, L"AREAFLR"}}};
}

// Six values of a joint's springs or ground displacement; a shorter list is padded with zeros.
std::array<double, 6> SixValues(const std::vector<double>& values) {
  std::array<double, 6> six{};
  for (std::size_t i = 0; i < six.size() && i < values.size(); ++i) six[i] = values[i];
  return six;
}

}  // namespace

std::vector<S2kLinkObject> S2kLinkObjects(const SapModel& model) {
  std::vector<S2kLinkObject> objects;
  const auto add = [&objects](const std::vector<int>& jointsI, const std::vector<int>& jointsJ,
                              const wchar_t* prefix, int property) {
    for (std::size_t k = 0; k < jointsI.size() && k < jointsJ.size(); ++k)
      objects.push_back({static_cast<int>(objects.size()) + 1, jointsI[k], jointsJ[k], prefix, property});
  };
  int property = 0;
  for (const SapLinearLink& link : model.linearLinks) add(link.jointsI, link.jointsJ, L"TPLK", ++property);
  const std::pair<const std::vector<SapNonlinearLink>&, const wchar_t*> kinds[] = {
      {model.damperLinks, L"DAMPER"}, {model.wenLinks, L"WEN"}, {model.isolatorLinks, L"ISOLATOR"}};
  for (const auto& [links, prefix] : kinds) {
    property = 0;
    for (const SapNonlinearLink& link : links) add(link.jointsI, link.jointsJ, prefix, ++property);
  }
  return objects;
}

void WriteJointCoordinates(S2kOutput& out) {
  using kvq::exporter::MillimetresText;
  for (const auto& [id, j] : out.model.joints) {
    const std::wstring x = MillimetresText(j.x), y = MillimetresText(j.y), z = MillimetresText(j.z);
    out.file.Print(L"   Joint=%d   CoordSys=GLOBAL   CoordType=Cartesian   XorR=%s   Y=%s   Z=%s   SpecialJt=%s"
                   L"   GlobalX=%s   GlobalY=%s   GlobalZ=%s\n",
                   id, x.c_str(), y.c_str(), z.c_str(), j.specialJoint.c_str(), x.c_str(), y.c_str(), z.c_str());
  }
}

void WriteFrameConnectivity(S2kOutput& out) {
  for (const auto& [id, f] : out.model.frames) {
    out.file.Print(L"   Frame=%d   JointI=%d   JointJ=%d", id, f.jointI, f.jointJ);
    using kvq::exporter::MillimetresText;
    if (f.curved == 1)
      out.file.Print(L"   IsCurved=Yes   Length=%d   CentroidX=%s   CentroidY=%s   CentroidZ=%s", f.length,
                     MillimetresText(f.centroidX).c_str(), MillimetresText(f.centroidY).c_str(),
                     MillimetresText(f.centroidZ).c_str());
    out.file.Write(L"\n");
  }
}

void WriteLinkConnectivity(S2kOutput& out) {
  for (const S2kLinkObject& link : S2kLinkObjects(out.model))
    out.file.Print(L"   Link=%d   JointI=%d   JointJ=%d\n", link.number, link.jointI, link.jointJ);
}

// An area's joints go four to a line; each further line starts with the area number again.
void WriteAreaConnectivity(S2kOutput& out) {
  for (const auto& [area, joints] : out.model.areas) {
    out.file.Print(L"   Area=%d   NumJoints=%d", area, static_cast<int>(joints.size()));
    for (std::size_t k = 0; k < joints.size(); ++k) {
      if (k > 0 && k % kJointsPerLine == 0) out.file.Print(L"\n   Area=%d", area);
      out.file.Print(L"   Joint%d=%d", static_cast<int>(k % kJointsPerLine) + 1, joints[k]);
    }
    out.file.Write(L"\n");
  }
}

void WriteJointConstraints(S2kOutput& out) {
  for (const auto& [master, members] : out.model.diaphragms) {
    for (int joint : members) out.file.Print(L"   Joint=%d   Constraint=%d   Type=Diaphragm\n", joint, master);
    out.file.Print(L"   Joint=%d   Constraint=%d   Type=Diaphragm\n", master, master);
  }
}

void WriteJointRestraints(S2kOutput& out) {
  for (const auto& [joint, r] : out.model.restraints)
    out.file.Print(L"   Joint=%d   U1=%s   U2=%s   U3=%s   R1=%s   R2=%s   R3=%s\n", joint, r[0].c_str(), r[1].c_str(),
                   r[2].c_str(), r[3].c_str(), r[4].c_str(), r[5].c_str());
}

void WriteJointLocalAxes(S2kOutput& out) {
  for (const auto& [joint, axes] : out.model.jointLocalAxes)
    out.file.Print(L"   Joint=%d   AngleA=0   AngleB=0   AngleC=0   AdvanceAxes=Yes\n", joint);
}

void WriteJointLocalAxesAdvanced(S2kOutput& out) {
  for (const auto& [joint, axes] : out.model.jointLocalAxes) {
    std::array<double, kLocalAxisValues> v{};
    for (std::size_t i = 0; i < v.size() && i < axes.size(); ++i) v[i] = double{axes[i]};
    out.file.Print(L"   Joint=%d   LocalPlane=12   AxOption1=\"User Vector\"   AxCoordSys=GLOBAL   AxCoordDir=Z"
                   L"   AxVecJt1=None   AxVecJt2=None   PlOption1=\"User Vector\"   PlCoordSys=GLOBAL   CoordDir1=X"
                   L"   CoordDir2=Y   PlVecJt1=None   PlVecJt2=None _\n   AxVecX=%.2f   AxVecY=%.2f   AxVecZ=%.2f"
                   L"   PlVecX=%.2f   PlVecY=%.2f   PlVecZ=%.2f\n",
                   joint, v[0], v[1], v[2], v[3], v[4], v[5]);
  }
}

// Without a vertical earthquake the vertical mass is not written (the model keeps it).
void WriteJointMasses(S2kOutput& out) {
  const bool vertical = out.settings().seismicCalculation >= 2;
  for (const auto& [joint, mass] : out.model.jointMasses)
    out.file.Print(L"   Joint=%d   CoordSys=Global   Mass1=%.3f   Mass2=%.3f   Mass3=%.3f   MMI1=0   MMI2=0   MMI3=0\n",
                   joint, double{mass[0]}, double{mass[1]}, vertical ? double{mass[2]} : 0.0);
}

void WriteDiaphragms(S2kOutput& out) {
  for (const auto& [master, members] : out.model.diaphragms)
    out.file.Print(L"   Name=%d   CoordSys=GLOBAL   Axis=Z   MultiLevel=No\n", master);
}

// The colours run Yellow, Blue, Green, Red over all groups, starting at Green.
void WriteGroupDefinitions(S2kOutput& out) {
  static const wchar_t* const kColours[] = {L"Yellow", L"Blue", L"Green", L"Red"};
  std::size_t colour = 2;
  for (const GroupMap& map : GroupMaps(out.model))
    for (const auto& [key, group] : map.groups) {
      out.file.Print(L"   GroupName=%s%s  Color=%s\n", map.prefix, GroupNumber(key).c_str(), kColours[colour % 4]);
      ++colour;
    }
}

void WriteGroupAssignments(S2kOutput& out) {
  for (const GroupMap& map : GroupMaps(out.model))
    for (const auto& [key, group] : map.groups) {
      const std::wstring name = map.prefix + GroupNumber(key);
      for (const SapGroupMember& member : group.members)
        out.file.Print(L"   GroupName=%s   ObjectType=%s   ObjectLabel=%d\n", name.c_str(),
                       member.objectType.data(), member.label);  // a literal, ended by its null
    }
}

// One cut per floor group that has members (construction stages have none).
void WriteSectionCuts(S2kOutput& out) {
  const auto maps = GroupMaps(out.model);
  for (auto map = maps.begin() + 1; map != maps.end(); ++map)
    for (const auto& [key, group] : map->groups) {
      if (group.members.empty()) continue;
      const std::wstring name = map->prefix + GroupNumber(key);
      out.file.Print(L"   CutName=CT%s   DefinedBy=Group   Group=%s   ResultType=Analysis   AngleA=0   AngleB=0"
                     L"   AngleC=0\n",
                     name.c_str(), name.c_str());
    }
}

void WriteJointSprings(S2kOutput& out) {
  for (const auto& [joint, values] : out.model.jointSprings) {
    const std::array<double, 6> v = SixValues(values);
    out.file.Print(L"   Joint=%d   CoordSys=Local   U1=%.3f   U2=%.3f   U3=%.3f   R1=%.3f   R2=%.3f   R3=%.3f\n", joint,
                   v[0], v[1], v[2], v[3], v[4], v[5]);
  }
}

void WriteGroundDisplacements(S2kOutput& out) {
  for (const auto& [joint, values] : out.model.groundDisplacements) {
    const std::array<double, 6> v = SixValues(values);
    out.file.Print(L"   Joint=%d   LoadPat=DEAD   CoordSys=Local   U1=%.3f   U2=%.3f   U3=%.3f   R1=%.3f   R2=%.3f"
                   L"   R3=%.3f\n",
                   joint, v[0], v[1], v[2], v[3], v[4], v[5]);
  }
}

void WriteJointForces(S2kOutput& out) {
  for (const SapJointForce& f : out.model.jointForces) {
    const auto& v = f.values;
    out.file.Print(L"   Joint=%d   LoadPat=%s   CoordSys=GLOBAL   F1=%.3f   F2=%.3f   F3=%.3f   M1=%.3f   M2=%.3f"
                   L"   M3=%.3f\n",
                   f.joint, f.pattern.c_str(), double{v[0]}, double{v[1]}, double{v[2]}, double{v[3]}, double{v[4]}, double{v[5]});
  }
}

}  // namespace kvq::sap2000
