// Padded id lists of the conversion log.
#include "export/abaqus/model/IdListText.h"

#include <cstddef>

namespace kvq::abaqus {

CString& FormatIdListPadded(CString& out, const std::vector<int>& ids) {
  out.Empty();
  CString field;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    field.Format(k == 0 ? L"%4d" : L",%4d", ids[k]);
    out += field;
  }
  return out;
}

}  // namespace kvq::abaqus
