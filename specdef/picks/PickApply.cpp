// The pick-and-apply helpers: each builds its change object on its stack, binds its Apply into the
// pick loop and returns when the engineer ends the pick.
#include "specdef/picks/PickApply.h"

#include "services/ModuleInterface.h"
#include "building/MemberKinds.h"

using namespace SpecialDefine;

namespace {

// Runs the pick loop over members of the change's kind with the change's Apply.
template <int K, class Change>
void RunPicks(Change& change, const std::vector<PropGridRow>& rows, std::function<void()> after,
              const wchar_t* prompt) {
  // The lambda holds the change by reference, and the change is a local of the calling helper.
  // This is sound because the loop is over when PickPlanEntities returns; a callback kept beyond
  // that would refer to a destroyed object. A null prompt is passed on as empty text.
  CPModuleInterface::PickPlanEntities(
      K, rows, [&change](hoxXDataDict& data, PropValueMap& values) { change.Apply(data, values); }, std::move(after),
      prompt ? prompt : L"");
}

// S chooses the stored record that is read and written, and K chooses which picked entities are
// accepted. An entity of another kind is left alone by Apply, without a write or a redraw.
template <class S, int K>
void PickApplyFixed(void (*setter)(S&), PickRedraw<S> redraw, std::function<void()> after, const wchar_t* prompt) {
  // KeepRedraw adapts the command's redraw, which takes the record by value, to the form the
  // change calls with a reference. It keeps an empty redraw empty, which Apply relies on when it
  // tests the redraw before calling it.
  CSpecDefSetPropDo0<S, K> change(setter, KeepRedraw<S>(std::move(redraw)));
  RunPicks<K>(change, {}, std::move(after), prompt);
}

// The panel rows and the change's table of entered-value entries, in the order given.
template <class Entry, class Target>
void RowsAndTable(const std::vector<Entry>& entries, Target Entry::*target, std::vector<PropGridRow>& rows,
                  std::vector<std::pair<CString, Target>>& table) {
  // The name goes into both the row and the table because it is the key that joins them: Apply
  // looks up the entered value by the table's name. Two entries sharing a name would therefore
  // both receive the same value. The table's order is also the order in which the values are
  // applied and written.
  for (const Entry& entry : entries) {
    rows.push_back(PropGridRow{entry.name, entry.value, entry.description});
    table.emplace_back(entry.name, entry.*target);
  }
}

// Stores typed values straight into fields of type T. A float value is truncated for an integer
// field, so 2.7 is stored as 2, and a 32-bit integer value is cast to T. A value of another type
// changes nothing and causes no write, though the member is still redrawn.
template <class S, class T, int K>
void PickApplyFields(const wchar_t* prompt, PickRedraw<S> redraw, const std::vector<SpecFieldEntry<S, T>>& entries) {
  std::vector<PropGridRow> rows;
  typename CSpecDefSetPropDoN<S, T, K>::Table table;
  // The argument is a pointer to the entry's member named field, whose own type is T S::*. Target
  // is therefore deduced as T S::*, the type the change's table holds.
  RowsAndTable(entries, &SpecFieldEntry<S, T>::field, rows, table);
  // The table is moved into the change, so it must be filled before this line and not be used
  // after it. The rows stay here, because the pick loop takes them separately.
  CSpecDefSetPropDoN<S, T, K> change(std::move(table), KeepRedraw<S>(std::move(redraw)));
  RunPicks<K>(change, rows, {}, prompt);
}

// The entry type does not depend on T, so T can't be deduced from the arguments and every caller
// names it. An entry with a null setter still gets its panel row, but its value is skipped without
// a write.
template <class S, class T, int K>
void PickApplySetters(const wchar_t* prompt, PickRedraw<S> redraw, const std::vector<SpecSetterEntry<S>>& entries) {
  std::vector<PropGridRow> rows;
  typename CSpecDefSetPropDoNEx<S, T, K>::Table table;
  RowsAndTable(entries, &SpecSetterEntry<S>::setter, rows, table);
  // Each setter sees what the earlier ones left in the record, because one record passes through
  // the whole table during a pick.
  CSpecDefSetPropDoNEx<S, T, K> change(std::move(table), KeepRedraw<S>(std::move(redraw)));
  RunPicks<K>(change, rows, {}, prompt);
}

}  // namespace

// With a null setter each picked beam is still read, written back and redrawn, its record
// unchanged by this helper.
void PickApplyBeam(void (*setter)(SBeam&), PickRedraw<SBeam> redraw, std::function<void()> after,
                   const wchar_t* prompt) {
  PickApplyFixed<SBeam, kBeamKind>(setter, std::move(redraw), std::move(after), prompt);
}
void PickApplyBrace(void (*setter)(SBrace&), PickRedraw<SBrace> redraw, std::function<void()> after,
                    const wchar_t* prompt) {
  PickApplyFixed<SBrace, kBraceKind>(setter, std::move(redraw), std::move(after), prompt);
}
void PickApplyColumn(void (*setter)(SColumn&), PickRedraw<SColumn> redraw, std::function<void()> after,
                     const wchar_t* prompt) {
  PickApplyFixed<SColumn, kColumnKind>(setter, std::move(redraw), std::move(after), prompt);
}
// Picks the same entity kind as PickApplyBeam but reads and writes the SCombBeam record, so the
// record type alone separates the two.
void PickApplyCombBeam(void (*setter)(SCombBeam&), PickRedraw<SCombBeam> redraw, std::function<void()> after,
                       const wchar_t* prompt) {
  PickApplyFixed<SCombBeam, kBeamKind>(setter, std::move(redraw), std::move(after), prompt);
}
void PickApplyNode(void (*setter)(SNode&), PickRedraw<SNode> redraw, std::function<void()> after,
                   const wchar_t* prompt) {
  PickApplyFixed<SNode, kNodeKind>(setter, std::move(redraw), std::move(after), prompt);
}
void PickApplySlab(void (*setter)(SSlab&), PickRedraw<SSlab> redraw, std::function<void()> after,
                   const wchar_t* prompt) {
  PickApplyFixed<SSlab, kSlabKind>(setter, std::move(redraw), std::move(after), prompt);
}
void PickApplyWall(void (*setter)(SWall&), PickRedraw<SWall> redraw, std::function<void()> after,
                   const wchar_t* prompt) {
  PickApplyFixed<SWall, kWallKind>(setter, std::move(redraw), std::move(after), prompt);
}

