#pragma once
// What the analysis objects ask of their surroundings: numbered analysis parameters and load types
// of the host model, the members' special definitions, and the host's message box, through one
// narrow interface that tests can replace. The default asks the host model for parameters and load
// types, the special-definition getters for beams and columns (walls have no getter yet and answer
// the definitions' default state), and shows messages in the host's message box.
#include "mfc/CString.h"

// The host's description of one of its load types (codes above 10000).
struct HostLoadType {
  CString name;
  float coefficient = 0.0f;
  int loadClass = -1;  // 0 dead-load type, 1 and 2 live-load types
};

class AnalysisHostAccess {
 public:
  virtual ~AnalysisHostAccess() = default;
  // The value of a numbered analysis parameter, as a float (an int parameter converted); 0 when the
  // project has no such parameter.
  virtual float ParameterValue(int number) const;
  // The host's description of a load type; false when the host does not know the code.
  virtual bool LoadType(int code, HostLoadType& type) const;
  // The solid-element value of the special definition of a wall (kind 1), column (11) or beam (12)
  // host entity; 0, as in a definition's default state, when none is stored.
  virtual int SolidElementSetting(int kindCode, int hostEntityId) const;
  // Shows a message to the engineer.
  virtual void ShowMessage(const CString& text) const;
};

// Installs the access the analysis objects use; null restores the default. The caller keeps
// ownership and keeps the object alive while it is installed.
void SetAnalysisHostAccess(const AnalysisHostAccess* access);
const AnalysisHostAccess& AnalysisHost();

// Analysis parameter 309: the live-load mass coefficient.
constexpr int kLiveMassCoefficientParameter = 309;
