#include "MgtReader.h"

#include "MgtForms.h"
#include "MgtText.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace kvqtest::mgt {
namespace {

std::string Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The text before a ";" that stands outside double quotes.
std::string_view WithoutComment(std::string_view text) {
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '"') quoted = !quoted;
    if (text[at] == ';' && !quoted) return text.substr(0, at);
  }
  return text;
}

// Comma-separated fields, trimmed; commas inside double quotes do not separate.
std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> fields;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] == '"') quoted = !quoted;
    if (at == text.size() || (text[at] == ',' && !quoted)) {
      fields.push_back(Trim(text.substr(start, at - start)));
      start = at + 1;
    }
  }
  return fields;
}

// Builds the blocks from the decoded lines.
class BlockBuilder {
 public:
  explicit BlockBuilder(MgtFile& file) : file_(file) {}

  void Line(const MgtTextLine& line) {
    std::string text = Trim(WithoutComment(line.text));
    const bool continued = !text.empty() && text.back() == '\\';
    if (continued) text = Trim(std::string_view(text).substr(0, text.size() - 1));
    if (pendingLine_ != 0) {
      pending_ += ' ' + text;
    } else if (!text.empty()) {
      pending_ = text;
      pendingLine_ = line.number;
    }
    if (continued && pendingLine_ != 0) {
      if (pending_.front() == '*') file_.findings.push_back({line.number, "a keyword line is continued"});
      return;
    }
    if (pendingLine_ != 0) Logical(pendingLine_, Trim(pending_));
    pending_.clear();
    pendingLine_ = 0;
  }

  void Finish() {
    if (pendingLine_ != 0) {
      file_.findings.push_back({pendingLine_, "the file ends inside a continued line"});
      Logical(pendingLine_, pending_);
    }
  }

 private:
  void Logical(int number, const std::string& text) {
    if (text.front() == '*') return Keyword(number, text);
    if (file_.blocks.empty()) {
      file_.findings.push_back({number, "data before the first keyword"});
      return;
    }
    MgtBlock& block = file_.blocks.back();
    MgtRow row{number, SplitFields(text)};
    if (OpensRecord(block.keyword, row)) {
      block.records.push_back({{std::move(row)}});
    } else if (block.records.empty()) {
      file_.findings.push_back({number, block.keyword + " line continues no record"});
    } else {
      block.records.back().rows.push_back(std::move(row));
    }
  }

  void Keyword(int number, const std::string& text) {
    MgtBlock block;
    block.line = number;
    const std::size_t end = text.find_first_of(", \t");
    block.keyword = text.substr(0, end);
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) block.inlineFields = SplitFields(std::string_view(text).substr(comma + 1));
    if (block.keyword == "*USE-STLD") {
      loadCase_ = block.inlineFields.empty() ? std::string() : block.inlineFields.front();
    } else if (IsLoadSection(block.keyword)) {
      block.loadCase = loadCase_;
      if (loadCase_.empty()) file_.findings.push_back({number, block.keyword + " stands outside a *USE-STLD block"});
    } else {
      loadCase_.clear();
    }
    file_.blocks.push_back(std::move(block));
  }

  MgtFile& file_;
  std::string pending_;
  int pendingLine_ = 0;
  std::string loadCase_;
};

}  // namespace

MgtFile ReadMgt(std::string_view bytes) {
  MgtFile file;
  const std::vector<MgtTextLine> lines = DecodeMgtBytes(bytes, file.findings);
  BlockBuilder builder(file);
  for (const MgtTextLine& line : lines) builder.Line(line);
  builder.Finish();
  for (const MgtBlock& block : file.blocks) CheckBlockForms(block, file.findings);
  std::stable_sort(file.findings.begin(), file.findings.end(),
                   [](const MgtFinding& a, const MgtFinding& b) { return a.line < b.line; });
  return file;
}

MgtFile ReadMgtFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    MgtFile file;
    file.findings.push_back({0, "cannot read " + path.string()});
    return file;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ReadMgt(bytes);
}

std::vector<const MgtBlock*> MgtFile::Blocks(const std::string& keyword) const {
  std::vector<const MgtBlock*> found;
  for (const MgtBlock& block : blocks) {
    if (block.keyword == keyword) found.push_back(&block);
  }
  return found;
}

namespace {
const std::string& FieldOf(const std::vector<std::string>& fields, std::size_t index) {
  static const std::string kNone;
  return index < fields.size() ? fields[index] : kNone;
}
}  // namespace

const std::string& MgtRow::Field(std::size_t index) const { return FieldOf(fields, index); }

const std::string& MgtBlock::InlineField(std::size_t index) const { return FieldOf(inlineFields, index); }

std::string TextAfter(const std::string& text, const std::string& prefix) {
  if (!text.starts_with(prefix)) return text;
  const std::size_t start = text.find_first_not_of(" \t", prefix.size());
  return start == std::string::npos ? std::string() : text.substr(start);
}

std::string DescribeFinding(const MgtFinding& finding) {
  return finding.line > 0 ? "line " + std::to_string(finding.line) + ": " + finding.message : finding.message;
}

}  // namespace kvqtest::mgt
