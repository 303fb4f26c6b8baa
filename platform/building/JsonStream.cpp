#include "building/JsonStream.h"

#include "building/JsonReader.h"
#include "building/ModelError.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

namespace kvqhost {
namespace {

using nlohmann::json;

constexpr const char* kFloorList = "standardFloors";

// One open container, and where it sits: under which name in an object, or at which position in an
// array. Arrays know whether their elements are streamed and how many they had.
struct Frame {
  bool object = false;
  bool streams = false;     // an array whose elements go to the sink
  bool inRecord = false;    // a container of the record being read (the record itself included)
  bool recordRoot = false;  // the record being read itself
  std::string list;         // its name in the object it is in (empty in an array)
  std::size_t index = 0;    // its position in the array it is in
  int floor = -1;           // a streamed floor list's index in "standardFloors"
  std::size_t count = 0;    // an array's elements so far
};

// The records go into a tree of their own, cleared for each, and everything else into the
// document's tree.
class StreamingBuilder final : public JsonHandler {
 public:
  StreamingBuilder(RecordSink& sink, JsonTree& document) : sink_(sink), document_(document) { document_.Clear(); }

  void Null() override {
    Value([](JsonTree& tree) { tree.Null(); });
  }
  void Boolean(bool v) override {
    Value([v](JsonTree& tree) { tree.Boolean(v); });
  }
  void Integer(std::int64_t v) override {
    Value([v](JsonTree& tree) { tree.Integer(v); });
  }
  void Unsigned(std::uint64_t v) override {
    Value([v](JsonTree& tree) { tree.Unsigned(v); });
  }
  void Real(double v) override {
    Value([v](JsonTree& tree) { tree.Real(v); });
  }
  void String(std::string& v) override {
    Value([&v](JsonTree& tree) { tree.String(v); });
  }

  void StartObject() override { Open(true); }
  void StartArray() override { Open(false); }
  void EndObject() override { Close(); }
  void EndArray() override { Close(); }

  void Key(std::string_view k) override {
    const Frame& top = frames_[depth_ - 1];
    // A field given twice would silently lose one of its values.
    if (!TreeOf(top).Key(k)) {
      const std::string name(k);
      throw ModelError(PointerHere() + "/" + name + ": the field \"" + name + "\" is given twice");
    }
  }

 private:
  JsonTree& TreeOf(const Frame& frame) { return frame.inRecord ? record_ : document_; }

  // The JSON pointer of the innermost open container.
  std::string PointerHere() const {
    std::string pointer;
    for (std::size_t k = 1; k < depth_; ++k)
      pointer += "/" + (frames_[k - 1].object ? frames_[k].list : std::to_string(frames_[k].index));
    return pointer;
  }

  // Whether an array opened now under that name (empty in an array) is a record list.
  bool StreamsHere(std::string_view name) const {
    if (depth_ == 1) return name != kFloorList && sink_.IsRecordList(std::string(name), false);
    return depth_ == 3 && frames_[1].list == kFloorList && !frames_[1].streams && frames_[2].object &&
           sink_.IsRecordList(std::string(name), true);
  }

  // A value that is no container: into the document, a record of its own, or the container open.
  template <class Add>
  void Value(Add add) {
    if (depth_ == 0) return add(document_);
    Frame& top = frames_[depth_ - 1];
    const std::size_t index = top.object ? 0 : top.count++;
    if (!top.streams) return add(TreeOf(top));
    record_.Clear();
    add(record_);
    Emit(top, index);
  }

