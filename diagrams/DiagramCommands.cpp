// The rows of the module's command table that the calculation-diagram subsystem serves: place, name, handler, flags.
#include "diagrams/Diagrams.h"

namespace kvq::diagrams {

namespace {
constexpr unsigned int kB = kCommandFlagsExtended;

const CommandRow kRows[] = {
    KVQ_COMMAND(285, L"jsjtplan", OnCmdJsjtplan, kB),   KVQ_COMMAND(286, L"jsjt3d", OnCmdJsjt3d, kB),
    KVQ_COMMAND(287, L"jsjt3dall", OnCmdJsjt3dall, kB), KVQ_COMMAND(288, L"jsjt3dmulti", OnCmdJsjt3dmulti, kB),
    KVQ_COMMAND(289, L"jsjt3dat", OnCmdJsjt3dat, kB),   KVQ_COMMAND(290, L"jsjt3dbo", OnCmdJsjt3dbo, kB),
    KVQ_COMMAND(291, L"jsjtsolid", OnCmdJsjtsolid, kB),
};
}  // namespace

CommandRows Commands() { return kRows; }

}  // namespace kvq::diagrams
