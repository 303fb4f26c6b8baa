#pragma once
// The host's model-check list: entries that mark members of the building model with an error
// code, which the engineer browses in the host and which is saved with the model. A plug-in may
// name its own codes through a name function.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace StructModelCheck {

struct SYME {
  std::int32_t errorCode;
  std::int32_t standardFloor;
  std::int32_t elementKind;
  std::int32_t elementNumber;  // on its floor
  std::int32_t elementId;
  friend bool operator==(const SYME&, const SYME&) = default;
};
static_assert(sizeof(SYME) == 20, "the host's entry record is five int32");

// Turns a plug-in's error code into its name; an empty or null text for a code it does not know.
using CustomErrNameFunc = const wchar_t* (*)(int errorCode);

void AddErr(const SYME& entry);
void SetCustomErrNameFunc(CustomErrNameFunc nameFunc);
void SetCheckMode(int mode);
void Clear();
// Writes the list into "modelcheck.txt" of the current directory (the project folder), replacing
// the file in one step; false when it cannot be written.
bool Save();
void ShowCheck(int mode);
void Check();
void CloseCheckBar();

}  // namespace StructModelCheck

namespace kvqhost {

const std::vector<StructModelCheck::SYME>& ModelCheckEntries();
int ModelCheckMode();
// The mode of the last ShowCheck, 0 when the list is not shown (CloseCheckBar).
int ModelCheckShownMode();
// The name of a code through the installed name function; empty without one.
std::wstring ModelCheckErrName(int errorCode);
// One line per entry: code, name, standard floor, kind, number and id.
std::vector<std::wstring> ModelCheckListLines();
// The list as the host program prints it (UTF-8).
void PrintModelCheckList(std::FILE* out);

// The natural-to-standard floor table (entry n - 1 is the standard floor of natural floor n) that
// model-check entries are filed by. The building model installs its source when it reads its
// floors; without one no natural floor is known.
using NaturalFloorTableSource = std::span<const int> (*)();
void SetNaturalFloorTableSource(NaturalFloorTableSource source);
std::span<const int> NaturalFloorTable();

}  // namespace kvqhost
