#pragma once
// Which of two sources a value is taken from when the model document has been edited after a side
// file was saved (<project>.parameters.json, <project>.properties.json): the side file's values
// replace the document's, except that a value the newer document gives differently is taken from
// the document, and each such value is kept as a note for the generation to name in its report.
#include "building/BuildingModel.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kvqhost {

// A value the newer model document gave differently from a side file; the document's was taken.
struct DocumentValueTaken {
  bool property = false;       // a property, else an analysis parameter
  std::int32_t number = 0;     // the parameter's number, or the property's entity id
  std::wstring name;           // the property's name (empty for a parameter)
  std::wstring sideFile;       // the side file's name
  std::wstring documentValue;  // the values as text, numbers in their shortest form
  std::wstring savedValue;     // (empty: the side file does not give it)
};

// Whether the model document was written after the side file (false when either time cannot be read).
bool DocumentIsNewer(const std::filesystem::path& document, const std::filesystem::path& sideFile);

// Puts back into saved (the side file's parameters) each value of document that differs from it,
// noting each in taken.
void TakeDocumentParameters(std::map<std::int32_t, ParameterValue>& saved,
                            const std::map<std::int32_t, ParameterValue>& document, const std::wstring& sideFile,
                            std::vector<DocumentValueTaken>& taken);
// As TakeDocumentParameters, for the properties.
void TakeDocumentProperties(PropertyTable& saved, const PropertyTable& document, const std::wstring& sideFile,
                            std::vector<DocumentValueTaken>& taken);

// The values the open model took from its newer document (none when no model is open).
const std::vector<DocumentValueTaken>& DocumentValuesTaken();

}  // namespace kvqhost
