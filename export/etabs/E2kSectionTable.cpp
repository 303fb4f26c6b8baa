// The sections of a .e2k file in their order, and what chooses them.
#include "export/etabs/E2kFile.h"

namespace kvq::etabs {

std::vector<E2kSection> E2kSectionsOf(const EtabsModel& model) {
  const EtabsOptions& options = model.options;
  const bool etabs92 = options.version == 0;
  const bool seismic = HasSeismicCases(options.caseCode);
  const bool statics = HasStaticLoads(options.caseCode);
  std::vector<E2kSection> rows;
  if (options.version == 1 && model.towerCount > 1)
    rows.push_back({L"1", &WriteTowerStories});
  else
    rows.push_back({L"1'", &WriteStories});
  if (!etabs92) rows.push_back({L"2", &WriteGrids});
  rows.push_back({L"3", &WriteDiaphragms});
  if (options.massSource == 1)
    rows.push_back({L"4", &WriteMaterialsWithMass});
  else
    rows.push_back({L"4'", &WriteMaterialsWithoutMass});
  rows.push_back({L"5", &WriteFrameSections});
  rows.push_back({L"6", &WriteNonprismaticSections});
  rows.push_back({L"7", &WriteRebarDefinitions});
  rows.push_back({L"8", &WriteConcreteSections});
  rows.push_back({L"9", &WriteSectionDesignerSections});
  if (!etabs92)
    rows.push_back({L"10", &WriteWallAndSlabProperties});
  else
    rows.push_back({L"10'", &WriteWallSlabDeckProperties});
  rows.push_back({L"11", &WriteLinkProperties});
  if (options.version == 1) rows.push_back({L"12", &WritePointSpringProperties});
  rows.push_back({L"13", &WritePierSpandrelNames});
  rows.push_back({L"14", &WritePointCoordinates});
  rows.push_back({L"15", &WriteLineConnectivities});
  rows.push_back({L"16", &WriteAreaConnectivities});
  rows.push_back({L"17", &WriteGroups});
  rows.push_back({L"18", &WritePointAssigns});
  rows.push_back({L"19", &WriteLineAssigns});
  rows.push_back({L"20", &WriteAreaAssigns});
  if (statics) {
    rows.push_back({L"21", &WriteStaticLoads});
    rows.push_back({L"22", [](E2kOutput& out) { WritePointObjectLoads(out, 0); }});
    rows.push_back({L"23", &WriteLineObjectLoads});
    if (options.floorLoadMode == 1)
      rows.push_back({L"24", &WriteSlabAreaLoads});
    else
      rows.push_back({L"24'", &WriteAreaObjectLoads});
  } else {
    rows.push_back({L"22'", [](E2kOutput& out) { WritePointObjectLoads(out, 1); }});
  }
  rows.push_back({L"25", &WriteAnalysisOptions});
  if (seismic) rows.push_back({L"26", &WriteFunctions});
  if (seismic && etabs92) rows.push_back({L"27", &WriteResponseSpectrumCases});
  if (options.version == 1) rows.push_back({L"28", &WriteLoadCases});
  rows.push_back({L"29", &WriteLoadCombinations});
  rows.push_back({L"30", &WriteDesignPreferences});
  rows.push_back({L"31", &WriteDesignOverwrites});
  rows.push_back({L"32", &WriteDevelopedElevations});
  rows.push_back({L"33", &WriteStaticNonlinearCases});
  rows.push_back({L"34", &WriteLogAndEnd});
  return rows;
}

}  // namespace kvq::etabs
