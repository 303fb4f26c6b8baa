#pragma once
// How the floor materials dialog shows grades and reads them back: steel grades as their short
// texts, seismic grades as "特一级" to "非抗震", rebar grades by name.
#include <string>
#include <vector>

namespace kvq::tower {

// The steel text of a code, its sign ignored ("235GJ", "S355", "A992"; "%d" of the steel value
// for the plain grades, "0" for a code that is no grade).
std::wstring SteelCellText(int code);
// The code of a steel text: a text of the table above, else the integer at its start converted as
// a steel value; 0 when that names no grade.
int SteelCellCode(const std::wstring& text);

// The six seismic grade texts, codes 70101 to 70106 in order.
std::vector<std::wstring> SeismicGradeTexts();
// The text of a code, its sign ignored; empty for a code outside 70101 to 70106.
std::wstring SeismicCellText(int code);
// The code of a text; 0 for a text that is none of the six.
int SeismicCellCode(const std::wstring& text);

// The rebar grade names the cells offer, in code order: the six grades of foreign codes only when
// foreignGrades.
std::vector<std::wstring> RebarGradeOptions(bool foreignGrades);
// The name of a code, its sign ignored; empty for a code that is no rebar grade.
std::wstring RebarCellText(int code);
// The code of a name among all fifteen; 0 for any other text.
int RebarCellCode(const std::wstring& text);

}  // namespace kvq::tower
