#pragma once
// Looking for a file by name in a folder tree (the ABAQUS site file in an installation).
#include "mfc/CString.h"

namespace kvq::abaqus {

// Walks the folder's entries in name order. A sub-folder is searched the same way (a file found
// there is written into found, and the walk goes on); a file whose name, trimmed, equals name
// writes folder + "\" + its name into found and ends the walk of this folder. Symbolic links are
// neither followed nor taken as the file. True when the file was found directly in this folder.
bool FindFileRecursive(const CString& folder, const CString& name, CString& found);

}  // namespace kvq::abaqus
