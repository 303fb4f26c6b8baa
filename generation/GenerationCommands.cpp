// The rows of the module's command table that the generation serves: place, name, handler, flags.
#include "generation/Generation.h"

namespace kvq::gen {

namespace {
constexpr unsigned int kA = kCommandFlagsPlain;
constexpr unsigned int kB = kCommandFlagsExtended;

const CommandRow kRows[] = {
    KVQ_COMMAND(272, L"gendata", OnCmdGenData, kB),
    KVQ_COMMAND(273, L"gen_check", OnCmdGenCheck, kB),
    KVQ_COMMAND(274, L"gendata_qt3d", GenFEAModel_QT3D, kB),
    KVQ_COMMAND(275, L"gendata_trans", GenFEAModel_Trans, kB),
};
}  // namespace

CommandRows Commands() { return kRows; }

}  // namespace kvq::gen
