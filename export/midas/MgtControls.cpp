// The closing .mgt sections: buckling and eigenvalue analysis controls, and the construction
// stages with their diagram colours.
#include "building/Parameters.h"
#include "export/midas/MgtSections.h"

#include <algorithm>
#include <array>

namespace kvq::midas {

namespace {

// Writes three closing parts of the .mgt text straight to out.file, each writer working on its own
// from the job's model or the host's parameters. The buckling and eigenvalue writers return before
// their heading when their analysis is not asked for. The stage writer takes its group names from
// the functions that the group sections use, so that the references match.
constexpr int kParameterModes = 308;
constexpr int kParameterEigenMethod = 324;
constexpr int kParameterSeismicDirections = 604;
constexpr int kEigenVectors = 32403;
constexpr int kRitzVectors = 32404;
constexpr int kNoSeismic = 60401;
constexpr int kHorizontalSeismic = 60402;
constexpr int kDefaultModes = 3;

// The stages' diagram colours, taken in turn (the fifth repeats the first).
constexpr std::array<const wchar_t*, 11> kStageColours{
    L" 128, 192, 0", L" 163, 255, 160", L" 85, 0, 192",    L" 192, 192, 0", L" 128, 192, 0",  L" 255, 87, 87",
    L" 0, 128, 255", L" 0, 128, 57",    L" 163, 160, 255", L" 192, 72, 0",  L" 255, 255, 255"};

}  // namespace

void WriteMgtBucklingControl(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.options.buckling != 1) return;
  out.file.Write(L"\n*BUCK-CTRL    ; Buckling Analysis Control\n");
  out.file.Print(L"%d,  YES\n", model.bucklingModes);
  out.file.Print(L"DEAD, %f, 0, LIVE, %f, 0\n", static_cast<double>(model.bucklingDeadFactor),
                 static_cast<double>(model.bucklingLiveFactor));
}

void WriteMgtEigenControl(MgtOutput& out) {
  const int directions = kvqGetPvel(kParameterSeismicDirections)->Int();
  if (directions == kNoSeismic) return;
  out.file.Write(
      L"\n*EIGEN-CTRL    ; Eigenvalue Analysis Control\n"
      L"; TYPE, iFREQ, iITER, iDIM, TOL, bMINMAX, FRMIN, FRMAX, bSTRUM   ; TYPE=EIGEN\n"
      L"; TYPE, bINCNL, iGNUM                                            ; TYPE=RITZ(line 1)\n"
      L";       KIND1, CASE1/GROUND1, iNOG1, ...                         ; TYPE=RITZ(from line2)\n");
  int modes = kvqGetPvel(kParameterModes)->Int();
  // A count of 0 or less becomes 3, so each method below asks for at least one mode.
  if (modes <= 0) modes = kDefaultModes;
  switch (kvqGetPvel(kParameterEigenMethod)->Int()) {
    case kEigenVectors: out.file.Print(L"   EIGEN, %d, 20, 1, 1e-010, NO, 0, 0, NO\n", modes); break;
    case kRitzVectors: {
      // The modes are shared among the ground directions; no direction asks for 0 vectors.
      out.file.Write(L"   RITZ, NO, 1\n");
      const int shares = directions == kHorizontalSeismic ? 2 : 3;
      // Integer division drops the remainder: 10 modes over 3 directions give 3 each, 9 in all.
      // With 2 modes over 3 the share would be 0 and is raised to 1, so 3 are asked for.
      const int each = std::max(modes / shares, 1);
      if (shares == 2)
        out.file.Print(L"   GROUND, ACCX, %d, GROUND, ACCY, %d\n", each, each);
      else
        out.file.Print(L"   GROUND, ACCX, %d, GROUND, ACCY, %d, GROUND, ACCZ, %d\n", each, each, each);
      break;
    }
    // Any other method code lands here, so the heading is always followed by a data line.
    default: out.file.Print(L"   LANCZOS, %d, 20, 1, 1e-010, NO, 0, 0, NO\n", modes);
  }
}

void WriteMgtStages(MgtOutput& out) {
  // Only the number of stages counts: keys 2, 5 and 9 become s1, s2 and s3, the same positions by
  // which WriteMgtStructureGroups names its groups.
  const int count = static_cast<int>(MgtStageList(*out.job.model).size());
  out.file.Write(
      L"\n*STAGE    ; Define Construction Stage\n"
      L"; NAME=NAME, DURATION, bSAVESTAGE, bSAVESTEP  ; line 1\n"
      L"; STEP=DAY1, DAY2, ...                        ; line 2\n"
      L"; AELEM=GROUP1, AGE1, GROUP2, AGE2, ...       ; line 3\n"
      L"; DELEM=GROUP1, REDIST1, GROUP2, REDIST2, ... ; line 4\n"
      L"; ABNDR=BGROUP1, POS1, BGROUP2, POS2, ...     ; line 5\n"
      L"; DBNDR=BGROUP1, BGROUP2, ...                 ; line 6\n"
      L"; ALOAD=LGROUP1, DAY1, LGROUP2, DAY2, ...     ; line 7\n"
      L"; DLOAD=LGROUP1, DAY1, LGROUP2, DAY2, ...     ; line 8\n");
  for (int p = 1; p <= count; ++p) {
    out.file.Print(L"  NAME=s%d, 0, YES, NO\n  AELEM=%s, 0\n", p, MgtStructureGroupName(p).c_str());
    // The one boundary group enters with the first stage; no DELEM, DBNDR or DLOAD line is
    // printed, so what a stage adds stays for the later ones.
    if (p == 1) out.file.Print(L"  ABNDR=%s, ORIGINAL\n", kMgtBoundaryGroupName);
    out.file.Print(L"  ALOAD=%s, FIRST\n", MgtLoadGroupName(p).c_str());
  }
  out.file.Write(
      L"\n*STAGE-COLOR    ; Diagram Color for Construction Stage\n; STAGENAME, iR(COLOR), iG(COLOR), iB(COLOR)\n");
  // The index wraps at 11: s11 takes the last colour and s12 the first again.
  for (int p = 1; p <= count; ++p)
    out.file.Print(L"   s%d,%s\n", p, kStageColours[static_cast<std::size_t>((p - 1) % kStageColours.size())]);
}

}  // namespace kvq::midas
