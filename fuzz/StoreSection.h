#pragma once
// The store-section targets: the input is the store's section in the named-section file of a small
// open project. A section the store takes must save, and what it saves must load and save back to
// the same bytes; a section it refuses is reported on the command line and changes nothing.
#include "FuzzSupport.h"

#include "host/CommandFunc.h"
#include "services/SectionStream.h"

#include <string>

namespace kvq::fuzz {

// The section as the project's named-section file holds it now.
std::string StoredSection(const wchar_t* tag);

// load(Store&) reads the project's section into the store, save(Store&) writes it.
template <class Store, class Load, class Save>
void RequireStoreSectionRoundTrip(const char (&tag)[5], std::string_view section, Load load, Save save) {
  StartInput();
  OpenSmallProject();
  WriteProjectSectionFile(tag, section);
  const std::wstring name(tag, tag + 4);
  Store store;
  load(store);
  if (!kvqhost::CommandLineLines().empty()) return;  // refused, and said so
  save(store);
  const std::string saved = StoredSection(name.c_str());
  Require(kvqhost::CommandLineLines().empty(), "a section the store took could not be saved");
  Store again;
  load(again);
  Require(kvqhost::CommandLineLines().empty(), "the section a store saved is refused");
  save(again);
  Require(StoredSection(name.c_str()) == saved, "the section a store saved does not save back to the same bytes");
}

}  // namespace kvq::fuzz
