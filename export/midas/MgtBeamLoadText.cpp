// The remembered text of the beam-load lines.
#include "export/midas/MgtBeamLoadText.h"

#include <cstring>
#include <string_view>

namespace kvq::midas {

namespace {

using namespace std::string_view_literals;

// Appends the word part and the number part of a beam-load line, each from its own memory. Words
// are found by a linear search that compares view addresses and lengths instead of characters, so
// equal text stored elsewhere merely counts as another kind. Points go through a table indexed by
// a hash of their bits, where a new load overwrites whatever held its slot.
bool SameView(std::wstring_view a, std::wstring_view b) { return a.data() == b.data() && a.size() == b.size(); }

void PutWords(std::string& line, const MidasBeamLoad& load) {
  line += ", BEAM   , "sv;
  AppendMgtWord(line, load.loadType);
  line += ", "sv;
  AppendMgtWord(line, load.direction);
  line += ", NO , NO, aDir[1], , , , "sv;
}

}  // namespace

void MgtBeamLoadText::AppendWords(std::string& line, const MidasBeamLoad& load) {
  for (const Words& known : words_)
    if (SameView(known.type, load.loadType) && SameView(known.direction, load.direction)) {
      line += known.text;
      return;
    }
  // With 16 pairs remembered, a further one is put together straight into the line each time,
  // which bounds both the memory and the search.
  if (words_.size() == kMostWords) {
    PutWords(line, load);
    return;
  }
  Words& added = words_.emplace_back(Words{load.loadType, load.direction, {}});
  PutWords(added.text, load);
  line += added.text;
}

void MgtBeamLoadText::AppendPoints(std::string& line, const MidasBeamLoad& load, float sign) {
  std::array<float, 8> numbers{};
  for (std::size_t k = 0; k < load.points.size(); ++k) {
    numbers[2 * k] = load.points[k][0];
    // Adding 0 turns a negated 0 into 0, so that no "-0.000000" is printed.
    numbers[2 * k + 1] = sign * load.points[k][1] + 0.0f;
  }
  std::array<std::uint32_t, 8> bits;
  std::memcpy(bits.data(), numbers.data(), sizeof bits);
  std::uint64_t hash = 0;
  for (const std::uint32_t b : bits) hash = (hash ^ b) * 0x100000001B3u;
  Points& slot = points_[(hash ^ (hash >> 32)) & ((std::size_t{1} << kSlotBits) - 1)];
  // Different points can share one of the 512 slots, so the full bits decide; used keeps a fresh
  // slot, whose bits are all 0, from answering an all-zero load with empty text.
  if (slot.used && slot.bits == bits) {
    line += slot.text;
    return;
  }
  slot.used = true;
  slot.bits = bits;
  slot.text.clear();
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    numbers_.Append(slot.text, numbers[k]);
    slot.text += k + 1 < numbers.size() ? ", "sv : ","sv;
  }
  line += slot.text;
}

}  // namespace kvq::midas
