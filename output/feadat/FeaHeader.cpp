// The header sections of the calculation data file: version, project, units, structure, analysis,
// non-linear control and, for a plane sub-model, the active degrees of freedom.
#include "output/feadat/FeaWriter.h"
#include "model/DataStore.h"
#include "output/feadat/RecordWriter.h"
#include "services/DesignControlKeys.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"

#include <cwchar>

using kvq::specdef::FloatParameter;
using kvq::specdef::IntParameter;

namespace {

// The displacement below which the solver stores 0, from the design-control keys, in single
// precision.
float ZeroDisplacementThreshold() {
  CString text;
  ReadDesignControlKey(text, L"位移存储的0值阈值", L"1e-6", 1);
  // Text that does not start with a number converts to 0, which then goes out as the threshold;
  // reading stops at the first character that cannot belong to the number.
  return static_cast<float>(std::wcstod(text.GetString(), nullptr));
}

// Picks the flags from parameter 263 together with the marker, since either plane can belong to
// either marker: 26301 with marker 2 and 26302 with marker 1 both give the XZ flags. Every other
// pair, an unknown parameter value included, falls to the second text.
const char* ActiveDofs(int planeMarker) {
  const int plane = IntParameter(263);
  const bool xzPlane = (plane == 26301 && planeMarker == 2) || (plane == 26302 && planeMarker == 1);
  return xzPlane ? "DOF=1,0,1,0,1,0" : "DOF=0,1,1,1,0,0";
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaHeader(int mode) {
  kvq::output::RecordWriter out(*outFile);
  out.Line("*VERSION");
  out.Line("VERSION=1.0");
  out.Line("");
  out.Line("*PROJINFO");
  out.Line("PROJECT=%s", GetPrjShortName());
  out.Line("");
  out.Line("*UNIT");
  out.Line("UNIT=0,0,0");
  out.Line("");

  // A marker other than 0 makes the structure SIMPLE whatever the mode is, and also brings the
  // degrees of freedom section at the end.
  const int planeMarker = data->subModelKind;
  out.Line("*STRUCTURE");
  out.Line("T=%s IMAS=0 GRAV=10.0 K=1.0E20 WDIR=0,0,-1 OE=%d M=%g MESHSIZE=%g MET=%d BMP=%d",
           mode == 1 || planeMarker != 0 ? "SIMPLE" : "XYZ", IntParameter(318) == 31801 ? 1 : 2, FloatParameter(1001),
           FloatParameter(605), IntParameter(657) == 65702 ? 3 : 0, IntParameter(346) == 0 ? 1 : 0);
  out.Line("");

  const float zeroError = ZeroDisplacementThreshold();
  // Elastic slabs fix the scheme at 0 and add a second line; otherwise the scheme is parameter 606
  // plus one, so a stored 0 is written as scheme=1.
  if (options.elasticSlabs) {
    out.Line("*ANALYSIS scheme=0 STRS=%d M0SPEC=%d ZEROERR=%g", IntParameter(114), IntParameter(643), zeroError);
    out.Line("R=MR P=DEVP");
  } else {
    out.Line("*ANALYSIS scheme=%d STRS=%d M0SPEC=%d ZEROERR=%g", IntParameter(606) + 1, IntParameter(114),
             IntParameter(643), zeroError);
  }
  // The line feed in front leaves the blank line that the analysis lines above do not write
  // themselves.
  out.Line("\n*NONL_CTRL T=1 STEPS=%d ITER=%d ON=%d,%d,%d ERR=%g,%g,%g", IntParameter(688), IntParameter(683),
           IntParameter(693), IntParameter(691), IntParameter(689), FloatParameter(684), FloatParameter(692),
           FloatParameter(690));
  if (planeMarker != 0) {
    out.Line("\n*ACTIVE_DOF");
    // The text is passed as the format itself, so it must hold no percent sign.
    out.Line(ActiveDofs(planeMarker));
  }
}
