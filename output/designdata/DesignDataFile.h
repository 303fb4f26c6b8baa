#pragma once
// The project's design-data file: "<project>.2ds", written by the generation run and read by the
// providers. Little-endian 32-bit words without padding, in 20 sections (output/designdata/
// FileLayout.h); the writer writes version 20181113, the reader reads every older version too.
//
// Writing replaces the file whole: the bytes stream through a bounded buffer into a temporary file
// beside it (the platform's atomic write), which is synced and then renamed over it, so that a
// failed write leaves the previous file as it was. A failure is reported (log and host) and
// returned. Reading takes the file piece by piece into a freshly constructed set; a missing file
// leaves it empty and is no failure; a damaged one gives the whole records before the damage, and
// the message names the file, the section and the byte.
#include "output/designdata/CToQelmData.h"
#include "output/designdata/Encoding.h"

#include <filesystem>
#include <string>

namespace kvq::output {

struct DesignDataOutcome {
  bool fileFound = false;  // reading: the file was there
  std::wstring problem;    // the message reported; empty when all went well
  bool Succeeded() const { return problem.empty(); }
};

// The project's short name followed by ".2ds".
std::wstring DesignDataFileName();
// Where the writer puts the file: the current folder, or its "$QT3D" sub-folder for a generation
// in that mode. The reader always reads from the current folder.
std::filesystem::path DesignDataPath(bool qt3dMode);

// With a source, the build it stands for goes on as the file is written (output/designdata/
// Encoding.h).
DesignDataOutcome WriteDesignData(const CToQelmData& set, const std::filesystem::path& file,
                                  DesignDataSource* source = nullptr);
DesignDataOutcome ReadDesignData(CToQelmData& set, const std::filesystem::path& file);

}  // namespace kvq::output
