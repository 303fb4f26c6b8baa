#include "tower/TowerAutoDialog.h"

#include "tower/TowerAnalysisParameters.h"

#include "building/Parameters.h"
#include "specrecords/SpecialDefinitions.h"

using namespace kvq::tower;

namespace {

constexpr int kAutomaticAreasCheck = 1122;
constexpr int kWholeBasementsCheck = 1123;
constexpr int kReferenceFloorEdit = 1120;
constexpr int kEnvelopeDesignCheck = 1121;

}  // namespace

CDlgTowerAutoPara::CDlgTowerAutoPara() : CDialog(kTemplateId) {}

BOOL CDlgTowerAutoPara::OnInitDialog() {
  automaticAreas = kvq::specdef::IntParameter(kAutomaticAreasParameter);
  wholeBasements = kvq::specdef::IntParameter(kWholeBasementsParameter);
  referenceFloor = kvq::specdef::IntParameter(kReferenceFloorParameter);
  envelopeDesign = kvq::specdef::IntParameter(kEnvelopeDesignParameter);
  return CDialog::OnInitDialog();
}

void CDlgTowerAutoPara::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, kAutomaticAreasCheck, automaticAreas);
  DDX_Check(dx, kWholeBasementsCheck, wholeBasements);
  DDX_Text(dx, kReferenceFloorEdit, referenceFloor);
  DDX_Check(dx, kEnvelopeDesignCheck, envelopeDesign);
}

void CDlgTowerAutoPara::OnOK() {
  if (!UpdateData(TRUE)) return;
  kvqSetPvel(kAutomaticAreasParameter, automaticAreas);
  kvqSetPvel(kWholeBasementsParameter, wholeBasements);
  kvqSetPvel(kReferenceFloorParameter, referenceFloor);
  kvqSetPvel(kEnvelopeDesignParameter, envelopeDesign);
  EndDialog(IDOK);
}
