// The module's command table: the rows of every subsystem, registered in their places in the
// host's command list, and the frame's own rows.
#include "plugin/CommandTable.h"

#include "building/ModelCheck.h"
#include "building/ModelRelationExport.h"
#include "coefficients/Coefficients.h"
#include "diagrams/Diagrams.h"
#include "export/abaqus/Abaqus.h"
#include "export/common/Export.h"
#include "generation/Generation.h"
#include "model/DataStore.h"
#include "plugin/FrameCommands.h"
#include "services/HostModelLink.h"
#include "services/Invariant.h"
#include "specdef/SpecDef.h"
#include "tower/Tower.h"
#include "wind/Wind.h"

#include <algorithm>

namespace kvq::frame {

namespace {
constexpr unsigned int kB = kCommandFlagsExtended;

// The places here fall in two blocks, 227 to 230 and 292 to 301, so the numbers before and between
// them must come from the other subsystems' tables. A new row needs a place that no other table
// uses, and the numbering must stay without gaps.
const CommandRow kFrameRows[] = {
    KVQ_COMMAND(227, L"WIND_AUTO+X", OnCmdWIND_AUTO_PX, kB),
    KVQ_COMMAND(228, L"WIND_AUTO-X", OnCmdWIND_AUTO_MX, kB),
    KVQ_COMMAND(229, L"WIND_AUTO+Y", OnCmdWIND_AUTO_PY, kB),
    KVQ_COMMAND(230, L"WIND_AUTO-Y", OnCmdWIND_AUTO_MY, kB),
    KVQ_COMMAND(292, L"loaddata", OnCmdLoaddata, kB),
    KVQ_COMMAND(293, L"exportdata", OnCmdExportdata, kB),
    KVQ_COMMAND(294, L"genmodrel", StructModelRelationExport::RelGen, kB),
    KVQ_COMMAND(295, L"entervorn", EnterVornModule, kB),
    KVQ_COMMAND(296, L"releasemem", ReleaseAnalysisData, kB),
    KVQ_COMMAND(297, L"setparacmd_jcgd", OnCmdSetparacmd_jcgd, kB),
    KVQ_COMMAND(298, L"checka", StructModelCheck::Check, kB),
    KVQ_COMMAND(299, L"showcheck", kvq::services::ShowModelCheck, kB),
    KVQ_COMMAND(300, L"showcheckb", OnCmdShowcheckb, kB),
    KVQ_COMMAND(301, L"slabpre", DoSlabCalc, kB),
};

std::vector<CommandRow> Assemble() {
  std::vector<CommandRow> rows;
  // The order of the tables in this list does not matter, since the sort below puts each row at
  // its own place.
  for (CommandRows span :
       {kvq::tower::Commands(), kvq::specdef::Commands(), kvq::wind::Commands(), kvq::coefficients::Commands(),
        kvq::gen::Commands(), kvq::exporter::Commands(), kvq::abaqus::Commands(), kvq::diagrams::Commands(), CommandRows(kFrameRows)})
    rows.insert(rows.end(), span.begin(), span.end());
  std::sort(rows.begin(), rows.end(), [](const CommandRow& a, const CommandRow& b) { return a.place < b.place; });
  // After the sort the row at index i must carry place i + 1: index 226 holds WIND_AUTO+X with
  // 227. If two rows both had 229, index 229 would hold 229 instead of 230 and the check would
  // fail, as it would for a gap.
  for (size_t i = 0; i < rows.size(); ++i) KVQ_ASSERT(rows[i].place == static_cast<int>(i) + 1);
  return rows;
}

}  // namespace

CommandRows ModuleCommandTable() {
  // Built on the first call and kept, so later calls neither gather nor sort again.
  static const std::vector<CommandRow> rows = Assemble();
  return rows;
}

}  // namespace kvq::frame
