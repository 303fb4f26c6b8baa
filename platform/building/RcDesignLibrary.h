#pragma once
// The stand-in of the design library "omber.dll": the reinforcement the host's design module
// designed, answered from a file of the project folder. The library is there only when the open
// project's folder holds that file; without it (or with a file that cannot be read, said on the
// command line) loading the library fails, and every caller takes its "no data" path.
//
// The file, "rcdesign.json" in the project folder (UTF-8 JSON):
//   {"format": "kvq-rcdesign", "version": 1,
//    "columnData": 1,   // what InitAbaqusColumnData answers: 0 no column reinforcement (default)
//    "beamData": 1}     // what InitAbaqusBeamData answers: 0 no beam reinforcement (default)
// A field the stand-in does not know is refused, so a file never says more than is answered.
#include <filesystem>

namespace kvqhost {

inline constexpr char kRcDesignFile[] = "rcdesign.json";
inline constexpr char kRcDesignFormat[] = "kvq-rcdesign";

// The design file of a project folder.
std::filesystem::path RcDesignFile(const std::filesystem::path& projectFolder);

}  // namespace kvqhost
