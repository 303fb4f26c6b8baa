// The byte stream of the stores' sections. The input drives the reader: each of its bytes read as
// an operation code picks the next read (a number, bytes, a count, a text). Whatever was read, the
// writer writes back to the bytes that were read; a text comes back through the writer's cut to the
// reader's buffer. A failed stream stays failed and answers zeros.
#include "FuzzSupport.h"

#include "services/SectionStream.h"
#include "win/CodePage.h"

#include <cstring>
#include <string>

using kvq::services::SectionReader;
using kvq::services::SectionWriter;

namespace {

constexpr std::size_t kTextCapacity = 260;

void RequireTextReadsBack(const std::wstring& text) {
  const std::string bytes = kvq::services::SectionAnsiText(text, kTextCapacity - 1);
  SectionWriter out;
  out.Int32(static_cast<std::int32_t>(bytes.size()));
  out.Bytes(bytes);
  SectionReader in(out.bytes());
  const std::int32_t length = in.Int32();
  const std::wstring back = in.AnsiText(length, kTextCapacity);
  kvq::fuzz::Require(in.ok() && in.left() == 0, "a text cut for the reader's buffer is refused by it");
  kvq::fuzz::Require(text.compare(0, back.size(), back) == 0, "a text read back is not the start of the text written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  const std::string_view input = kvq::fuzz::Bytes(data, size);
  SectionReader in(input);
  SectionWriter out;
  while (in.ok() && in.left() > 0) {
    const std::uint8_t op = in.Byte();
    out.Byte(op);
    switch (op % 6) {
      case 0: out.Int32(in.Int32()); break;
      case 1: {
        const float value = in.Float();
        out.Float(value);
        break;
      }
      case 2: out.Double(in.Double()); break;
      case 3: {
        const std::uint8_t count = in.Byte();
        out.Byte(count);
        out.Bytes(in.Bytes(count));
        break;
      }
      case 4: {
        const std::int32_t count = in.Count(op / 6 + 1);
        if (in.ok()) out.Count(static_cast<std::size_t>(count));
        break;
      }
      case 5: {
        const std::int32_t length = in.Int32();
        const std::size_t at = in.offset();
        const std::wstring text = in.AnsiText(length, kTextCapacity);
        if (!in.ok()) break;
        out.Int32(length);
        out.Bytes(input.substr(at, static_cast<std::size_t>(length)));
        RequireTextReadsBack(text);
        break;
      }
    }
  }
  if (in.ok()) {
    kvq::fuzz::Require(out.bytes() == input, "what was read does not write back to the same bytes");
    return 0;
  }
  kvq::fuzz::Require(in.offset() <= input.size(), "a failed stream stands beyond its bytes");
  kvq::fuzz::Require(in.Int32() == 0 && in.Double() == 0 && in.Count(1) == 0 && in.Bytes(1).empty() && !in.ok(),
                     "a failed stream answers something else than zeros");
  return 0;
}
