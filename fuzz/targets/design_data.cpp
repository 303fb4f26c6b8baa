// The project's design-data file (.2ds), read as the providers read it. Whatever was read, whole or
// up to a damage, writes as a file that reads back whole and writes again to the same bytes.
#include "FuzzSupport.h"

#include "output/designdata/DesignDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  kvq::fuzz::WriteFile("input.2ds", kvq::fuzz::Bytes(data, size));
  CToQelmData read;
  kvq::output::ReadDesignData(read, "input.2ds");
  kvq::fuzz::Require(kvq::output::WriteDesignData(read, "first.2ds").Succeeded(), "what was read is not written");
  CToQelmData again;
  kvq::fuzz::Require(kvq::output::ReadDesignData(again, "first.2ds").Succeeded(), "a written file does not read back");
  kvq::fuzz::Require(kvq::output::WriteDesignData(again, "second.2ds").Succeeded(), "what read back is not written");
  kvq::fuzz::Require(kvq::fuzz::ReadFile("first.2ds") == kvq::fuzz::ReadFile("second.2ds"),
                     "a written file reads back and writes to other bytes");
  return 0;
}
