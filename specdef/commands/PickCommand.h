#pragma once
// The common course of a definition command that picks members of one kind: the view is entered,
// every member of the kind on the current floor is labelled with the command's label (this becomes
// the view's kind redraw), then the engineer picks members until he ends the pick and each picked
// member is changed, written back and redrawn alone.
#include "specdef/picks/PickApply.h"
#include "specdef/view/SpecView.h"

#include <utility>
#include <vector>

namespace kvq::specdef {

// The redraw-all routine and the pick helpers of each record type.
template <class S>
struct KindOf;

template <>
struct KindOf<SpecialDefine::SBeam> {
  static constexpr auto RedrawAll = &RedrawAllBeamDefs;
  static constexpr auto Pick = &PickApplyBeam;
  static constexpr auto PickFields = &PickApplyBeamValue;
  static constexpr auto PickSetters = &PickApplyBeamFloatEx;
};
template <>
struct KindOf<SpecialDefine::SBrace> {
  static constexpr auto RedrawAll = &RedrawAllBraceDefs;
  static constexpr auto Pick = &PickApplyBrace;
  static constexpr auto PickFields = &PickApplyBraceValue;
  static constexpr auto PickSetters = &PickApplyBraceFloatEx;
};
template <>
struct KindOf<SpecialDefine::SColumn> {
  static constexpr auto RedrawAll = &RedrawAllColumnDefs;
  static constexpr auto Pick = &PickApplyColumn;
  static constexpr auto PickFields = &PickApplyColumnValue;
  static constexpr auto PickSetters = &PickApplyColumnFloatEx;
};
template <>
struct KindOf<SpecialDefine::SWall> {
  static constexpr auto RedrawAll = &RedrawAllWallDefs;
  static constexpr auto Pick = &PickApplyWall;
  static constexpr auto PickFields = &PickApplyWallValue;
  static constexpr auto PickSetters = &PickApplyWallFloatEx;
};
template <>
struct KindOf<SpecialDefine::SSlab> {
  static constexpr auto RedrawAll = &RedrawAllSlabDefs;
  static constexpr auto Pick = &PickApplySlab;
};
template <>
struct KindOf<SpecialDefine::SNode> {
  static constexpr auto RedrawAll = &RedrawAllNodeDefs;
  static constexpr auto Pick = &PickApplyNode;
};
template <>
struct KindOf<SpecialDefine::SCombBeam> {
  static constexpr auto RedrawAll = &RedrawAllCombBeamDefs;
  static constexpr auto Pick = &PickApplyCombBeam;
  static constexpr auto PickFields = &PickApplyCombBeamValue;
};

// Makes the labels of every member of the kind the view's kind redraw, and draws them.
template <class S>
void InstallKindRedraw(SpecLabelOp<S> label) {
  SpecKindRedraw = [label = std::move(label)] { KindOf<S>::RedrawAll(label); };
  SpecKindRedraw();
}

// The one-member redraw of a labelling command, and of a command that shows end marks.
template <class S>
SpecialDefine::PickRedraw<S> RefreshLabelOf(SpecLabelOp<S> label) {
  return [label = std::move(label)](S record, int hostId) { GetSpecText()->RefreshLabel(label, record, hostId); };
}
template <class S>
SpecialDefine::PickRedraw<S> RefreshMarksOf() {
  return [](S record, int hostId) { GetSpecText()->RefreshMarks(record, hostId); };
}

// A fixed change shown by a label.
template <class S>
void LabelPickCommand(void (*setter)(S&), SpecLabelOp<S> label) {
  EnterSpecView();
  InstallKindRedraw<S>(label);
  KindOf<S>::Pick(setter, RefreshLabelOf<S>(std::move(label)), {}, L"");
}

// A fixed change of end restraints, shown by the end marks; the kind is drawn without labels.
template <class S>
void MarkPickCommand(void (*setter)(S&)) {
  EnterSpecView();
  InstallKindRedraw<S>({});
  KindOf<S>::Pick(setter, RefreshMarksOf<S>(), {}, L"");
}

// Values typed into the panel, stored into fields (float fields, or whole-number fields of composite
// beams).
template <class S, class T = float>
void FieldPickCommand(SpecLabelOp<S> label, const std::vector<SpecialDefine::SpecFieldEntry<S, T>>& entries) {
  EnterSpecView();
  InstallKindRedraw<S>(label);
  KindOf<S>::PickFields(L"", RefreshLabelOf<S>(std::move(label)), entries);
}

// Values typed into the panel, handed each to a setter. The kind is labelled with viewLabel, a
// changed member with memberLabel; the prompt is shown at each pick.
template <class S>
void SetterPickCommand(SpecLabelOp<S> viewLabel, SpecLabelOp<S> memberLabel,
                       const std::vector<SpecialDefine::SpecSetterEntry<S>>& entries, const CString& prompt) {
  EnterSpecView();
  InstallKindRedraw<S>(std::move(viewLabel));
  KindOf<S>::PickSetters(prompt.GetString(), RefreshLabelOf<S>(std::move(memberLabel)), entries);
}
template <class S>
void SetterPickCommand(SpecLabelOp<S> label, const std::vector<SpecialDefine::SpecSetterEntry<S>>& entries) {
  SetterPickCommand<S>(label, label, entries, CString());
}

}  // namespace kvq::specdef
