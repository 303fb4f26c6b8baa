#pragma once
// The shapes of label text the records share. Each writes into text and returns what the label
// drawer takes for "set by the engineer" (see the record headers). "Clears" means text is emptied
// first; the others leave it as it was when they have nothing to write.
#include "mfc/CString.h"

#include <cstdint>
#include <initializer_list>

namespace kvq::specdef {

// The text of a seismic grade code (特一级, 非抗震, "n级"); the code is positive.
int GradeLabel(std::int32_t code, CString& text);
// "seismic grade/detailing grade"; either is positive.
int GradePairLabel(std::int32_t grade, std::int32_t detailing, CString& text);
// Clears; "C30/Q345/C40" when concrete, steel and infill grades are all given; any is positive.
int MaterialLabel(float concreteGrade, std::int32_t steelGrade, float innerConcreteGrade, CString& text);
// Clears; the text of a performance design type; the type is positive.
int PerformanceTypeLabel(std::int32_t type, CString& text);
// The label of the left pier's value, or "L:left R:right" of both when the wall has a coupling
// beam; either is set by the engineer.
int PierLabel(bool hasOpeningBeam, std::int32_t left, std::int32_t right, int (*label)(std::int32_t, CString&),
              CString& text);
// Clears; the resource text when the flag is 1 in absolute value; the flag is positive.
int FlagLabel(std::int32_t flag, unsigned int resource, CString& text);
// Clears; label when shown; 1.
int MarkLabel(bool shown, const wchar_t* label, CString& text);
// "0.85" of the absolute factor; the factor is positive.
int FactorLabel(float factor, CString& text);
// Clears; βe of a steel member (concrete grade below 1); βe is positive.
int BetaELabel(float concreteGrade, float betaE, CString& text);
// Clears; names[k] for the absolute code first + k; the code is positive.
int ClassLabel(std::int32_t code, std::int32_t first, std::initializer_list<const wchar_t*> names, CString& text);
int WidthThicknessLabel(std::int32_t code, CString& text);
int DuctilityLabel(std::int32_t code, CString& text);
// Clears; chord or web member; 1.
int TrussRoleLabel(std::int32_t role, CString& text);
// The coupling-beam reinforcement form 1 crossed bars, 2 diagonal struts, 3 diagonal bars into text
// (empty for any other form); 1.
int RebarFormLabel(std::int32_t form, CString& text);

// The absolute value of a field, wide enough for every int.
inline long long Magnitude(long long value) { return value < 0 ? -value : value; }

}  // namespace kvq::specdef
