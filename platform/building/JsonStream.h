#pragma once
// Reads a model document without keeping all of it: every element of a record list is handed to a
// sink as soon as it is complete, and only the rest of the document is kept as a tree. Record lists
// are the arrays directly under the document (except "standardFloors") and the arrays directly
// under an element of "standardFloors" that the sink names as lists; any other array (a field that
// holds numbers, a value of the wrong kind, an unknown name) stays in the tree for the reader of
// the fields to take or refuse.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kvqhost {

class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // Called once, before the first record, with the document as far as it was read.
  virtual void Begin(const nlohmann::json& partialDocument) { (void)partialDocument; }
  // Whether an array under that name is a record list (of a standard floor with inFloor).
  virtual bool IsRecordList(const std::string& name, bool inFloor) const = 0;
  // floor is the index in "standardFloors", or -1 for a list of the document itself.
  virtual void Record(const std::string& list, int floor, std::size_t index, nlohmann::json&& record) = 0;
};

// Parses text, streaming the records into sink. Returns the document without the streamed
// records (their lists are left empty). A syntax error throws ModelError naming line and column;
// errors the sink throws pass through.
nlohmann::json ParseStreaming(std::string_view text, RecordSink& sink);
// The same over a file, read block by block: its whole text is never held. A file that cannot be
// opened or read throws ModelError too.
nlohmann::json ParseStreamingFile(const std::filesystem::path& file, RecordSink& sink);

}  // namespace kvqhost
