// Rows of the .s2k frame, link-assignment, area and design-overwrite tables.
#include "export/sap2000/S2kFile.h"
#include "win/Format.h"

#include <array>
#include <string>

namespace kvq::sap2000 {

namespace {

// The section type of an analysis section, as its own row in FRAME SECTION PROPERTIES 01 names
// its shape.
std::wstring SectionType(const SapModel& model, const std::wstring& section) {
  if (model.nonPrismaticSections.count(section) != 0) return L"Nonprismatic";
  if (model.designerSections.count(section) != 0) return L"\"SD Section\"";
  const auto found = model.frameSections.find(section);
  if (found == model.frameSections.end()) return L"Rectangular";
  if (found->second.isGeneral != 0) return L"General";
  return found->second.shape.empty() ? L"Rectangular" : found->second.shape;
}

}  // namespace

void WriteFrameModifiers(S2kOutput& out) {
  for (const auto& [frame, factor] : out.model.frameModifiers)
    out.file.Print(L"   Frame=%d   AMod=1   AS2Mod=1   AS3Mod=1   JMod=1   I22Mod=%.3f   I33Mod=%.3f   MassMod=1"
                   L"   WeightMod=1\n",
                   frame, double{factor}, double{factor});
}

void WriteFrameSectionAssignments(S2kOutput& out) {
  for (const auto& [frame, section] : out.model.frameSectionAssignments)
    out.file.Print(L"   Frame=%d   SectionType=%s   AutoSelect=N.A.   AnalSect=%s   DesignSect=N.A.   MatProp=Default\n",
                   frame, SectionType(out.model, section).c_str(), section.c_str());
}

void WriteFrameLocalAxes(S2kOutput& out) {
  for (const auto& [frame, angle] : out.model.frameLocalAxes)
    out.file.Print(L"   Frame=%d   Angle=%.0f   AdvanceAxes=No\n", frame, double{angle});
}

void WriteFrameReleases(S2kOutput& out) {
  for (const auto& [frame, r] : out.model.frameReleases)
    out.file.Print(L"   Frame=%d   PI=%s   V2I=No   V3I=No   TI=No   M2I=%s   M3I=%s   PJ=%s   V2J=No   V3J=No   TJ=No"
                   L"   M2J=%s   M3J=%s   PartialFix=No\n",
                   frame, r[0].c_str(), r[1].c_str(), r[2].c_str(), r[3].c_str(), r[4].c_str(), r[5].c_str());
}

void WriteFrameEndOffsets(S2kOutput& out) {
  for (const auto& [frame, lengths] : out.model.frameEndOffsets)
    out.file.Print(L"   Frame=%d   Type=User   LengthI=%.3f   LengthJ=%.3f   RigidFactor=0\n", frame, double{lengths[0]},
                   double{lengths[1]});
}

void WriteFrameInsertionPoints(S2kOutput& out) {
  for (const auto& [frame, o] : out.model.frameInsertionPoints)
    out.file.Print(L"   Frame=%d   CardinalPt=\"10 (centroid)\"   CoordSys=GLOBAL   JtOffsetXI=%d   JtOffsetYI=%d"
                   L"   JtOffsetZI=%d   JtOffsetXJ=%d   JtOffsetYJ=%d   JtOffsetZJ=%d   Mirror2=No   Transform=Yes\n",
                   frame, o[0], o[1], o[2], o[3], o[4], o[5]);
}

// A hinge named ...H1 sits at end I (relative distance 0), ...H2 at end J (1).
void WriteFrameHingeAssignments(S2kOutput& out) {
  for (const SapFrameHinge& hinge : out.model.frameHinges) {
    const int end = hinge.hingeName.empty() ? 1 : hinge.hingeName.back() - L'0';
    out.file.Print(L"   Frame=%d   AssignProp=%s   DistType=RelDist   RelDist=%d\n", hinge.frame,
                   hinge.definition.c_str(), end - 1);
  }
}

namespace {

// The start of a frame load row: its frame and pattern, then the words up to its first key, made
// once per file for each direction code (-1 to 5) and type:
// "   CoordSys=GLOBAL   Type=Force   Dir=Gravity   DistType=RelDist".
class FrameLoadWords {
 public:
  FrameLoadWords() {
    for (int direction = -1; direction <= 5; ++direction)
      for (const bool moment : {false, true}) {
        const auto [coordSys, dir] = SapFrameLoadAxes(direction);
        words_[Slot(direction, moment)] = std::wstring(L"   CoordSys=") + coordSys + L"   Type=" +
                                          (moment ? L"Moment" : L"Force") + L"   Dir=" + dir + L"   DistType=RelDist";
      }
  }
  // Starts a row: "   Frame=%d   LoadPat=%s" and the words.
  void StartRow(std::wstring& line, const SapModel& model, const SapFrameLoad& load) const {
    line.assign(L"   Frame=");
    kvq::AppendFixed(line, load.frame, 0);
    line += L"   LoadPat=";
    line += load.pattern < model.frameLoadPatterns.size() ? model.frameLoadPatterns[load.pattern].c_str() : L"";
    line += words_[Slot(load.direction, load.moment)];
  }

