#pragma once
// Where in the model document a value sits, and the error that names that place.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace kvqhost {

// A step of a JSON pointer: a key of an object, or (key null) an index of an array. Places are
// chained on the stack while a document is read and turned into text only for an error.
struct Place {
  const Place* parent = nullptr;
  const char* key = nullptr;
  std::size_t index = 0;

  // A step refers to its parent: it may only be taken from a place that outlives it (a named one),
  // never from a temporary.
  Place Key(const char* name) const& { return Place{this, name, 0}; }
  Place Index(std::size_t i) const& { return Place{this, nullptr, i}; }
  Place Key(const char* name) const&& = delete;
  Place Index(std::size_t i) const&& = delete;
  // The JSON pointer of the place ("/standardFloors/0/beams/3/grid"); "/" for the document.
  std::string Pointer() const;
};

// A fault in the model document, with the place it was found at. A byte of the message that is no
// part of valid UTF-8 (of a file's or a field's name) is shown escaped, "\xFF".
class ModelError : public std::runtime_error {
 public:
  ModelError(const Place& place, const std::string& what);
  explicit ModelError(const std::string& message);
};

}  // namespace kvqhost
