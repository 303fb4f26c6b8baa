// The labels of one record type for every member of the current floor: the kind redraws the
// definition commands install, the list redraws that draw into a batch already open, and the
// redraws with fixed labels of the steel-performance, solid-member and vertical-earthquake
// commands.
#include "specdef/view/ViewSupport.h"

#include "host/GraphicFunc.h"

#include <span>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

// The member's end stiffness, lent to its record while its label is drawn.
template <class Record>
struct WithEndRig {
  SEndRig endRig{};
  void Lend(std::int32_t hostId, Record& record) {
    endRig = SEndRig{};
    GetSEndRig(hostId, endRig);
    record.endRig = &endRig;
  }
};

// Draws each member of a table of the current floor with the record read from its host id (into a
// record in its initial state), without clearing or opening the drawing.
template <class Record, class Host, class Read, class Draw>
void DrawEach(std::span<const Host> members, const SpecLabelOp<Record>& op, Read read, Draw draw, bool lendEndRig) {
  WithEndRig<Record> lent;
  for (int i = 1; i <= static_cast<int>(members.size()); ++i) {
    const std::int32_t hostId = members[static_cast<size_t>(i - 1)].id;
    Record record;
    read(hostId, record);
    if constexpr (requires(Record & r) { r.endRig; })
      if (lendEndRig) lent.Lend(hostId, record);
    draw(op, record, i);
  }
}

template <class Host>
std::span<const Host> Members(const std::vector<Host>& table) {
  return table;
}

// A kind redraw: clears the definition layers and draws every member in one batch.
template <class Body>
void InOneBatch(Body body) {
  ClearSpecLayers();
  GraphicFunc::OpenCurrentDB(1);
  body();
  GraphicFunc::CloseCurrentDB();
}

void ReadBeam(std::int32_t id, SBeam& r) { GetSBeam(id, r); }
void ReadBrace(std::int32_t id, SBrace& r) { GetSBrace(id, r); }
void ReadColumn(std::int32_t id, SColumn& r) { GetSColumn(id, r); }
void ReadWall(std::int32_t id, SWall& r) { GetSWall(id, r); }
void ReadCombBeam(std::int32_t id, SCombBeam& r) { GetSCombBeam(id, r); }
void ReadLink(std::int32_t id, SNLProp& r) { GetSNLProp(id, r); }
void ReadNode(std::int32_t id, SNode& r) { GetSNode(id, r); }

// Beams, columns and braces with one family of label operations, as list redraws.
void DrawBarFamily(int (SBeam::*beam)(CString&), int (SColumn::*column)(CString&), int (SBrace::*brace)(CString&)) {
  const ModelRelationData& floor = ViewFloor();
  DrawBeamDefsList(static_cast<int>(floor.beams.size()), floor.beams.data(), SpecLabelOp<SBeam>(beam));
  DrawColumnDefsList(static_cast<int>(floor.columns.size()), floor.columns.data(), SpecLabelOp<SColumn>(column));
  DrawBraceDefsList(static_cast<int>(floor.braces.size()), floor.braces.data(), SpecLabelOp<SBrace>(brace));
}

}  // namespace

void RedrawAllBeamDefs(const SpecLabelOp<SBeam>& op) {
  InOneBatch([&] { DrawEach(Members(ViewFloor().beams), op, ReadBeam, DrawBeamDefs, true); });
}
void RedrawAllBraceDefs(const SpecLabelOp<SBrace>& op) {
  InOneBatch([&] { DrawEach(Members(ViewFloor().braces), op, ReadBrace, DrawBraceDefs, true); });
}
void RedrawAllColumnDefs(const SpecLabelOp<SColumn>& op) {
  InOneBatch([&] { DrawEach(Members(ViewFloor().columns), op, ReadColumn, DrawColumnDefs, true); });
}
void RedrawAllCombBeamDefs(const SpecLabelOp<SCombBeam>& op) {
  InOneBatch([&] { DrawEach(Members(ViewFloor().beams), op, ReadCombBeam, DrawCombBeamDefs, false); });
}
void RedrawAllLinkDefs(const SpecLabelOp<SNLProp>& op) {
  InOneBatch([&] { DrawEach(Members(ViewFloor().braces), op, ReadLink, DrawLinkDefs, false); });
}
void RedrawAllNodeDefs(const SpecLabelOp<SNode>& op) {
  InOneBatch([&] { DrawEach(Members(ViewFloor().joints), op, ReadNode, DrawNodeDefs, false); });
}
void RedrawAllWallDefs(const SpecLabelOp<SWall>& op) {
  InOneBatch([&] { DrawEach(Members(ViewFloor().walls), op, ReadWall, DrawWallDefs, false); });
}

