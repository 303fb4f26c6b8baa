#pragma once
// The pick-and-apply helpers a definition command hands its change to: they run the pick loop over
// members of one kind until the engineer ends it and apply the change to every member picked, once
// a pick. Three families: a fixed change by a setter; values typed into the property panel, stored
// into fields of the record; typed values handed each to a setter. The panel shows one row per
// value, in the order given, and is read afresh at each pick, so a value changed between two picks
// reaches the later picks only. Each changed member is redrawn by the redraw given (none when it is
// empty); the view as a whole is not.
#include "specdef/picks/SpecDefSetProp.h"

#include <functional>
#include <vector>

namespace SpecialDefine {

// The redraw of one member a command gives: a copy of the record and the member's host id.
template <class S>
using PickRedraw = std::function<void(S, int)>;

// A value the engineer types: the panel row (name, initial value, description) and the field of
// the record it is stored into.
template <class S, class T>
struct SpecFieldEntry {
  CString name;
  COleVariant value;
  CString description;
  T S::*field;
};

// A value the engineer types, handed to a setter of the record.
template <class S>
struct SpecSetterEntry {
  CString name;
  COleVariant value;
  CString description;
  void (*setter)(S&, const COleVariant&);
};

}  // namespace SpecialDefine

// Fixed change: the setter changes every picked member; after runs after each pick (may be empty).
void PickApplyBeam(void (*setter)(SpecialDefine::SBeam&), SpecialDefine::PickRedraw<SpecialDefine::SBeam> redraw,
                   std::function<void()> after, const wchar_t* prompt);
void PickApplyBrace(void (*setter)(SpecialDefine::SBrace&), SpecialDefine::PickRedraw<SpecialDefine::SBrace> redraw,
                    std::function<void()> after, const wchar_t* prompt);
void PickApplyColumn(void (*setter)(SpecialDefine::SColumn&), SpecialDefine::PickRedraw<SpecialDefine::SColumn> redraw,
                     std::function<void()> after, const wchar_t* prompt);
void PickApplyCombBeam(void (*setter)(SpecialDefine::SCombBeam&),
                       SpecialDefine::PickRedraw<SpecialDefine::SCombBeam> redraw, std::function<void()> after,
                       const wchar_t* prompt);
void PickApplyNode(void (*setter)(SpecialDefine::SNode&), SpecialDefine::PickRedraw<SpecialDefine::SNode> redraw,
                   std::function<void()> after, const wchar_t* prompt);
void PickApplySlab(void (*setter)(SpecialDefine::SSlab&), SpecialDefine::PickRedraw<SpecialDefine::SSlab> redraw,
                   std::function<void()> after, const wchar_t* prompt);
void PickApplyWall(void (*setter)(SpecialDefine::SWall&), SpecialDefine::PickRedraw<SpecialDefine::SWall> redraw,
                   std::function<void()> after, const wchar_t* prompt);

// Values into fields: one panel row per entry (none, and no panel, without entries).
void PickApplyBeamValue(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SBeam> redraw,
                        const std::vector<SpecialDefine::SpecFieldEntry<SpecialDefine::SBeam, float>>& entries);
void PickApplyBraceValue(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SBrace> redraw,
                         const std::vector<SpecialDefine::SpecFieldEntry<SpecialDefine::SBrace, float>>& entries);
void PickApplyColumnValue(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SColumn> redraw,
                          const std::vector<SpecialDefine::SpecFieldEntry<SpecialDefine::SColumn, float>>& entries);
void PickApplyCombBeamValue(
    const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SCombBeam> redraw,
    const std::vector<SpecialDefine::SpecFieldEntry<SpecialDefine::SCombBeam, std::int32_t>>& entries);
void PickApplyNodeValue(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SNode> redraw,
                        const std::vector<SpecialDefine::SpecFieldEntry<SpecialDefine::SNode, float>>& entries);
void PickApplyWallValue(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SWall> redraw,
                        const std::vector<SpecialDefine::SpecFieldEntry<SpecialDefine::SWall, float>>& entries);

// Values through setters: the int and float forms differ only in the values the command offers.
void PickApplyBeamIntEx(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SBeam> redraw,
                        const std::vector<SpecialDefine::SpecSetterEntry<SpecialDefine::SBeam>>& entries);
void PickApplyBeamFloatEx(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SBeam> redraw,
                          const std::vector<SpecialDefine::SpecSetterEntry<SpecialDefine::SBeam>>& entries);
void PickApplyBraceIntEx(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SBrace> redraw,
                         const std::vector<SpecialDefine::SpecSetterEntry<SpecialDefine::SBrace>>& entries);
void PickApplyBraceFloatEx(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SBrace> redraw,
                           const std::vector<SpecialDefine::SpecSetterEntry<SpecialDefine::SBrace>>& entries);
void PickApplyColumnIntEx(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SColumn> redraw,
                          const std::vector<SpecialDefine::SpecSetterEntry<SpecialDefine::SColumn>>& entries);
void PickApplyColumnFloatEx(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SColumn> redraw,
                            const std::vector<SpecialDefine::SpecSetterEntry<SpecialDefine::SColumn>>& entries);
void PickApplyNodeFloatEx(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SNode> redraw,
                          const std::vector<SpecialDefine::SpecSetterEntry<SpecialDefine::SNode>>& entries);
void PickApplySlabFloatEx(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SSlab> redraw,
                          const std::vector<SpecialDefine::SpecSetterEntry<SpecialDefine::SSlab>>& entries);
void PickApplyWallIntEx(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SWall> redraw,
                        const std::vector<SpecialDefine::SpecSetterEntry<SpecialDefine::SWall>>& entries);
void PickApplyWallFloatEx(const wchar_t* prompt, SpecialDefine::PickRedraw<SpecialDefine::SWall> redraw,
                          const std::vector<SpecialDefine::SpecSetterEntry<SpecialDefine::SWall>>& entries);