 private:
  static std::size_t Slot(int direction, bool moment) {
    const int code = direction >= 0 && direction <= 5 ? direction : -1;
    return static_cast<std::size_t>(code + 1) * 2 + (moment ? 1 : 0);
  }
  std::array<std::wstring, 14> words_;
};

}  // namespace

// The frame load rows are many: each is put together from its words and numbers, with no format to
// parse, as "%d", "%.3f" and "%.6f" give the numbers.
void WriteFramePointLoads(S2kOutput& out) {
  const FrameLoadWords words;
  std::wstring line;
  for (const SapFrameLoad& l : out.model.framePointLoads) {
    // "   Frame=%d   LoadPat=%s<words>   RelDist=%.3f   %s=%.6f\n"
    words.StartRow(line, out.model, l);
    line += L"   RelDist=";
    kvq::AppendFixed(line, double{l.relDistA}, 3);
    line += L"   ";
    line += SapFrameLoadType(l);
    line += L'=';
    kvq::AppendFixed(line, double{l.valueA}, 6);
    line += L'\n';
    out.file.Write(line);
  }
}

void WriteFrameDistributedLoads(S2kOutput& out) {
  const FrameLoadWords words;
  std::wstring line;
  for (const SapFrameLoad& l : out.model.frameDistributedLoads) {
    // "   Frame=%d   LoadPat=%s<words>   RelDistA=%.3f   RelDistB=%.3f      %sOverLA=%.6f   %sOverLB=%.6f\n"
    const wchar_t key = l.moment ? L'M' : L'F';
    words.StartRow(line, out.model, l);
    line += L"   RelDistA=";
    kvq::AppendFixed(line, double{l.relDistA}, 3);
    line += L"   RelDistB=";
    kvq::AppendFixed(line, double{l.relDistB}, 3);
    line += L"      ";
    line += key;
    line += L"OverLA=";
    kvq::AppendFixed(line, double{l.valueA}, 6);
    line += L"   ";
    line += key;
    line += L"OverLB=";
    kvq::AppendFixed(line, double{l.valueB}, 6);
    line += L'\n';
    out.file.Write(line);
  }
}

void WriteFrameTemperatures(S2kOutput& out) {
  for (const auto& [frame, t] : out.model.frameTemperatures) {
    if (t.size() < 2) continue;
    out.file.Print(L"   Frame=%d   LoadPat=TEMPU   Type=Temperature   Temp=%0.6f   JtPattern=None\n", frame, double{t[0]});
    out.file.Print(L"   Frame=%d   LoadPat=TEMPD   Type=Temperature   Temp=%0.6f   JtPattern=None\n", frame, double{t[1]});
  }
}

void WriteLinkAssignments(S2kOutput& out) {
  for (const S2kLinkObject& link : S2kLinkObjects(out.model)) {
    const std::wstring_view prefix = link.prefix;
    const wchar_t* type = prefix == L"TPLK"     ? L"Linear"
                          : prefix == L"DAMPER" ? L"Damper"
                          : prefix == L"WEN"    ? L"\"Plastic (Wen)\""
                                                : L"\"Rubber Isolator\"";
    // Linear links always join two joints; a nonlinear one at a single joint grounds it.
    const wchar_t* joints = prefix != L"TPLK" && link.jointI == link.jointJ ? L"SingleJoint" : L"TwoJoint";
    out.file.Print(L"   Link=%d   LinkType=%s   LinkJoints=%s   LinkProp=%s%d   LinkFDProp=None\n", link.number, type,
                   joints, link.prefix, link.property);
  }
}

void WriteAreaSectionAssignments(S2kOutput& out) {
  for (const auto& [area, section] : out.model.areaSectionAssignments)
    out.file.Print(L"   Area=%d   Section=%s   MatProp=Default\n", area, section.c_str());
}

void WriteAreaModifiers(S2kOutput& out) {
  for (const auto& [area, factor] : out.model.areaModifiers) {
    const double f = double{factor};
    out.file.Print(L"   Area=%d   f11=%.3f   f22=%.3f   f12=%.3f   m11=%.3f   m22=%.3f   m12=%.3f   v13=%.3f   v23=%.3f"
                   L"   MassMod=1   WeightMod=1\n",
                   area, f, f, f, f, f, f, f, f);
  }
}

void WriteAreaEdgeConstraints(S2kOutput& out) {
  for (const auto& [area, joints] : out.model.areas) out.file.Print(L"   Area=%d   Constrained=Yes\n", area);
}

void WriteAreaMeshSizes(S2kOutput& out) {
  for (const auto& [area, size] : out.model.areaMeshSizes)
    out.file.Print(L"   Area=%d   MeshType=\"Maximum Size\"   Max1=%.0f   Max2=%.0f\n", area, double{size}, double{size});
}

void WriteAreaLoadsToFrames(S2kOutput& out) {
  for (const SapAreaLoad& l : out.model.areaLoadsToFrames)
    out.file.Print(L"   Area=%d   LoadPat=%s   CoordSys=GLOBAL   Dir=Gravity   UnifLoad=%.6f   DistType=\"One way\"\n",
                   l.area, l.pattern.c_str(), double{l.value});
}

void WriteAreaLoads(S2kOutput& out) {
  for (const SapAreaLoad& l : out.model.areaLoads)
    out.file.Print(L"   Area=%d   LoadPat=%s   CoordSys=GLOBAL   Dir=Gravity   UnifLoad=%.6f\n", l.area,
                   l.pattern.c_str(), double{l.value});
  for (const SapAreaLoad& l : out.model.areaLocalLoads)
    out.file.Print(L"   Area=%d   LoadPat=%s   CoordSys=Local   Dir=3   UnifLoad=%.6f\n", l.area, l.pattern.c_str(),
                   double{l.value});
}

void WriteAreaTemperatures(S2kOutput& out) {
  for (const auto& [area, t] : out.model.areaTemperatures) {
    out.file.Print(L"   Area=%d   LoadPat=TEMPU   Type=Temperature   Temp=%0.3f   JtPattern=None\n", area, double{t[0]});
    out.file.Print(L"   Area=%d   LoadPat=TEMPD   Type=Temperature   Temp=%0.3f   JtPattern=None\n", area, double{t[1]});
  }
}

void WriteEurocodeDesignOverwrites(S2kOutput& out) {
  static const wchar_t* const kFrameTypes[] = {L"DC High", L"DC Medium", L"DC Low", L"Secondary"};
  const int ductility = out.model.seismic.ductilityClass;
  const wchar_t* type = ductility >= 0 && ductility <= 3 ? kFrameTypes[ductility] : L"";
  for (const auto& [frame, f] : out.model.frames)
    out.file.Print(L"    Frame=%d   DesignSect=\"Program Determined\"   FrameType=\"%s\" \n", frame, type);
}

}  // namespace kvq::sap2000
