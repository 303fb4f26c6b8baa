// The reference of the whole-run benchmarks: a DOM parse of a model file by the JSON library, in a
// process of its own, so that it is timed as gendata is (the whole process, its start and its
// reading of the file included).
//
//   kvq_cold_parse FILE
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return std::fprintf(stderr, "usage: %s FILE\n", argv[0]), 2;
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) return std::fprintf(stderr, "cannot open %s\n", argv[1]), 2;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) return std::fprintf(stderr, "%s is no JSON text\n", argv[1]), 2;
  std::printf("%zu members\n", document.size());
  return 0;
}
