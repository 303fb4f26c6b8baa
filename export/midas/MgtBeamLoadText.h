#pragma once
// The text of the beam-load lines, the longest block of a .mgt file: the words of each load's
// type and direction, and its four (distance, value) pairs. A building repeats a few kinds of
// load over many elements, so both are remembered: the text is always what the numbers give, the
// memory only saves putting it together again.
#include "export/midas/MgtText.h"
#include "export/midas/MidasModel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvq::midas {

class MgtBeamLoadText {
 public:
  // Appends ", BEAM   , <type>, <direction>, NO , NO, aDir[1], , , , ".
  void AppendWords(std::string& line, const MidasBeamLoad& load);
  // Appends the pairs as "%.6f, %.6f, " (the last one ending in "," alone), each value times sign.
  void AppendPoints(std::string& line, const MidasBeamLoad& load, float sign);

 private:
  // The words of a type and direction: the views of one write point into the model's fixed words,
  // which do not change while the file is written.
  struct Words {
    std::wstring_view type, direction;
    std::string text;
  };
  static constexpr std::size_t kMostWords = 16;
  static constexpr int kSlotBits = 9;
  struct Points {
    std::array<std::uint32_t, 8> bits{};
    bool used = false;
    std::string text;
  };
  std::vector<Words> words_;
  std::array<Points, std::size_t{1} << kSlotBits> points_{};
  NumberTextMemory numbers_{&AppendMgtFixed6};
};

}  // namespace kvq::midas