void PickApplyBeamValue(const wchar_t* prompt, PickRedraw<SBeam> redraw,
                        const std::vector<SpecFieldEntry<SBeam, float>>& entries) {
  PickApplyFields<SBeam, float, kBeamKind>(prompt, std::move(redraw), entries);
}
void PickApplyBraceValue(const wchar_t* prompt, PickRedraw<SBrace> redraw,
                         const std::vector<SpecFieldEntry<SBrace, float>>& entries) {
  PickApplyFields<SBrace, float, kBraceKind>(prompt, std::move(redraw), entries);
}
void PickApplyColumnValue(const wchar_t* prompt, PickRedraw<SColumn> redraw,
                          const std::vector<SpecFieldEntry<SColumn, float>>& entries) {
  PickApplyFields<SColumn, float, kColumnKind>(prompt, std::move(redraw), entries);
}
// The fields here are 32-bit integers, unlike the float fields of the other value helpers, so a
// typed float loses its fraction on the way in.
void PickApplyCombBeamValue(const wchar_t* prompt, PickRedraw<SCombBeam> redraw,
                            const std::vector<SpecFieldEntry<SCombBeam, std::int32_t>>& entries) {
  PickApplyFields<SCombBeam, std::int32_t, kBeamKind>(prompt, std::move(redraw), entries);
}
void PickApplyNodeValue(const wchar_t* prompt, PickRedraw<SNode> redraw,
                        const std::vector<SpecFieldEntry<SNode, float>>& entries) {
  PickApplyFields<SNode, float, kNodeKind>(prompt, std::move(redraw), entries);
}
void PickApplyWallValue(const wchar_t* prompt, PickRedraw<SWall> redraw,
                        const std::vector<SpecFieldEntry<SWall, float>>& entries) {
  PickApplyFields<SWall, float, kWallKind>(prompt, std::move(redraw), entries);
}

// Converts nothing itself: the setter receives the variant as entered and has to check its type
// before reading it. The same holds for the other helpers that take setter entries.
void PickApplyBeamIntEx(const wchar_t* prompt, PickRedraw<SBeam> redraw,
                        const std::vector<SpecSetterEntry<SBeam>>& entries) {
  PickApplySetters<SBeam, int, kBeamKind>(prompt, std::move(redraw), entries);
}
void PickApplyBeamFloatEx(const wchar_t* prompt, PickRedraw<SBeam> redraw,
                          const std::vector<SpecSetterEntry<SBeam>>& entries) {
  PickApplySetters<SBeam, float, kBeamKind>(prompt, std::move(redraw), entries);
}
void PickApplyBraceIntEx(const wchar_t* prompt, PickRedraw<SBrace> redraw,
                         const std::vector<SpecSetterEntry<SBrace>>& entries) {
  PickApplySetters<SBrace, int, kBraceKind>(prompt, std::move(redraw), entries);
}
void PickApplyBraceFloatEx(const wchar_t* prompt, PickRedraw<SBrace> redraw,
                           const std::vector<SpecSetterEntry<SBrace>>& entries) {
  PickApplySetters<SBrace, float, kBraceKind>(prompt, std::move(redraw), entries);
}
void PickApplyColumnIntEx(const wchar_t* prompt, PickRedraw<SColumn> redraw,
                          const std::vector<SpecSetterEntry<SColumn>>& entries) {
  PickApplySetters<SColumn, int, kColumnKind>(prompt, std::move(redraw), entries);
}
void PickApplyColumnFloatEx(const wchar_t* prompt, PickRedraw<SColumn> redraw,
                            const std::vector<SpecSetterEntry<SColumn>>& entries) {
  PickApplySetters<SColumn, float, kColumnKind>(prompt, std::move(redraw), entries);
}
void PickApplyNodeFloatEx(const wchar_t* prompt, PickRedraw<SNode> redraw,
                          const std::vector<SpecSetterEntry<SNode>>& entries) {
  PickApplySetters<SNode, float, kNodeKind>(prompt, std::move(redraw), entries);
}
void PickApplySlabFloatEx(const wchar_t* prompt, PickRedraw<SSlab> redraw,
                          const std::vector<SpecSetterEntry<SSlab>>& entries) {
  PickApplySetters<SSlab, float, kSlabKind>(prompt, std::move(redraw), entries);
}
// Int and float forms run the same steps, so the type of the initial value in the entries, not the
// choice of helper, is what reaches the panel.
void PickApplyWallIntEx(const wchar_t* prompt, PickRedraw<SWall> redraw,
                        const std::vector<SpecSetterEntry<SWall>>& entries) {
  PickApplySetters<SWall, int, kWallKind>(prompt, std::move(redraw), entries);
}
void PickApplyWallFloatEx(const wchar_t* prompt, PickRedraw<SWall> redraw,
                          const std::vector<SpecSetterEntry<SWall>>& entries) {
  PickApplySetters<SWall, float, kWallKind>(prompt, std::move(redraw), entries);
}
