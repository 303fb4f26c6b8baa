#include "building/JsonStream.h"

#include "building/JsonReader.h"
#include "building/ModelError.h"

#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

namespace kvqhost {
namespace {

using nlohmann::json;

constexpr const char* kFloorList = "standardFloors";

// One open container. Arrays know whether their elements are streamed and how many they had.
struct Frame {
  json* value = nullptr;
  bool streams = false;     // an array whose elements go to the sink
  bool streamRoot = false;  // the element being streamed itself
  std::string list;
  int floor = -1;
  std::size_t count = 0;
};

class StreamingBuilder final : public JsonHandler {
 public:
  explicit StreamingBuilder(RecordSink& sink) : sink_(sink) {}

  void Null() override { Value(json(nullptr)); }
  void Boolean(bool v) override { Value(json(v)); }
  void Integer(std::int64_t v) override { Value(json(v)); }
  void Unsigned(std::uint64_t v) override { Value(json(v)); }
  void Real(double v) override { Value(json(v)); }
  void String(std::string& v) override { Value(json(std::move(v))); }

  void StartObject() override { Open(json::value_t::object, false); }
  void StartArray() override { Open(json::value_t::array, StreamsHere()); }
  void EndObject() override { Close(); }
  void EndArray() override { Close(); }

  void Key(std::string& k) override {
    auto& object = stack_.back().value->get_ref<json::object_t&>();
    auto [field, added] = object.emplace(k, nullptr);
    // A field given twice would silently lose one of its values.
    if (!added) throw ModelError(PointerHere() + "/" + k + ": the field \"" + k + "\" is given twice");
    lastKey_ = k;
    objectElement_ = &field->second;
  }

  json& root() { return root_; }

 private:
  // The JSON pointer of the innermost open container.
  std::string PointerHere() const {
    std::string pointer;
    for (std::size_t k = 1; k < stack_.size(); ++k) {
      const Frame& parent = stack_[k - 1];
      if (parent.value->is_array())
        pointer += "/" + std::to_string(parent.streams ? parent.count : parent.value->size() - 1);
      else
        pointer += "/" + stack_[k].list;
    }
    return pointer;
  }

  // Whether an array opened now, under the last key, is a record list.
  bool StreamsHere() const {
    if (stack_.size() == 1) return lastKey_ != kFloorList && sink_.IsRecordList(lastKey_, false);
    return stack_.size() == 3 && stack_[1].list == kFloorList && !stack_[1].streams &&
           stack_.back().value->is_object() && sink_.IsRecordList(lastKey_, true);
  }

  // Where a new value goes: the document, the element being streamed, an array or an object.
  json* Place(json&& value, bool& streamRoot) {
    streamRoot = false;
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& top = stack_.back();
    if (top.streams) {
      streamRoot = true;
      element_ = std::move(value);
      return &element_;
    }
    if (top.value->is_array()) {
      top.value->push_back(std::move(value));
      return &top.value->back();
    }
    *objectElement_ = std::move(value);
    return objectElement_;
  }

  void Value(json&& value) {
    bool streamRoot = false;
    Place(std::move(value), streamRoot);
    if (streamRoot) Emit(stack_.back());
  }

  void Open(json::value_t type, bool streams) {
    Frame frame;
    frame.value = Place(json(type), frame.streamRoot);
    frame.streams = streams;
    if (!stack_.empty() && stack_.back().value->is_object()) frame.list = lastKey_;
    if (streams && stack_.size() == 3) frame.floor = static_cast<int>(stack_[1].value->size()) - 1;
    stack_.push_back(std::move(frame));
  }

  void Close() {
    bool streamRoot = stack_.back().streamRoot;
    stack_.pop_back();
    if (streamRoot) Emit(stack_.back());
  }

  void Emit(Frame& list) {
    if (!begun_) {
      begun_ = true;
      sink_.Begin(root_);
    }
    json record = std::move(element_);
    element_ = json();
    sink_.Record(list.list, list.floor, list.count++, std::move(record));
  }

  RecordSink& sink_;
  json root_;
  json element_;
  json* objectElement_ = nullptr;
  bool begun_ = false;
  std::string lastKey_;
  std::vector<Frame> stack_;
};

// nlohmann's parser run only for what it says about a text the reader refused.
class SyntaxReport {
 public:
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool string(json::string_t&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_object() { return true; }
  bool end_array() { return true; }
  bool key(json::string_t&) { return true; }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
    position_ = position;
    text_ = ex.what();
    return false;
  }

