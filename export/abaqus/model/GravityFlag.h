#pragma once
// The installation's switch for the gravity step of the ABAQUS decks: the key ABAQUSGRAV of
// "dsnctrl.ini" in the host's configuration folder.
namespace kvq::abaqus {

inline constexpr const wchar_t* kGravityFlagFile = L"dsnctrl.ini";
inline constexpr const wchar_t* kGravityFlagKey = L"ABAQUSGRAV";

// True when a line of the file sets the key (any letter case, blanks around key and value allowed)
// to a whole number other than 0. Comment lines (";" or "#"), a key without a value, "ABAQUSGRAV=0"
// and a missing file are off.
bool IsAbaqusGravEnabled();

}  // namespace kvq::abaqus
