#include "mfc/OleVariant.h"

#include "win/Format.h"

double COleVariant::AsDouble() const {
  switch (vt) {
    case VT_I4: return lVal;
    case VT_R4: return fltVal;
    case VT_R8: return dblVal;
    default: return 0.0;
  }
}

CString COleVariant::AsText() const {
  switch (vt) {
    case VT_I4: return CString(kvq::FormatWide(L"%d", lVal));
    case VT_R4: return CString(kvq::FormatWide(L"%g", static_cast<double>(fltVal)));
    case VT_R8: return CString(kvq::FormatWide(L"%g", dblVal));
    case VT_BSTR: return bstrVal;
    default: return CString();
  }
}

bool operator==(const COleVariant& a, const COleVariant& b) {
  if (a.vt != b.vt) return false;
  switch (a.vt) {
    case VT_I4: return a.lVal == b.lVal;
    case VT_R4: return a.fltVal == b.fltVal;
    case VT_R8: return a.dblVal == b.dblVal;
    case VT_BSTR: return a.bstrVal == b.bstrVal;
    default: return true;
  }
}
