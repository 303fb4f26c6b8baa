#include "building/ModelError.h"

#include "core/Utf8.h"

#include <vector>

namespace kvqhost {

std::string Place::Pointer() const {
  std::vector<const Place*> chain;
  for (const Place* p = this; p && p->parent; p = p->parent) chain.push_back(p);
  if (chain.empty()) return "/";
  std::string text;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    text += '/';
    if (!(*it)->key) {
      text += std::to_string((*it)->index);
      continue;
    }
    // JSON pointer escapes: "~" as "~0", "/" as "~1".
    for (const char* c = (*it)->key; *c; ++c) {
      if (*c == '~')
        text += "~0";
      else if (*c == '/')
        text += "~1";
      else
        text += *c;
    }
  }
  return text;
}

ModelError::ModelError(const Place& place, const std::string& what)
    : std::runtime_error(kvq::EscapeInvalidUtf8(place.Pointer() + ": " + what)) {}

ModelError::ModelError(const std::string& message) : std::runtime_error(kvq::EscapeInvalidUtf8(message)) {}

}  // namespace kvqhost
