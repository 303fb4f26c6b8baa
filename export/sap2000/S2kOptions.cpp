// Rows of the .s2k option and preference tables that close the area and design steps.
#include "export/sap2000/S2kFile.h"

namespace kvq::sap2000 {

void WriteDisplayColours(S2kOutput& out) {
  if (out.settings().backgroundColour == 2) {
    out.file.Write(
        L"   DeviceType=Screen   Points=Blue   LinesFrame=Blue   LinesFrmDL=Blue   LinesCable=Green   LinesTendon=Green"
        L"   SpringLinks=Green   Restraints=Green   Releases=Green   Axes=Cyan   Text=Black   ShadowLines=Gray8Dark"
        L"   GuideLines=Gray8Dark _\n"
        L"\tHighlight=Red   Selection=10504778   AreaFillBot=Red   AreaFillTop=16744703   AreaFillSd=Red"
        L"   AreaEdge=DarkRed   SolidF1=Red   SolidF2=Blue   SolidF3=Green   SolidF4=Yellow   SolidF5=White"
        L"   SolidF6=Cyan   SolidEdge=DarkRed _\n"
        L"   Floor=Gray4   Background=White   BGLowLeft=White   BGLowRight=White   BGUpRight=White   Darkness=.5\n");
  } else if (out.settings().backgroundColour == 1) {
    out.file.Write(
        L"   DeviceType=Screen   Points=Yellow   LinesFrame=Yellow   LinesFrmDL=Yellow   LinesCable=Green"
        L"   LinesTendon=Green   SpringLinks=Green   Restraints=Green   Releases=Green   Axes=Cyan   Text=Green"
        L"   ShadowLines=Gray8Dark _\n"
        L"\tGuideLines=Gray8Dark   Highlight=Red   Selection=White   AreaFillBot=Red   AreaFillTop=16744703"
        L"   AreaFillSd=Red   AreaEdge=DarkRed   SolidF1=Red   SolidF2=Blue   SolidF3=Green   SolidF4=Yellow"
        L"   SolidF5=White   SolidF6=Cyan _\n"
        L"   SolidEdge=DarkRed   Floor=Gray4   Background=Black   BGLowLeft=Black   BGLowRight=Black   BGUpRight=Black"
        L"   Darkness=.5\n");
  }
}

void WriteDimensionalPreferences(S2kOutput& out) {
  out.file.Print(L"   MergeTol=%.0f\n", double{out.settings().mergeTolerance});
}

void WriteEurocodeConcretePreferences(S2kOutput& out) {
  out.file.Write(L"    THDesign=Envelopes   NumCurves=24   NumPoints=11   MinEccen=Yes   PatLLF=.75  ");
  out.file.Write(L"UFLimit=1   Country=\"CEN Default\"   CombosEq=\"Eq. 6.10\"   RelClass=\"Class 2\"   ");
  out.file.Write(L"SOM=\"Nominal Stiffness\"  Theta0=.005   GammaS=1.15   GammaC=1.5   AlphaCC=.85 _\n");
  out.file.Write(L"AlphaCT=.85   AlphaLCC=.85   AlphaLCT=.85\n");
}

}  // namespace kvq::sap2000
