#include "model/AnalysisHost.h"

#include "building/Parameters.h"
#include "mfc/MessageBox.h"
#include "model/ElementTypeCode.h"
#include "model/GridLine.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalysisHost, ParametersComeFromTheHostModel) {
  kvqSetPvel(kLiveMassCoefficientParameter, 0.5f);
  kvqSetPvel(9309, 3);
  EXPECT_EQ(AnalysisHost().ParameterValue(kLiveMassCoefficientParameter), 0.5f);
  EXPECT_EQ(AnalysisHost().ParameterValue(9309), 3.0f);
  EXPECT_EQ(AnalysisHost().ParameterValue(9310), 0.0f);
}

TEST(AnalysisHost, ObjectsOfUnhandledClassesAreShownInTheHostsMessageBox) {
  kvqhost::ClearMessageBoxes();
  EXPECT_EQ(ElementTypeCode(CPWG()), -9999);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"Not handled component load.");
  kvqhost::ClearMessageBoxes();
}

TEST(AnalysisHost, UnknownHostLoadTypeAndDefaultSpecialDefinitions) {
  HostLoadType type;
  type.name = L"kept";
  EXPECT_FALSE(AnalysisHost().LoadType(19999, type));
  EXPECT_EQ(type.name.str(), L"kept");
  EXPECT_EQ(AnalysisHost().SolidElementSetting(12, 5), 0);
}

}  // namespace
