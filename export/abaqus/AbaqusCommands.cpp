// The rows of the module's command table that the ABAQUS interface serves: place, name, handler, flags.
#include "export/abaqus/Abaqus.h"

namespace kvq::abaqus {

namespace {
constexpr unsigned int kB = kCommandFlagsExtended;

const CommandRow kRows[] = {
    KVQ_COMMAND(281, L"abaqus", GenFEAModel_ABAQUS, kB),
    KVQ_COMMAND(283, L"elastoplasticity", GenFEAModel_EPTimeHistory, kB),
    KVQ_COMMAND(284, L"autoabaqus", GenFEAModel_AutoABAQUS, kB),
};
}  // namespace

CommandRows Commands() { return kRows; }

}  // namespace kvq::abaqus
