#include "E2kReader.h"

#include "MgtText.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kvqtest::e2k {
namespace {

// The keywords the exporter's line forms use.
constexpr std::array<std::string_view, 56> kKnownKeywords = {
    "PROGRAM", "UNITS", "TITLE1", "PREFERENCE", "RLLF", "TOWER", "STORY", "GRIDSYSTEM", "DIAPHRAGM", "MATERIAL",
    "FRAMESECTION", "NONPRISMATICSECTION", "REBARDEFINITION", "CONCRETESECTION", "SDSECTION", "SHELLPROP",
    "LINKPROP", "POINTSPRING", "PIERNAME", "SPANDRELNAME", "POINT", "LINE", "AREA", "GROUP", "POINTASSIGN",
    "LINEASSIGN", "AREAASSIGN", "LOADCASE", "LOADPATTERN", "WIND", "WINDEXPOSURE", "SEISMIC", "POINTLOAD",
    "LINELOAD", "AREALOAD", "ACTIVEDOF", "DYNAMICS", "PDELTA", "MASSOPTIONS", "AUTORECTMESH", "FUNCTION", "RSCASE",
    "COMBO", "GENERALPREFERENCE", "STEELPREFERENCE", "CONCRETEPREFERENCE", "COMPOSITEPREFERENCE", "WALLPREFERENCE",
    "CONCRETESLABPREFERENCE", "CONCRETEDATA", "SPANDRELDATA", "ELEVATION", "STATICNLCASE", "STARTCOMMENTS",
    "ENDCOMMENTS", "END"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string TrimmedRight(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The tokens of one line; quote faults are findings on the line.
std::vector<E2kToken> Tokens(std::string_view text, int line, std::vector<E2kFinding>& findings) {
  std::vector<E2kToken> tokens;
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size()) return tokens;
    if (text[at] == '"') {
      const std::size_t close = text.find('"', at + 1);
      if (close == std::string_view::npos) {
        findings.push_back({line, "a double quote is not closed: " + TrimmedRight(text.substr(at))});
        tokens.push_back({std::string(text.substr(at + 1)), true});
        return tokens;
      }
      tokens.push_back({std::string(text.substr(at + 1, close - at - 1)), true});
      at = close + 1;
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    std::string word(text.substr(start, at - start));
    if (word.find('"') != std::string::npos) {
      findings.push_back({line, "a stray double quote in " + word});
      std::erase(word, '"');
    }
    tokens.push_back({word, false});
  }
}

E2kVersion VersionOf(const E2kLine& program) {
  const std::optional<std::string> version = program.ValueAfter("VERSION");
  if (version && version->starts_with("9.")) return E2kVersion::kEtabs92;
  if ((version && version->starts_with("14.")) || program.Token(0).text == "ETABS 2013") return E2kVersion::kEtabs2013;
  return E2kVersion::kUnknown;
}

}  // namespace

const E2kToken& E2kLine::Token(std::size_t index) const {
  static const E2kToken kNone;
  return index < tokens.size() ? tokens[index] : kNone;
}

std::optional<std::string> E2kLine::ValueAfter(const std::string& word) const {
  for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
    if (!tokens[at].quoted && tokens[at].text == word) return tokens[at + 1].text;
  }
  return std::nullopt;
}

bool E2kLine::Has(const std::string& word) const {
  return std::any_of(tokens.begin(), tokens.end(), [&](const E2kToken& token) { return !token.quoted && token.text == word; });
}

std::vector<const E2kLine*> E2kFile::Lines(const std::string& keyword) const {
  std::vector<const E2kLine*> found;
  for (const E2kLine& line : lines) {
    if (line.keyword == keyword) found.push_back(&line);
  }
  return found;
}

E2kFile ReadE2k(std::string_view bytes) {
  E2kFile file;
  const std::vector<mgt::MgtTextLine> textLines = mgt::DecodeMgtBytes(bytes, file.findings);
  std::string section;
  bool inComments = false;
  bool sawEnd = false;
  for (const mgt::MgtTextLine& textLine : textLines) {
    const std::string_view text = textLine.text;
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    if (inComments) {
      inComments = text.substr(first).rfind("ENDCOMMENTS", 0) != 0;
      if (!inComments) file.lines.push_back({textLine.number, section, "ENDCOMMENTS", {}});
      continue;
    }
    if (text[first] == '$') {
      if (text.substr(first).starts_with("$ ")) section = TrimmedRight(text.substr(first + 2));
      continue;
    }
    E2kLine line{textLine.number, section, std::string(), Tokens(text, textLine.number, file.findings)};
    if (line.tokens.front().quoted) {
      file.findings.push_back({line.line, "the line does not start with a keyword"});
      continue;
    }
    line.keyword = line.tokens.front().text;
    line.tokens.erase(line.tokens.begin());
    if (std::find(kKnownKeywords.begin(), kKnownKeywords.end(), line.keyword) == kKnownKeywords.end()) {
      file.findings.push_back({line.line, "unknown keyword " + line.keyword});
    }
    if (line.keyword == "PROGRAM") file.version = VersionOf(line);
    if (line.keyword == "STARTCOMMENTS") inComments = true;
    if (line.keyword == "END") sawEnd = true;
    file.lines.push_back(std::move(line));
  }
  if (!sawEnd) file.findings.push_back({0, "the file has no END line"});
  std::stable_sort(file.findings.begin(), file.findings.end(),
                   [](const E2kFinding& a, const E2kFinding& b) { return a.line < b.line; });
  return file;
}

E2kFile ReadE2kFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    E2kFile file;
    file.findings.push_back({0, "cannot read " + path.string()});
    return file;
  }
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return ReadE2k(bytes.str());
}

}  // namespace kvqtest::e2k
