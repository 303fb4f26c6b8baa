#pragma once
// The module's entries in the host's model-check list: error codes 1001 to 1023 with their names
// from the string table (1442 to 1464).

// Adds an entry for an element of natural floor naturalFloor, filed under its standard floor
// (0 for a floor below 1). A floor beyond the building's natural floors is refused and reported;
// returns whether the entry was added.
bool AddModelCheckError(int errorCode, int elementKind, int naturalFloor, int elementNumber, int elementId);

// The name of one of the module's codes; an empty text for any other code. The text stays valid
// while the module is loaded.
const wchar_t* ModelCheckErrorName(int errorCode);