  std::size_t position() const { return position_; }
  const std::string& text() const { return text_; }

 private:
  std::size_t position_ = 0;
  std::string text_;
};

// The line and column of a byte position (from 1) in a text given by an iterator pair.
template <class Iterator>
std::string LineAndColumn(Iterator at, Iterator end, std::size_t position) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i + 1 < position && at != end; ++i, ++at) {
    if (*at == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// A file read block by block, as an input range of its bytes: the parser never needs its whole
// text at once.
class FileBlocks {
 public:
  explicit FileBlocks(const std::filesystem::path& file) : block_(1 << 16), file_(std::fopen(file.c_str(), "rb")) {
    if (!file_) throw ModelError("cannot open the file");
  }
  ~FileBlocks() { std::fclose(file_); }
  FileBlocks(const FileBlocks&) = delete;
  FileBlocks& operator=(const FileBlocks&) = delete;

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    Iterator() = default;
    Iterator(const char* at, FileBlocks* blocks) : at_(at), blocks_(blocks) {}
    reference operator*() const { return *at_; }
    Iterator& operator++() {
      if (++at_ == blocks_->limit_) at_ = blocks_->Next();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    // Every iterator past the last byte is the end.
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const char* at_ = nullptr;
    FileBlocks* blocks_ = nullptr;
  };

  // From the start of the file.
  Iterator begin() {
    std::rewind(file_);
    return Iterator(Next(), this);
  }
  Iterator end() { return Iterator(); }
  // The next block of the file, empty at its end.
  std::string_view NextBlock() {
    const char* first = Next();
    return first != nullptr ? std::string_view(first, static_cast<std::size_t>(limit_ - first)) : std::string_view();
  }
  // Whether reading failed before the end of the file.
  bool Failed() const { return std::ferror(file_) != 0; }

 private:
  // The first byte of the next block, null at the end of the file.
  const char* Next() {
    const std::size_t got = std::fread(block_.data(), 1, block_.size(), file_);
    limit_ = block_.data() + got;
    return got > 0 ? block_.data() : nullptr;
  }

  std::vector<char> block_;
  std::FILE* file_;
  const char* limit_ = nullptr;
};

// Reads the text, given run by run, into the sink. A text the reader refuses is parsed once more by
// nlohmann's parser from its start (range() gives its iterators) for what is wrong and where, in
// the words a model's author has always been given; lineAndColumn(position) tells the place.
template <class Range, class Where>
json Parse(const JsonRuns& runs, Range range, RecordSink& sink, Where lineAndColumn) {
  StreamingBuilder builder(sink);
  std::size_t fault = 0;
  if (ReadJson(runs, builder, fault)) return std::move(builder.root());
  SyntaxReport report;
  const auto [first, last] = range();
  if (json::sax_parse(first, last, &report)) throw ModelError(lineAndColumn(fault + 1) + ": syntax error");
  std::string reason = report.text();
  // nlohmann's own text repeats the position; keep the part that says what is wrong.
  if (auto at = reason.find(": syntax error"); at != std::string::npos) reason = reason.substr(at + 2);
  throw ModelError(lineAndColumn(report.position()) + ": " + reason);
}

}  // namespace

json ParseStreaming(std::string_view text, RecordSink& sink) {
  bool given = false;
  const JsonRuns runs = [&given, text] {
    const std::string_view run = given ? std::string_view() : text;
    given = true;
    return run;
  };
  return Parse(
      runs, [text] { return std::pair(text.begin(), text.end()); }, sink,
      [text](std::size_t position) { return LineAndColumn(text.begin(), text.end(), position); });
}

json ParseStreamingFile(const std::filesystem::path& file, RecordSink& sink) {
  FileBlocks blocks(file);
  const JsonRuns runs = [&blocks] { return blocks.NextBlock(); };
  auto lineAndColumn = [&blocks](std::size_t position) {
    if (blocks.Failed()) throw ModelError("cannot read the file");
    return LineAndColumn(blocks.begin(), blocks.end(), position);
  };
  json document = Parse(
      runs,
      [&blocks] {
        // Going back to the start clears the error of a read that failed.
        if (blocks.Failed()) throw ModelError("cannot read the file");
        return std::pair(blocks.begin(), blocks.end());
      },
      sink, lineAndColumn);
  if (blocks.Failed()) throw ModelError("cannot read the file");
  return document;
}

}  // namespace kvqhost
