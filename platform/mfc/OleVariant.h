#pragma once
// A variant value as the module's property rows carry it: empty, a 32-bit integer, a float, a
// double or a text. The field of the type in force holds the value.
#include "mfc/CString.h"

using VARTYPE = unsigned short;
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_R4 = 4;
constexpr VARTYPE VT_R8 = 5;
constexpr VARTYPE VT_BSTR = 8;

class COleVariant {
 public:
  COleVariant() = default;
  COleVariant(int value) : vt(VT_I4), lVal(value) {}
  COleVariant(LONG value, VARTYPE) : vt(VT_I4), lVal(value) {}
  COleVariant(float value) : vt(VT_R4), fltVal(value) {}
  COleVariant(double value) : vt(VT_R8), dblVal(value) {}
  COleVariant(const wchar_t* text) : vt(VT_BSTR), bstrVal(text) {}
  COleVariant(const CString& text) : vt(VT_BSTR), bstrVal(text) {}

  // The value as a double (text reads as 0).
  double AsDouble() const;
  // The value as text (numbers in the "C" locale).
  CString AsText() const;

  friend bool operator==(const COleVariant& a, const COleVariant& b);

  VARTYPE vt = VT_EMPTY;
  LONG lVal = 0;
  float fltVal = 0;
  double dblVal = 0;
  CString bstrVal;
};
