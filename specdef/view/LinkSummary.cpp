// The summary of a link or damper property as its labels show it: the link's name or kind, then a
// paragraph per degree of freedom it acts in.
#include "specdef/NLPropDefStore.h"
#include "specdef/view/InfoTextSupport.h"
#include "specdef/view/SpecView.h"

#include "core/ProcessState.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecViewStringIds.h"

#include <string>

using namespace SpecialDefine;

// Builds the label text of a link in one pass over its six degrees of freedom. NLPropSummaryText
// writes the title at the first degree of freedom that is not skipped, then adds a paragraph for
// each one that has something to show. When ShowLinkDetails is 0 the pass ends right after the
// title; the reset registration sets it back to 1. A link other than a linear one with no active
// degree of freedom gives an empty text.
int ShowLinkDetails = 1;

namespace {

const kvq::core::ResetRegistration kResetLinkDetails(L"link details", kvq::core::ResetOrder::kModule,
                                                     [] { ShowLinkDetails = 1; });

const wchar_t* const kDofNames[6] = {L"U1", L"U2", L"U3", L"R1", L"R2", L"R3"};

constexpr int kLinearLink = 1;
constexpr int kIsolator = 3;
constexpr int kPlasticWen = 6;
constexpr int kGap = 7;
constexpr int kBucklingRestrained = 8;

CString KindText(int linkType) {
  // Type 1 needs no case because the caller supplies the title of a linear link itself. An
  // unlisted type gives an empty string, leaving just the paragraph break as title if the
  // definition has no name either.
  switch (linkType) {
    case 2: return LoadResString(kStrLinkDamper);
    case 3: return LoadResString(kStrLinkIsolator);
    case 4: return LoadResString(kStrLinkVelocityLinear);
    case 5: return LoadResString(kStrLinkVelocityNonlinear);
    case 6: return LoadResString(kStrLinkPlasticWen);
    case 7: return LoadResString(kStrLinkGap);
    case 8: return LoadResString(kStrLinkBucklingRestrained);
    default: return CString();
  }
}

// The title paragraph: the name of the link's definition, else the given text.
void AppendTitle(CString& text, const SNLProp& link, const CString& otherwise) {
  std::wstring name;
  GetNLPropDefStore()->GetName(name, link.definitionId);
  text = name.empty() ? otherwise : CString(name);
  text += L"\\P";
}

void AppendFixed(CString& text, int i) {
  kvq::specdef::AppendText(text, kStrDofFixed, kDofNames[i]);
  text += L"\\P";
}

// The values of degree of freedom i of a link other than a linear one.
void AppendValues(CString& text, const SNLProp& link, int i) {
  const wchar_t* name = kDofNames[i];
  const double ke = link.ke[i], ce = link.ce[i], k = link.k[i], p2 = link.p2[i], p3 = link.p3[i], p4 = link.p4[i];
  CString line;
  // Being fixed takes precedence: the stored values are then not shown, whatever the link type.
  if (link.dofFixed[i] != 0) {
    AppendFixed(text, i);
    return;
  }
  if (link.dofNonlinear[i] == 0)
    line.Format(L"%s KE:%g CE:%g\\P", name, ke, ce);
  else if (link.linkType == kPlasticWen || link.linkType == kBucklingRestrained)
    line.Format(L"%s KE:%g CE:%g K:%g KY:%g KYR:%g exp:%g\\P", name, ke, ce, k, p2, p3, p4);
  else if (link.linkType == kIsolator && i == 0)
    line.Format(L"%s KE:%g CE:%g Kc:%g Kt:%g A=%g\\P", name, ke, ce, k, p2, p3);
  else if (link.linkType == kIsolator)
    line.Format(L"%s KE:%g CE:%g K:%g KY:%g KYR:%g\\P", name, ke, ce, k, p2, p3);
  else if (link.linkType == kGap)
    line.Format(L"%s KE:%g CE:%g K:%g Open:%g\\P", name, ke, ce, k, p2);
  else
    line.Format(L"%s KE:%g CE:%g K:%g C:%g exp:%g\\P", name, ke, ce, k, p2, p3);
  text += line;
}

}  // namespace

int NLPropSummaryText(const SNLProp& link, CString& text) {
  text.Empty();
  const bool linear = link.linkType == kLinearLink;
  for (int i = 0; i < 6; ++i) {
    // For a linear link a nonzero dofActive means fixed, not in use, so nothing is skipped here.
    // With dofActive[0] 1 and ke[2] 500 it shows U1 as fixed and then "U3 KE:500".
    if (!linear && link.dofActive[i] == 0) continue;
    // The empty text serves as the mark that no title was written yet; AppendTitle adds at least
    // the paragraph break, so this happens once.
    if (text.IsEmpty()) AppendTitle(text, link, linear ? LoadResString(kStrLinearLink) : KindText(link.linkType));
    if (ShowLinkDetails == 0) return 1;
    if (!linear) {
      AppendValues(text, link, i);
    } else if (link.dofActive[i] != 0) {
      AppendFixed(text, i);
    } else if (link.ke[i] > 0) {
      CString line;
      line.Format(L"%s KE:%g\\P", kDofNames[i], double(link.ke[i]));
      text += line;
    }
  }
  return 1;
}
