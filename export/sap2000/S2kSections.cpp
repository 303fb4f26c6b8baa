// Rows of the .s2k frame-section tables: plain and general sections, concrete rebar, non-prismatic
// and section-designer sections with their shapes.
#include "export/sap2000/S2kFile.h"
#include "export/sap2000/SapSections.h"

namespace kvq::sap2000 {

namespace {

constexpr int kBeamKind = 1;

// The plain section of a name; a name the model lacks reads as a section with the defaults.
const SapFrameSection& SectionOrDefault(const SapModel& model, const std::wstring& name) {
  static const SapFrameSection kDefault;
  const SapFrameSection* found = FrameSectionByName(model, name);
  return found ? *found : kDefault;
}

void WriteSectionRow(S2kOutput& out, const std::wstring& name, const SapFrameSection& s) {
  kvq::exporter::ExportTextFile& file = out.file;
  if (s.isGeneral == 1) {
    file.Print(L"   SectionName=%s   Material=%s   Shape=General   t3=100   t2=100   Area=%.3f   TorsConst=%.3f"
               L"   I33=%.3f   I22=%.3f   AS2=%.3f   AS3=%.3f   S33=%.3f   S22=%.3f   Z33=%.3f   Z22=%.3f   R33=%.3f"
               L"   R22=%.3f \n",
               name.c_str(), s.material.c_str(), double{s.area}, double{s.torsion}, double{s.i33}, double{s.i22}, s.as2,
               s.as3, s.s33, s.s22, s.z33, s.z22, s.r33, s.r22);
    return;
  }
  if (s.isGeneral != 0) return;
  file.Print(L"   SectionName=%s   Material=%s   Shape=%s", name.c_str(), s.material.c_str(), s.shape.c_str());
  const std::pair<const wchar_t*, float> dimensions[] = {{L"t3", s.t3},   {L"t2", s.t2},   {L"tf", s.tf}, {L"tw", s.tw},
                                                         {L"t2b", s.t2b}, {L"tfb", s.tfb}, {L"dis", s.dis}};
  for (const auto& [key, value] : dimensions)
    if (value != SapFrameSection::kUnsetDimension) file.Print(L"   %s=%.1f", key, double{value});
  // One ConcCol key a row: a beam says it is no column; with the Eurocode option the others say
  // they are columns.
  if (s.memberKind == kBeamKind)
    file.Write(L"   ConcCol=No   ConcBeam=Yes");
  else if (out.settings().eurocode != 0)
    file.Write(L"   ConcCol=Yes");
  if (!s.colour.empty()) file.Print(L"    Color=%s", s.colour.c_str());
  file.Write(L"\n");
}

// The rows of the designer shapes of one shape word; ZOrder counts every shape of the section.
template <class Row>
void ForDesignerShapes(S2kOutput& out, const wchar_t* shapeWord, Row row) {
  for (const auto& [name, section] : out.model.designerSections) {
    int order = 0;
    for (const SapFrameSection& shape : section.shapes) {
      ++order;
      if (shape.shape == shapeWord) row(name, shape, order);
    }
  }
}

void WriteFourDimensionShapes(S2kOutput& out, const wchar_t* shapeWord) {
  ForDesignerShapes(out, shapeWord, [&out](const std::wstring& name, const SapFrameSection& s, int order) {
    out.file.Print(L"   SectionName=%s   ShapeName=%s   ShapeType=\"User Defined\"   ShapeMat=%s   ZOrder=%d"
                   L"   FillColor=4210752   XCenter=%.0f   YCenter=%.0f   Height=%f   Width=%f   FlngThick=%f"
                   L"   WebThick=%f   Rotation=0\n",
                   name.c_str(), s.name.c_str(), s.material.c_str(), order, double{s.centreX}, double{s.centreY},
                   double{s.t3}, double{s.t2}, double{s.tf}, double{s.tw});
  });
}

}  // namespace

void WriteFrameSectionsGeneral(S2kOutput& out) {
  const SapModel& model = out.model;
  if (out.settings().eurocode != 0) {
    for (const SapConcreteRebar& entry : model.concreteSectionRebar)
      WriteSectionRow(out, entry.sectionName, SectionOrDefault(model, entry.baseSection));
  } else {
    for (const auto& [name, section] : model.frameSections) WriteSectionRow(out, name, section);
  }
  for (const auto& [name, section] : model.nonPrismaticSections)
    out.file.Print(L"   SectionName=%s   Shape=Nonprismatic   Color=%s\n", name.c_str(),
                   SectionOrDefault(model, section.start).colour.c_str());
  for (const auto& [name, section] : model.designerSections) {
    const std::wstring colour = section.shapes.empty() ? SapFrameSection{}.colour : section.shapes.front().colour;
    out.file.Print(L"   SectionName=%s   Shape=\"SD Section\"   Color=%s\n", name.c_str(), colour.c_str());
  }
}

void WriteConcreteColumns(S2kOutput& out) {
  for (const SapConcreteRebar& r : out.model.concreteSectionRebar)
    if (r.memberKind == 0 || r.memberKind == 2)
      out.file.Print(L"   SectionName=%s   RebarMatL=%s   RebarMatC=%s   ReinfConfig=Rectangular   LatReinf=Ties"
                     L"   Cover=%.1f   NumBars3Dir=3   NumBars2Dir=3   BarSizeL=#9   BarSizeC=#4   SpacingC=150"
                     L"   NumCBars2=3   NumCBars3=3   ReinfType=Design\n",
                     r.sectionName.c_str(), r.rebarMatL.c_str(), r.rebarMatC.c_str(), double{r.cover});
}

void WriteConcreteBeams(S2kOutput& out) {
  for (const SapConcreteRebar& r : out.model.concreteSectionRebar)
    if (r.memberKind == kBeamKind)
      out.file.Print(L"   SectionName=%s   RebarMatL=%s   RebarMatC=%s   TopCover=%.1f   BotCover=%.1f     TopLeftArea=0"
                     L"   TopRghtArea=0   BotLeftArea=0   BotRghtArea=0\n",
                     r.sectionName.c_str(), r.rebarMatL.c_str(), r.rebarMatC.c_str(), double{r.cover},
                     double{r.cover});
}

void WriteNonPrismaticSections(S2kOutput& out) {
  const SapModel& model = out.model;
  for (const auto& [name, section] : model.nonPrismaticSections) {
    std::wstring start = section.start, end = section.end;
    if (out.settings().eurocode != 0) {
      auto variants = model.nonPrismaticRebarVariants.find(name);
      if (variants != model.nonPrismaticRebarVariants.end() && variants->second.size() >= 2) {
        start = variants->second[0];
        end = variants->second[1];
      }
    }
    out.file.Print(L"   SectionName=%s   NumSegments=1   SegmentNum=1   StartSect=%s   EndSect=%s   LengthType=Variable"
                   L"   VarLength=.5   EI33Var=Parabolic   EI22Var=Linear\n",
                   name.c_str(), start.c_str(), end.c_str());
  }
}

void WriteDesignerSections(S2kOutput& out) {
  for (const auto& [name, section] : out.model.designerSections) {
    const std::wstring material = section.shapes.empty() ? std::wstring() : section.shapes.front().material;
    out.file.Print(L"   SectionName=%s   DesignType=\"No Check/Design\"   DsgnOrChck=Check   BaseMat=%s   nTotalShp=%d\n",
                   name.c_str(), material.c_str(), static_cast<int>(section.shapes.size()));
  }
}

void WriteDesignerIShapes(S2kOutput& out) {
  ForDesignerShapes(out, L"\"I/Wide Flange\"", [&out](const std::wstring& name, const SapFrameSection& s, int order) {
    out.file.Print(L"   SectionName=%s   ShapeName=%s   ShapeType=\"User Defined\"   ShapeMat=%s   ZOrder=%d"
                   L"   FillColor=4210752   XCenter=%.0f   YCenter=%.0f   Height=%f   TopWidth=%f   TopThick=%f"
                   L"   WebThick=%f   BotWidth=%f   BotThick=%f   Rotation=%f   Reinforcing=No\n",
                   name.c_str(), s.name.c_str(), s.material.c_str(), order, double{s.centreX}, double{s.centreY},
                   double{s.t3}, double{s.t2}, double{s.tf}, double{s.tw}, double{s.t2b}, double{s.tfb},
                   double{s.rotation});
  });
}

void WriteDesignerPipes(S2kOutput& out) {
  ForDesignerShapes(out, L"Pipe", [&out](const std::wstring& name, const SapFrameSection& s, int order) {
    out.file.Print(L"   SectionName=%s   ShapeName=%s   ShapeType=\"User Defined\"   ShapeMat=%s   ZOrder=%d"
                   L"   FillColor=4210752   XCenter=%.0f   YCenter=%.0f   OuterDiam=%f   WallThick=%f\n",
                   name.c_str(), s.name.c_str(), s.material.c_str(), order, double{s.centreX}, double{s.centreY},
                   double{s.t3}, double{s.tw});
  });
}

void WriteDesignerBoxes(S2kOutput& out) { WriteFourDimensionShapes(out, L"Box/Tube"); }
void WriteDesignerAngles(S2kOutput& out) { WriteFourDimensionShapes(out, L"Angle"); }

void WriteDesignerRectangles(S2kOutput& out) {
  ForDesignerShapes(out, L"Rectangular", [&out](const std::wstring& name, const SapFrameSection& s, int order) {
    out.file.Print(L"   SectionName=%s   ShapeName=%s   ShapeMat=%s   ZOrder=%d   FillColor=%s   XCenter=%.0f"
                   L"   YCenter=%.0f   Height=%.0f   Width=%.0f   Rotation=%.0f   Reinforcing=No\n",
                   name.c_str(), s.name.c_str(), s.material.c_str(), order, s.colour.c_str(), double{s.centreX},
                   double{s.centreY}, double{s.t3}, double{s.t2}, double{s.rotation});
  });
}

void WriteDesignerCircles(S2kOutput& out) {
  ForDesignerShapes(out, L"Circle", [&out](const std::wstring& name, const SapFrameSection& s, int order) {
    out.file.Print(L"   SectionName=%s   ShapeName=%s   ShapeMat=%s   ZOrder=%d   FillColor=%s   XCenter=%.0f"
                   L"   YCenter=%.0f   Diameter=%.0f   Reinforcing=No\n",
                   name.c_str(), s.name.c_str(), s.material.c_str(), order, s.colour.c_str(), double{s.centreX},
                   double{s.centreY}, double{s.t3});
  });
}

}  // namespace kvq::sap2000
