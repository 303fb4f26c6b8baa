// The design-data file of an older pre-processor ("TODES.QRX"), read as its provider reads it: a
// file is taken or refused whole, and the same bytes give the same answer every time.
#include "FuzzSupport.h"

#include "output/provider/TodesQrx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  const std::string_view bytes = kvq::fuzz::Bytes(data, size);
  kvq::output::OldDesignData first, second;
  const auto firstDamage = kvq::output::ReadTodesQrxBytes(bytes, first);
  const auto secondDamage = kvq::output::ReadTodesQrxBytes(bytes, second);
  kvq::fuzz::Require(firstDamage.has_value() == secondDamage.has_value(), "the same bytes are taken once, refused once");
  if (firstDamage)
    kvq::fuzz::Require(firstDamage->kind == secondDamage->kind && firstDamage->offset == secondDamage->offset,
                       "the same bytes are refused for two reasons");
  return 0;
}
