#pragma once
// Reads a model document without keeping all of it: every element of a record list is handed to a
// sink as soon as it is complete, and only the rest of the document is kept as a tree. Record lists
// are the arrays directly under the document (except "standardFloors") and the arrays directly
// under an element of "standardFloors" that the sink names as lists; any other array (a field that
// holds numbers, a value of the wrong kind, an unknown name) stays in the tree for the reader of
// the fields to take or refuse.
#include "building/JsonTree.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kvqhost {

class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // Called once, before the first record, with the document's own fields as far as they were read.
  virtual void Begin(const JsonValue& partialDocument) { (void)partialDocument; }
  // Whether an array under that name is a record list (of a standard floor with inFloor).
  virtual bool IsRecordList(const std::string& name, bool inFloor) const = 0;
  // floor is the index in "standardFloors", or -1 for a list of the document itself. The record is
  // valid only during the call.
  virtual void Record(const std::string& list, int floor, std::size_t index, const JsonValue& record) = 0;
};

// Parses text into document, streaming the records into sink; the document keeps the rest (the
// records' lists are left empty). A syntax error throws ModelError naming line and column; errors
// the sink throws pass through.
void ParseStreaming(std::string_view text, RecordSink& sink, JsonTree& document);
// The same over a file, read block by block: its whole text is never held. A file that cannot be
// opened or read throws ModelError too.
void ParseStreamingFile(const std::filesystem::path& file, RecordSink& sink, JsonTree& document);

}  // namespace kvqhost
