// The rows of the module's command table that the special-wind subsystem serves: place, name, handler, flags.
#include "wind/Wind.h"
#include "wind/WindView.h"

namespace kvq::wind {

namespace {
constexpr unsigned int kA = kCommandFlagsPlain;
constexpr unsigned int kB = kCommandFlagsExtended;

const CommandRow kRows[] = {
    KVQ_COMMAND(224, L"SPWINDAUTO", OnCmdSPWINDAUTO, kB),
    KVQ_COMMAND(225, L"SPWINDAUTOGF", OnCmdSPWINDAUTOGF, kB),
    KVQ_COMMAND(226, L"SPWINDDRAW", OnCmdSPWINDDRAW, kB),
    KVQ_COMMAND(231, L"SPWINDSAVE", OnCmdSPWINDSAVE, kB),
    KVQ_COMMAND(232, L"SPWINDLOAD", SpecialWind::Load, kB),
    KVQ_COMMAND(233, L"WIND_ROOMMU", OnCmdWIND_ROOMMU, kA),
    KVQ_COMMAND(234, L"WIND_DIRX", OnCmdWIND_DIRX, kB),
    KVQ_COMMAND(235, L"WIND_DIRY", OnCmdWIND_DIRY, kB),
    KVQ_COMMAND(236, L"WIND_NODESET", OnCmdWIND_NODESET, kA),
    KVQ_COMMAND(237, L"WIND_BEAMSET", OnCmdWIND_BEAMSET, kA),
    KVQ_COMMAND(238, L"WIND_PDEVSET", OnCmdWIND_PDEVSET, kA),
    KVQ_COMMAND(239, L"WIND_NODEDEL", OnCmdWIND_NODEDEL, kA),
    KVQ_COMMAND(240, L"WIND_BEAMDEL", OnCmdWIND_BEAMDEL, kA),
    KVQ_COMMAND(241, L"WIND_PDEVDEL", OnCmdWIND_PDEVDEL, kA),
    KVQ_COMMAND(242, L"WIND_BZDEL", OnCmdWIND_BZDEL, kB),
    KVQ_COMMAND(243, L"WIND_ALLDEL", OnCmdWIND_ALLDEL, kB),
    KVQ_COMMAND(244, L"WIND_IMPORTDATA1", ImportWindLoadDat, kB),
    KVQ_COMMAND(245, L"WIND_CUSTDIR", OnCmdWIND_CUSTDIR, kB),
};
}  // namespace

CommandRows Commands() { return kRows; }

}  // namespace kvq::wind
