// The design library as the ABAQUS model converter loads and asks it.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/common/Export.h"

namespace kvq::abaqus {

namespace {

// The library's column-reinforcement readiness: 0 when it has no column reinforcement.
constexpr const char* kInitColumnDataProcedure = "InitAbaqusColumnData";
using InitColumnDataProc = int (*)();
// The library's go-ahead for the bars: 0 when it has no design data of beams, columns and braces.
constexpr const char* kInitBeamDataProcedure = "InitAbaqusBeamData";
using InitBeamDataProc = int (*)();

}  // namespace

int FeaInfoReader::LoadRcDesignLib() {
  m_hRcDesignLib = LoadRcDesignLibraryModule();
  return m_hRcDesignLib != nullptr ? 1 : 0;
}

int FeaInfoReader::InitColumnData() {
  if (m_hRcDesignLib == nullptr && LoadRcDesignLib() == 0) return 0;
  const auto procedure =
      reinterpret_cast<InitColumnDataProc>(GetProcAddress(m_hRcDesignLib, kInitColumnDataProcedure));
  return procedure != nullptr ? procedure() : 0;
}

int FeaInfoReader::InitBeamData() {
  if (m_hRcDesignLib == nullptr && LoadRcDesignLib() == 0) return 0;
  const auto procedure = reinterpret_cast<InitBeamDataProc>(GetProcAddress(m_hRcDesignLib, kInitBeamDataProcedure));
  return procedure != nullptr ? procedure() : 0;
}

}  // namespace kvq::abaqus
