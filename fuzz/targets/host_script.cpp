// The host program's script (corehost --script), read as the host reads the file: UTF-8 text.
#include "FuzzSupport.h"

#include "core/HostScript.h"
#include "core/Utf8.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  std::wstring error;
  kvqhost::HostScript script;
  if (!script.Parse(kvq::Utf8ToWide(kvq::fuzz::Bytes(data, size)), error))
    kvq::fuzz::Require(error.rfind(L"line ", 0) == 0, "a bad script is refused without naming its line");
  return 0;
}
