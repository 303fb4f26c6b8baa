// The drawing of one member replaced after its record changed: its label (or slab symbol) and the
// layer of its entities, or its end marks. What was drawn for the member before is found in the
// registry and deleted first, so that a refresh leaves exactly one drawing.
#include "specdef/view/ViewSupport.h"

#include "host/GraphicFunc.h"
#include "host/Selection.h"
#include "specdef/SpecDefStore.h"

using namespace SpecialDefine;

namespace {

// The member kind a record type is picked by (its "QOTAR" kind), 0 for the records drawn at a
// member of another kind; and its label drawer.
template <class Record>
struct RefreshOf;

template <>
struct RefreshOf<SBeam> {
  static constexpr int kKind = 12;
  static constexpr auto Draw = &DrawBeamDefs;
  static constexpr auto Marks = &DrawBeamEndMarks;
};
template <>
struct RefreshOf<SBrace> {
  static constexpr int kKind = 13;
  static constexpr auto Draw = &DrawBraceDefs;
  static constexpr auto Marks = &DrawBraceEndMarks;
};
template <>
struct RefreshOf<SColumn> {
  static constexpr int kKind = 11;
  static constexpr auto Draw = &DrawColumnDefs;
  static constexpr auto Marks = &DrawColumnEndMarks;
};
template <>
struct RefreshOf<SNode> {
  static constexpr int kKind = 0;
  static constexpr auto Draw = &DrawNodeDefs;
  static constexpr auto Marks = &DrawNodeMarks;
};
template <>
struct RefreshOf<SWall> {
  static constexpr int kKind = 1;
  static constexpr auto Draw = &DrawWallDefs;
};
template <>
struct RefreshOf<SSlab> {
  static constexpr int kKind = 65;
  static constexpr auto Draw = &DrawSlabDefs;
};
template <>
struct RefreshOf<SCombBeam> {
  static constexpr int kKind = 0;
  static constexpr auto Draw = &DrawCombBeamDefs;
};
template <>
struct RefreshOf<SNLProp> {
  static constexpr int kKind = 0;
  static constexpr auto Draw = &DrawLinkDefs;
};

// Deletes the member's registered entities and drops them from the registry.
void DeleteRegistered(std::multimap<int, hoxEntityId>& registry, int hostId) {
  auto [first, last] = registry.equal_range(hostId);
  for (auto it = first; it != last; ++it) GraphicFunc::DelEntity(it->second);
  registry.erase(first, last);
}

}  // namespace

namespace SpecialDefine {

template <class Record>
void CSpecText::RefreshLabel(const SpecLabelOp<Record>& op, Record& record, int hostId) {
  DeleteRegistered(labelEntities, hostId);
  constexpr int kind = RefreshOf<Record>::kKind;
  int number = 0;
  GetSpecDefStore()->LocateMember(hostId, nullptr, &number);
  if ((op || kind == RefreshOf<SSlab>::kKind) && number > 0) RefreshOf<Record>::Draw(op, record, number);
  hoxSelection members;
  members.SetFilter(hxcQotarCompare(kind, hostId));
  GraphicFunc::FilterEntities(members);
  ApplySpecLayers(members);
}

template <class Record>
void CSpecText::RefreshMarks(Record& record, int hostId) {
  DeleteRegistered(markEntities, hostId);
  RefreshOf<Record>::Marks(record, hostId);
}

template void CSpecText::RefreshLabel(const SpecLabelOp<SBeam>&, SBeam&, int);
template void CSpecText::RefreshLabel(const SpecLabelOp<SBrace>&, SBrace&, int);
template void CSpecText::RefreshLabel(const SpecLabelOp<SColumn>&, SColumn&, int);
template void CSpecText::RefreshLabel(const SpecLabelOp<SCombBeam>&, SCombBeam&, int);
template void CSpecText::RefreshLabel(const SpecLabelOp<SNLProp>&, SNLProp&, int);
template void CSpecText::RefreshLabel(const SpecLabelOp<SNode>&, SNode&, int);
template void CSpecText::RefreshLabel(const SpecLabelOp<SSlab>&, SSlab&, int);
template void CSpecText::RefreshLabel(const SpecLabelOp<SWall>&, SWall&, int);
template void CSpecText::RefreshMarks(SBeam&, int);
template void CSpecText::RefreshMarks(SBrace&, int);
template void CSpecText::RefreshMarks(SColumn&, int);
template void CSpecText::RefreshMarks(SNode&, int);

}  // namespace SpecialDefine
