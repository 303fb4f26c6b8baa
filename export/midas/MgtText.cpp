// The byte lines of the long .mgt sections.
#include "export/midas/MgtText.h"

#include "export/common/CoordinateRounding.h"
#include "export/common/ExportText.h"
#include "win/Format.h"

#include <charconv>
#include <cstring>

namespace kvq::midas {

std::string EncodedMgtName(std::wstring_view name) { return kvq::exporter::EncodeExportText(name); }

void AppendMgtInteger(std::string& line, int value) {
  char digits[16];
  const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  line.append(digits, static_cast<std::size_t>(end - digits));
}

void AppendMgtWord(std::string& line, std::wstring_view word) {
  char bytes[32];
  if (word.size() > sizeof bytes) {
    line += EncodedMgtName(word);
    return;
  }
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (static_cast<std::uint32_t>(word[k]) >= 0x80) {
      line += EncodedMgtName(word);
      return;
    }
    bytes[k] = static_cast<char>(word[k]);
  }
  line.append(bytes, word.size());
}

void MgtLines::Flush() {
  if (text_.empty()) return;
  file_.WriteBytes(text_);
  text_.clear();
}

void AppendMgtFixed2(std::string& line, float value) { kvq::AppendFixed(line, static_cast<double>(value), 2); }

void AppendMgtFixed3(std::string& line, float value) { kvq::AppendFixed(line, static_cast<double>(value), 3); }

void AppendMgtFixed6(std::string& line, float value) { kvq::AppendFixed(line, static_cast<double>(value), 6); }

void AppendMgtMetres(std::string& line, float millimetres) {
  AppendMgtWord(line, kvq::exporter::MetresText(millimetres));
}

void NumberTextMemory::Append(std::string& line, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // The bits mixed so that values differing only in their low bits or only in their exponent
  // spread over the slots.
  Slot& slot = slots_[(bits * 0x9E3779B1u) >> (32 - kSlotBits)];
  if (slot.size != 0 && slot.bits == bits) {
    line.append(slot.text.data(), slot.size);
    return;
  }
  const std::size_t from = line.size();
  write_(line, value);
  const std::size_t size = line.size() - from;
  if (size == 0 || size > kLongestText) return;
  slot.bits = bits;
  slot.size = static_cast<std::uint8_t>(size);
  std::memcpy(slot.text.data(), line.data() + from, size);
}

}  // namespace kvq::midas