  void Open(bool object) {
    // The name of the container in the object it is in, as that object's tree keeps it (the
    // reader's own text of the name may be gone with the block it lay in).
    const bool named = depth_ > 0 && frames_[depth_ - 1].object;
    const std::string_view name = named ? TreeOf(frames_[depth_ - 1]).LastKey() : std::string_view();
    const bool streams = !object && StreamsHere(name);
    const int floor = streams && depth_ == 3 ? static_cast<int>(frames_[2].index) : -1;
    bool recordRoot = false, inRecord = false, inObject = false;
    std::size_t index = 0;
    if (depth_ > 0) {
      Frame& parent = frames_[depth_ - 1];
      recordRoot = parent.streams;
      inRecord = recordRoot || parent.inRecord;
      inObject = parent.object;
      if (!inObject) index = parent.count++;
    }
    // The frame takes the name before the trees change.
    if (depth_ == frames_.size()) frames_.emplace_back();
    Frame& frame = frames_[depth_++];
    frame.object = object;
    frame.streams = streams;
    frame.inRecord = inRecord;
    frame.recordRoot = recordRoot;
    // Most containers lie in arrays and have no name: a frame that holds none keeps its empty one
    // without a call to assign it.
    if (!name.empty() || !frame.list.empty()) frame.list.assign(name);
    frame.index = index;
    frame.floor = floor;
    frame.count = 0;
    if (recordRoot) record_.Clear();
    JsonTree& tree = inRecord ? record_ : document_;
    object ? tree.OpenObject() : tree.OpenArray();
  }

  void Close() {
    const Frame& frame = frames_[--depth_];
    TreeOf(frame).Close();
    if (frame.recordRoot) Emit(frames_[depth_ - 1], frame.index);
  }

  void Emit(const Frame& list, std::size_t index) {
    if (!begun_) {
      begun_ = true;
      const JsonValue partial = document_.RootSoFar();
      sink_.Begin(partial);
    }
    sink_.Record(list.list, list.floor, index, record_.Root());
  }

  RecordSink& sink_;
  JsonTree& document_;
  JsonTree record_;
  bool begun_ = false;
  std::vector<Frame> frames_;  // the open containers, outermost first; kept for their buffers
  std::size_t depth_ = 0;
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
void Parse(const JsonRuns& runs, Range range, RecordSink& sink, JsonTree& document, Where lineAndColumn) {
  StreamingBuilder builder(sink, document);
  std::size_t fault = 0;
  if (ReadJson(runs, builder, fault)) return;
  SyntaxReport report;
  const auto [first, last] = range();
  if (json::sax_parse(first, last, &report)) throw ModelError(lineAndColumn(fault + 1) + ": syntax error");
  std::string reason = report.text();
  // nlohmann's own text repeats the position; keep the part that says what is wrong.
  if (auto at = reason.find(": syntax error"); at != std::string::npos) reason = reason.substr(at + 2);
  throw ModelError(lineAndColumn(report.position()) + ": " + reason);
}

}  // namespace

void ParseStreaming(std::string_view text, RecordSink& sink, JsonTree& document) {
  bool given = false;
  const JsonRuns runs = [&given, text] {
    const std::string_view run = given ? std::string_view() : text;
    given = true;
    return run;
  };
  Parse(
      runs, [text] { return std::pair(text.begin(), text.end()); }, sink, document,
      [text](std::size_t position) { return LineAndColumn(text.begin(), text.end(), position); });
}

void ParseStreamingFile(const std::filesystem::path& file, RecordSink& sink, JsonTree& document) {
  FileBlocks blocks(file);
  const JsonRuns runs = [&blocks] { return blocks.NextBlock(); };
  auto lineAndColumn = [&blocks](std::size_t position) {
    if (blocks.Failed()) throw ModelError("cannot read the file");
    return LineAndColumn(blocks.begin(), blocks.end(), position);
  };
  Parse(
      runs,
      [&blocks] {
        // Going back to the start clears the error of a read that failed.
        if (blocks.Failed()) throw ModelError("cannot read the file");
        return std::pair(blocks.begin(), blocks.end());
      },
      sink, document, lineAndColumn);
  if (blocks.Failed()) throw ModelError("cannot read the file");
}

}  // namespace kvqhost
