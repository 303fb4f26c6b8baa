#pragma once
// Conversions between the forms of steel, seismic and rebar grades, the default adjustments of
// grades and performance levels, and the classifiers the default rules share. A negative code (a
// default) stays negative through every conversion.
#include "mfc/CString.h"

#include <cstdint>

namespace kvqhost {
struct HostSection;
}

// Steel grade code (80201 to 80278) of a name as the engineer types it ("345", "S355", "A992",
// ...; case does not matter); an empty or unknown name gives 80201.
int SteelGradeCodeFromName(const CString& name);
// Whether the name is one SteelGradeCodeFromName knows ("235" among them); false for an empty name.
bool NamesSteelGrade(const CString& name);
// Code of a stored "GANGH" value (235, 345, ..., 20992); 0 for a value that is no grade.
int SteelGradeCodeFromValue(double value);
// Stored value of a code; 0.0 for an unknown code.
double SteelGradeValueFromCode(int code);
// The name shown for a code ("Q345", "Q355", "S355", "A500(Gr.B42)", ...); empty for 0 and 1.
CString SteelGradeDisplayName(int code);
// The short text of a code, its sign ignored: "235" ... "460GJ", "355" for the Chinese grades, the
// shown name ("S235", "A53(Gr.B)", "A992") for the European and American ones; empty for others.
CString SteelGradeShortText(int code);

// Seismic grade code (70101 to 70106) to its index (0 to 5) and back, decided by the value.
int SeismicGradeIndexCode(int value);
// Whether a value is a seismic grade code, 70101 (special grade one) to 70106 (non-seismic); the
// sign of a default is not taken.
inline bool IsSeismicGradeCode(std::int32_t value) { return value >= 70101 && value <= 70106; }

// Material kind of a section: 1 reinforced concrete, 2 steel, 3 steel-reinforced concrete.
int SectionMaterialKind(const kvqhost::HostSection& section);
// Floors from natural floor n up to the embedding level (analysis parameters 106 and 108).
int FloorsBelowEmbedLevel(int floor);

// The default detailing grade of a member of seismic grade g on natural floor n (0: the highest
// natural floor of the current standard floor); a grade the engineer set is kept.
void AdjustDefaultSeismicGrade(int n, int g, int* detailing);
// Raises the units/hundreds (or tens/thousands) digits of packed performance levels to what the
// performance-design parameters ask; a negative value is kept.
void AdjustPerformanceLevels(int* v);
// The two performance levels of a packed value as text ("弹性/不屈服"); 1 when either was chosen
// by the engineer. Empty and 0 when performance design is off.
int PerfLevelText(int value, CString& text);

// Rebar grade code (81101 to 81177) of a rebar level of a member kind (1 wall, 11 column, 12
// beam, 13 brace); the sign of the level is ignored, an unknown level gives the kind's default.
int RebarGradeCode(int kind, int level);
// The rebar grade codes (81101 to 81177) with their names, in code order; the last six (81152 to
// 81177) are the grades of foreign codes.
struct NamedRebarGrade {
  int code;
  const wchar_t* name;
};
inline constexpr NamedRebarGrade kRebarGradeNames[] = {
    {81101, L"HPB235"},  {81102, L"HPB300"}, {81103, L"HRB335"}, {81104, L"HRB400"}, {81105, L"HRB500"},
    {81106, L"CRB550"},  {81107, L"HTRB600"}, {81108, L"HTRB630"}, {81109, L"CRB600H"}, {81152, L"B400"},
    {81153, L"B500"},    {81154, L"B600"},   {81175, L"G40"},    {81176, L"G60"},    {81177, L"G75"},
};
inline constexpr int kFirstForeignRebarGrade = 81152;
// Whether the host knows the rebar level (its sign ignored): one that RebarGradeCode maps to a code
// of its own rather than to the kind's default.
bool IsRebarLevel(int level);
