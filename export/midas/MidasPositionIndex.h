#pragma once
// The index of node positions of one conversion: the text "%.2f+%.2f+%.2f" of x, y, z (mm) and
// the key of the node first registered there. Points whose texts are equal are one node, whatever
// their distance (0.004 mm apart across a rounding edge are two). A model registers every node it
// has, so the texts are kept in large blocks of their own rather than one allocation each; the
// index is only looked up, never walked.
#include "export/midas/MgtText.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvq::midas {

class MidasPositionIndex {
 public:
  MidasPositionIndex() = default;
  // A copy keeps texts of its own.
  MidasPositionIndex(const MidasPositionIndex& other);
  MidasPositionIndex& operator=(const MidasPositionIndex& other);
  MidasPositionIndex(MidasPositionIndex&&) = default;
  MidasPositionIndex& operator=(MidasPositionIndex&&) = default;
  ~MidasPositionIndex() = default;

  // The key of the node already at the position, else 0 with key registered there.
  int Register(float x, float y, float z, int key);
  std::size_t size() const { return keys_.size(); }

 private:
  // A copy of the text that lives as long as the index.
  std::string_view Keep(std::string_view text);

  static constexpr std::size_t kBlockBytes = 64 * 1024;
  std::unordered_map<std::string_view, int> keys_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;  // the unused end of the last block
  std::size_t freeBytes_ = 0;
  std::string text_;  // the text of the position being registered, kept for its room
  NumberTextMemory coordinates_{&AppendMgtFixed2};  // a grid repeats its coordinates
};

}  // namespace kvq::midas
