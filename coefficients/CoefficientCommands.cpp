// The rows of the module's command table that the coefficient, live-load reduction and temperature subsystem serves:
// place, name, handler, flags.
#include "coefficients/Coefficients.h"

namespace kvq::coefficients {

namespace {
constexpr unsigned int kA = kCommandFlagsPlain;
constexpr unsigned int kB = kCommandFlagsExtended;

const CommandRow kRows[] = {
    KVQ_COMMAND(246, L"CLMU_CLCY", OnCmdCLMU_CLCY, kA),
    KVQ_COMMAND(247, L"CLMU_CLNCY", OnCmdCLMU_CLNCY, kA),
    KVQ_COMMAND(248, L"CLMU_BR", OnCmdCLMU_BR, kA),
    KVQ_COMMAND(249, L"CLMU_BE", OnCmdCLMU_BE, kA),
    KVQ_COMMAND(250, L"AHW_BE", OnCmdAHW_BE, kA),
    KVQ_COMMAND(251, L"CLMU_WAH", OnCmdCLMU_WAH, kA),
    KVQ_COMMAND(252, L"CLMU_GH", OnCmdCLMU_GH, kA),
    KVQ_COMMAND(253, L"CLMU_RESET", OnCmdCLMU_RESET, kB),
    KVQ_COMMAND(254, L"TEMP_SETNODE", OnCmdTEMP_SETNODE, kA),
    KVQ_COMMAND(255, L"TEMP_UNITEMP", OnCmdTEMP_UNITEMP, kB),
    KVQ_COMMAND(256, L"TEMP_SETGRAD", OnCmdTEMP_SETGRAD, kA),
    KVQ_COMMAND(257, L"TEMP_AUTOGRAD", OnCmdTEMP_AUTOGRAD, kA),
    KVQ_COMMAND(258, L"TEMP_DELALL", OnCmdTEMP_DELALL, kB),
    KVQ_COMMAND(259, L"SHOWLCS", OnCmdSHOWLCS, kB),
    KVQ_COMMAND(260, L"TEMP_SHOWFIV", OnCmdTEMP_SHOWFIV, kB),
    KVQ_COMMAND(261, L"TEMP_AUTOFIRE", OnCmdTEMP_AUTOFIRE, kA),
    KVQ_COMMAND(262, L"LLCO_SETBEAM", OnCmdLLCO_SETBEAM, kA),
    KVQ_COMMAND(263, L"LLCO_SETCOLUMN", OnCmdLLCO_SETCOLUMN, kA),
    KVQ_COMMAND(264, L"LLCO_SETBRACE", OnCmdLLCO_SETBRACE, kA),
    KVQ_COMMAND(265, L"LLCO_SETWALL", OnCmdLLCO_SETWALL, kA),
    KVQ_COMMAND(266, L"LLCO_SETBEAMM", OnCmdLLCO_SETBEAMM, kA),
    KVQ_COMMAND(267, L"LLCO_SETCOLUMNM", OnCmdLLCO_SETCOLUMNM, kA),
    KVQ_COMMAND(268, L"LLCO_SETBRACEM", OnCmdLLCO_SETBRACEM, kA),
    KVQ_COMMAND(269, L"LLCO_SETWALLM", OnCmdLLCO_SETWALLM, kA),
    KVQ_COMMAND(270, L"LLCO_CLEARFLR", OnCmdLLCO_CLEARFLR, kB),
    KVQ_COMMAND(271, L"LLCO_CLEARALL", OnCmdLLCO_CLEARALL, kB),
};
}  // namespace

CommandRows Commands() { return kRows; }

}  // namespace kvq::coefficients
