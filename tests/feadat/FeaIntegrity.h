#pragma once
// The referential integrity of a calculation data file: every node, section, material, frame
// element, part and part-local node that a record refers to is defined in the file. The fea.dat
// tests run it on every file they write.
#include <filesystem>
#include <string>
#include <vector>

namespace kvqtest {

// The references of the file's text that name nothing the file defines, one line each ("*FRAME
// 1000101: node 7 is not in *NODE"); empty for a complete file.
std::vector<std::string> DanglingReferences(const std::string& text);
// The same for the calculation data files the run wrote in the project folder (fea.dat,
// fea_esb.dat, fea_stiff.dat, $QT3D/fea.dat): each problem prefixed with its file's name.
std::vector<std::string> DanglingReferencesOfWrittenFiles(const std::filesystem::path& project);

}  // namespace kvqtest
