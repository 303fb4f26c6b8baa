// Rows of the .s2k definition tables: program control, coordinates and grid, materials, fibre
// hinges and area sections. Every field is Key=Value with one "=" and no blanks around it.
#include "export/sap2000/S2kFile.h"

#include <algorithm>

namespace kvq::sap2000 {

namespace {

constexpr int kConcrete = 0, kSteel = 1, kMaterialKind2 = 2, kMasonry = 3, kRigidBar = 4, kRebar = 5;

template <class Filter>
void ForMaterials(S2kOutput& out, Filter keep, void (*write)(S2kOutput&, const SapMaterial&)) {
  for (const auto& [name, material] : out.model.materials)
    if (keep(material.kind)) write(out, material);
}

}  // namespace

void WriteProgramControl(S2kOutput& out) {
  // The program level and licence fields carry neutral values: the file asks for no licence.
  out.file.Write(L"   ProgramName=SAP2000   Version=15.0.0   ProgLevel=Advanced   LicenseNum=0   LicenseOS=No"
                 L"   LicenseSC=No   LicenseBR=No   LicenseHT=No");
  out.file.Write(L"   CurrUnits=\"N, mm, C\"");
  out.file.Write(L"  SteelCode=AISC-ASD89   ConcCode=\"");
  out.file.Write(out.settings().eurocode != 0 ? L"Eurocode 2-2004" : L"ACI 318-99");
  out.file.Write(L"\"   AlumCode=\"AA-ASD 2000\" _\n");
  out.file.Write(L"          ColdCode=AISI-ASD96   BridgeCode=\"AASHTO LRFD 2007\"   RegenHinge=No\n");
}

void WriteCoordinateSystems(S2kOutput& out) {
  out.file.Write(L"   Name=GLOBAL   Type=Cartesian   X=0   Y=0   Z=0   AboutZ=0   AboutY=0   AboutX=0\n");
}

void WriteGridLines(S2kOutput& out) {
  std::vector<int> levels = out.model.storyLevels;
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  for (int level : levels)
    out.file.Print(L"   CoordSys=GLOBAL   AxisDir=Z   XRYZCoord=%d   LineType=Primary   LineColor=Gray8Dark"
                   L"   Visible=Yes   BubbleLoc=End\n",
                   level);
}

void WriteMaterialsGeneral(S2kOutput& out) {
  ForMaterials(out, [](int) { return true; }, [](S2kOutput& o, const SapMaterial& m) {
    o.file.Print(L"   Material=%s   Type=%s   SymType=%s   TempDepend=No   Color=%s   Notes=\n", m.name.c_str(),
                 m.type.c_str(), m.symType.c_str(), m.colour.c_str());
  });
}

void WriteMaterialsMechanical(S2kOutput& out) {
  ForMaterials(out, [](int) { return true; }, [](S2kOutput& o, const SapMaterial& m) {
    o.file.Print(L"   Material=%s   UnitWeight=%g   UnitMass=%g   E1=%g   G12=%g   U12=%g   A1=%g\n", m.name.c_str(),
                 double{m.unitWeight}, double{m.unitMass}, double{m.elasticModulus}, double{m.shearModulus},
                 double{m.poisson}, double{m.thermalCoefficient});
  });
}

void WriteMaterialsSteel(S2kOutput& out) {
  ForMaterials(out, [](int kind) { return kind == kSteel; }, [](S2kOutput& o, const SapMaterial& m) {
    o.file.Print(L"   Material=%s   Fy=%d   Fu=%d   EffFy=%d   EffFu=%d   SSCurveOpt=\"User Defined\""
                 L"   SSHysType=Kinematic\n",
                 m.name.c_str(), m.fy, m.fu, m.effFy, m.effFu);
  });
}

void WriteMaterialsConcrete(S2kOutput& out) {
  ForMaterials(out, [](int kind) { return kind == kConcrete || kind == kMasonry; },
               [](S2kOutput& o, const SapMaterial& m) {
                 o.file.Print(L"   Material=%s   Fc=%d   LtWtConc=No   SSCurveOpt=\"User Defined\"   SSHysType=Kinematic"
                              L"   FAngle=0   DAngle=0\n",
                              m.name.c_str(), m.fc);
               });
}

void WriteMaterialsRebar(S2kOutput& out) {
  ForMaterials(out, [](int kind) { return kind == kRebar; }, [](S2kOutput& o, const SapMaterial& m) {
    o.file.Print(L"   Material=%s   Fy=%d   Fu=%d   EffFy=%d   EffFu=%d   SSCurveOpt=Simple   SSHysType=Kinematic"
                 L"   SHard=.01   SCap=.1   FinalSlope=-.1   UseCTDef=No\n",
                 m.name.c_str(), m.fy, m.fu, m.effFy, m.effFu);
  });
}

void WriteMaterialsOther(S2kOutput& out) {
  ForMaterials(out, [](int kind) { return kind == kRigidBar; }, [](S2kOutput& o, const SapMaterial& m) {
    o.file.Print(L"   Material=%s   SSHysType=Elastic   FAngle=0   DAngle=0\n", m.name.c_str());
  });
}

void WriteMaterialsDamping(S2kOutput& out) {
  const std::vector<float>& d = out.model.seismic.dampingRatios;
  if (d.size() != 3) return;
  for (const auto& [name, material] : out.model.materials) {
    float ratio = 0;
    switch (material.kind) {
      case kConcrete: ratio = d[1]; break;
      case kSteel: ratio = d[2]; break;
      case kMaterialKind2: ratio = d[0]; break;
      default: continue;
    }
    out.file.Print(L"   Material=%s   ModalRatio=%.2f   VisMass=0   VisStiff=0   HysMass=0   HysStiff=0\n", name.c_str(),
                   double{ratio});
  }
}

void WriteHingesOverview(S2kOutput& out) {
  for (const SapFiberHinge& hinge : out.model.fiberHinges)
    out.file.Print(L"   HingeName=%s   DOFType=\"Fiber P-M2-M3\"   Behavior=\"Deformation Controlled\"\n",
                   hinge.name.c_str());
}

void WriteFiberHingesGeneral(S2kOutput& out) {
  for (const SapFiberHinge& hinge : out.model.fiberHinges)
    out.file.Print(L"   HingeName=%s   DefType=\"User Defined\"   LengthType=Relative   SSRelLen=.1\n",
                   hinge.name.c_str());
}

void WriteFiberHingeFibres(S2kOutput& out) {
  for (const SapFiberHinge& hinge : out.model.fiberHinges) {
    int number = 0;
    for (const SapFiber& f : hinge.fibres)
      out.file.Print(L"   HingeName=%s   Fiber=%d   Area=%f   Coord3=%f   Coord2=%f   Material=%s\n", hinge.name.c_str(),
                     ++number, double{f.area}, double{f.coord3}, double{f.coord2}, f.material.c_str());
  }
}

void WriteAreaSections(S2kOutput& out) {
  for (const auto& [name, s] : out.model.areaSections)
    out.file.Print(L"   Section=%s   Material=%s   MatAngle=0   AreaType=Shell   Type=%s   Thickness=%d   BendThick=%d"
                   L"    Color=Green\n",
                   s.name.c_str(), s.material.c_str(), s.shellType.c_str(), s.thickness, s.bendingThickness);
  for (const SapShellLayers& s : out.model.areaSectionLayers)
    out.file.Print(L"   Section=%s   Material=%s   MatAngle=0   AreaType=Shell   Type=Shell-Layered   Thickness=%d"
                   L"   BendThick=%d    Color=Green\n",
                   s.name.c_str(), s.concreteMaterial.c_str(), s.thickness, s.thickness);
}

void WriteAreaSectionLayers(S2kOutput& out) {
  struct Pass {
    const wchar_t* concreteLayer;
    const wchar_t* type;
    const wchar_t* behaviour;
    int integrationPoints;
    const wchar_t* suffix;
  };
  static const Pass kPasses[] = {{L"ConcM", L"Membrane", L"Nonlinear", 1, L"M"}, {L"ConcP", L"Plate", L"Linear", 2, L"P"}};
  for (const SapShellLayers& s : out.model.areaSectionLayers) {
    for (const Pass& pass : kPasses) {
      out.file.Print(L"   Section=%s   LayerName=%s   Distance=0   Thickness=%d   Type=%s   NumIntPts=%d   Material=%s"
                     L"   MatAngle=0   S11Opt=%s   S22Opt=%s   S12Opt=%s\n",
                     s.name.c_str(), pass.concreteLayer, s.thickness, pass.type, pass.integrationPoints,
                     s.concreteMaterial.c_str(), pass.behaviour, pass.behaviour, pass.behaviour);
      for (int layer = 0; layer < 4; ++layer) {
        const bool top = layer < 2, direction1 = layer % 2 == 0;
        const std::wstring name =
            std::wstring(top ? L"TopBar" : L"BotBar") + (direction1 ? L"1" : L"2") + pass.suffix;
        out.file.Print(L"   Section=%s   LayerName=%s   Distance=%f   Thickness=%f   Type=%s   NumIntPts=1   Material=%s"
                       L"   MatAngle=%s   S11Opt=%s   S22Opt=Inactive   S12Opt=%s\n",
                       s.name.c_str(), name.c_str(), top ? double{s.rebarOffset} : -double{s.rebarOffset},
                       double{direction1 ? s.rebarValue1 : s.rebarValue2}, pass.type, s.rebarMaterial.c_str(),
                       direction1 ? L"0" : L"90", pass.behaviour, pass.behaviour);
      }
    }
  }
}

}  // namespace kvq::sap2000