void RedrawAllSlabDefs(const SpecLabelOp<SSlab>& op) {
  InOneBatch([&] {
    const ModelRelationData& floor = ViewFloor();
    for (int slab = 1; slab <= floor.slabCount; ++slab) {
      std::int32_t hostId = 0;
      floor.SlabHostId(slab, hostId);
      SSlab record;
      GetSSlab(hostId, record);
      DrawSlabDefs(op, record, slab);
    }
  });
}

void DrawBeamDefsList(int count, const kvqhost::HostBeam* beams, const SpecLabelOp<SBeam>& op) {
  if (count > 0 && beams) DrawEach(std::span(beams, static_cast<size_t>(count)), op, ReadBeam, DrawBeamDefs, false);
}
void DrawColumnDefsList(int count, const kvqhost::HostColumn* columns, const SpecLabelOp<SColumn>& op) {
  if (count > 0 && columns)
    DrawEach(std::span(columns, static_cast<size_t>(count)), op, ReadColumn, DrawColumnDefs, false);
}
void DrawBraceDefsList(int count, const kvqhost::HostBrace* braces, const SpecLabelOp<SBrace>& op) {
  if (count > 0 && braces) DrawEach(std::span(braces, static_cast<size_t>(count)), op, ReadBrace, DrawBraceDefs, false);
}

void RedrawSteelPerfDefs(int family) {
  switch (family) {
    case 1:
      DrawBarFamily(&SBeam::PlasticDissipativeText, &SColumn::PlasticDissipativeText, &SBrace::PlasticDissipativeText);
      break;
    case 2:
      DrawBarFamily(&SBeam::WidthThicknessClassText, &SColumn::WidthThicknessClassText,
                    &SBrace::WidthThicknessClassText);
      break;
    case 3: DrawBarFamily(&SBeam::DuctilityClassText, &SColumn::DuctilityClassText, &SBrace::DuctilityClassText); break;
    case 4: DrawBarFamily(&SBeam::BetaEText, &SColumn::BetaEText, &SBrace::BetaEText); break;
    default: break;
  }
}

void RedrawSolidDefs() {
  InOneBatch([] {
    const ModelRelationData& floor = ViewFloor();
    DrawEach(Members(floor.beams), SpecLabelOp<SBeam>(&SBeam::SolidElementText), ReadBeam, DrawBeamDefs, false);
    DrawEach(Members(floor.columns), SpecLabelOp<SColumn>(&SColumn::SolidElementText), ReadColumn, DrawColumnDefs,
             false);
    DrawEach(Members(floor.walls), SpecLabelOp<SWall>(&SWall::SolidElementText), ReadWall, DrawWallDefs, false);
  });
}

void RedrawVertSeismicDefs() {
  InOneBatch([] {
    const ModelRelationData& floor = ViewFloor();
    DrawEach(Members(floor.beams), SpecLabelOp<SBeam>(&SBeam::VerticalSeismicText), ReadBeam, DrawBeamDefs, false);
    DrawEach(Members(floor.columns), SpecLabelOp<SColumn>(&SColumn::VerticalSeismicText), ReadColumn, DrawColumnDefs,
             false);
    DrawEach(Members(floor.braces), SpecLabelOp<SBrace>(&SBrace::VerticalSeismicText), ReadBrace, DrawBraceDefs, false);
  });
}
