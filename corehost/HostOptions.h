#pragma once
// The command line of the host program.
#include <optional>
#include <string>
#include <vector>

namespace corehost {

struct HostOptions {
  bool help = false;
  bool listCommands = false;
  bool printCheckReport = false;  // print the check report as UTF-8 after the commands
  std::string projectFolder;
  std::string modulePath;    // empty: libkvqVorn.so beside the program
  std::string configFolder;  // empty: "config" beside the program
  std::string scriptFile;
  std::string drawingDump;  // empty: no dump
  std::string svgDump;      // empty: no plan picture
  std::string panelsDump;   // empty: no dump of the panels
  std::string ribbonLabel;  // the label of the current ribbon page (UTF-8); empty: none
  std::vector<std::string> commands;
};

// Parses the arguments (without the program name); nullopt and a message for bad ones.
std::optional<HostOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

const char* UsageText();

}  // namespace corehost
