// The reviewers' PERFORM-3D checker: a small folder written by hand passes with its sums, and each
// fault planted in it is found.
#include "Perform3DChecker.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// The literal is split before 300X600 because a hex escape takes in all the hex digits after it:
// unsplit, \xA2 and 300 would be read as one escape too large for a char.
const std::string kBeamGroupFile = "Element/BEAM-C30-\xE7\x9F\xA9\xE5\xBD\xA2" "300X600.txt";  // UTF-8 file name
// The file name's characters in the other encoding. The checker holds a title against its file's
// name, so the two constants must change together. The line end is included, and the cases append
// only data lines.
const std::string kBeamGroupTitle = "PF3D.200 - BEAM-C30-\xBE\xD8\xD0\xCE" "300X600\r\n";          // GBK text

// A beam, a wall panel, a mass and two dead loads (one 1 mm off its node) on four nodes.
std::map<std::string, std::string> GoodFolder() {
  // The dead loads add up to -30000 - 30000 = -60000 in FZ, while their moments of 30000000 and
  // -30000000 cancel. The load at x = 6001 still counts as on the node at 6000; the planted faults
  // show that 2 mm off is refused.
  return {
      {"Nodes Only/Node.txt", "PF3D.200 - Node\r\n0,0,0\r\n6000,0,0\r\n0,0,3000\r\n6000,0,3000\r\n"},
      {kBeamGroupFile, kBeamGroupTitle + "0,0,3000,6000,0,3000\r\n"},
      {"Element/WALL-C30-200.txt", "PF3D.200 - WALL-C30-200\r\n0,0,0,6000,0,0,0,0,3000,6000,0,3000\r\n"},
      {"Masses/JdMass.txt", "PF3D.200 - JdMass\r\n0,0,3000,2000,2000,0,0,0,8500\r\n"},
      {"Nodal Loads/JdDeadLoad.txt",
       "PF3D.200 - JdDeadLoad\r\n0,0,3000,0,0,-30000,0,30000000,0\r\n6001,0,3000,0,0,-30000,0,-30000000,0\r\n"},
  };
}

// Deletes the whole tree under root before writing, so root must be a folder the test owns.
// Without that, a file added for one fault would still be there for the next.
void Write(const fs::path& root, const std::map<std::string, std::string>& files) {
  fs::remove_all(root);
  for (const auto& [name, bytes] : files) {
    fs::create_directories((root / name).parent_path());
    kvqtest::WriteBytes(root / name, bytes);
  }
}

TEST(Perform3DChecker, PassesAGoodFolderAndPrintsItsSums) {
  Write("good", GoodFolder());
  const exportfixture::Perform3DCheck check = exportfixture::RunPerform3DChecker("good");
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.sums.at("JdDeadLoad"), (std::vector<double>{0, 0, -60000, 0, 0, 0})) << check.output;
  // Four sums from nine fields: the position and the two fields that must be 0 are not summed.
  EXPECT_EQ(check.sums.at("JdMass"), (std::vector<double>{2000, 2000, 0, 8500})) << check.output;
  // The good folder has no live load file, so the run must hold no entry for it.
  EXPECT_EQ(check.sums.count("JdLiveLoad"), 0u);
}

TEST(Perform3DChecker, FindsEachPlantedFault) {
  // A file name the good folder lacks, such as Element/BEAM-X.txt, adds a file instead of
  // replacing one. The pointers from c_str() stay valid because kBeamGroupFile is a constant that
  // outlives the table.
  const struct {
    const char* file;
    std::string bytes;  // empty: the file is removed
    // Part of the checker's output, not a whole line of it.
    const char* found;
  } faults[] = {
      {"Nodes Only/Node.txt", "PF3D.200 - Node\n0,0,0\r\n6000,0,0\r\n0,0,3000\r\n6000,0,3000\r\n", "a line end other than CR LF"},
      {"Nodes Only/Node.txt", "PF3D.200 - Node\r\n0,0,0\r\n6000,0,0\r\n0,0,3000\r\n6000,0,3000", "does not end in CR LF"},
      {"Nodes Only/Node.txt", "\xEF\xBB\xBFPF3D.200 - Node\r\n0,0,0\r\n6000,0,0\r\n0,0,3000\r\n6000,0,3000\r\n", "byte-order mark"},
      {"Nodes Only/Node.txt", "", "Nodes Only/Node.txt: missing"},
      {"Nodes Only/Node.txt", "PF3D.200 - Node\r\n0,0,0\r\n6000,0,0\r\n0,0,3000\r\n6000,0,3000\r\n0,0,0\r\n", "twice"},
      {"Masses/JdMass.txt", "PF3D.200 - Mass\r\n0,0,3000,2000,2000,0,0,0,8500\r\n", "the title line is not"},
      {"Masses/JdMass.txt", "PF3D.200 - JdMass\r\n0,0,3000,2000,2000,0,1,0,8500\r\n", "fields 7 and 8 are not 0"},
      {"Masses/JdMass.txt", "PF3D.200 - JdMass\r\n3000,0,3000,2000,2000,0,0,0,8500\r\n", "(3000, 0, 3000) is not a node"},
      {"Element/WALL-C30-200.txt", "PF3D.200 - WALL-C30-200\r\n0,0,0,6000,0,0,0,0,3000,6000,0\r\n", "11 fields, not 12"},
      {"Element/WALL-C30-250.txt", "PF3D.200 - WALL-C30-200\r\n0,0,0,6000,0,0,0,0,3000,6000,0,3000\r\n", "the title line is not"},
      {"Element/BEAM-X.txt", "PF3D.200 - BEAM-X\r\n", "a group without elements"},
      // A position may carry its tenth of a millimetre, no finer; a mass or a load no decimal.
      {kBeamGroupFile.c_str(), kBeamGroupTitle + "0,0,3000,6000,0,3000.05\r\n", "not a whole number"},
      {kBeamGroupFile.c_str(), kBeamGroupTitle + "0,0,3000,6000,0,3000.\r\n", "not a whole number"},
      {"Masses/JdMass.txt", "PF3D.200 - JdMass\r\n0,0,3000,2000.5,2000,0,0,0,8500\r\n", "not a whole number"},
      {kBeamGroupFile.c_str(), kBeamGroupTitle + "0,0,3000,6002,0,3000\r\n", "(6002, 0, 3000) is not a node"},
      {kBeamGroupFile.c_str(), "PF3D.200 - BEAM\x80\xFF\r\n0,0,3000,6000,0,3000\r\n", "not code page 936"},
      {"Nodal Loads/JdDeadLoad.txt", "PF3D.200 - JdDeadLoad\r\n0,0,3002,0,0,-30000,0,30000000,0\r\n", "(0, 0, 3002) is not a node"},
      {"Nodal Loads/JdLiveLoad.txt", "PF3D.200 - JdLiveLoad\r\n", "written without a load"},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(std::string(fault.file) + ": " + fault.found);
    // A fresh copy for each case, so that only one file differs from the good folder and the
    // message can come from no earlier fault.
    std::map<std::string, std::string> files = GoodFolder();
    if (fault.bytes.empty())
      files.erase(fault.file);
    else
      files[fault.file] = fault.bytes;
    Write("planted", files);
    const exportfixture::Perform3DCheck check = exportfixture::RunPerform3DChecker("planted");
    // Both are needed: the status shows that the folder was refused, the text that it was refused
    // for the planted fault.
    EXPECT_EQ(check.status, 1) << check.output;
    EXPECT_NE(check.output.find(fault.found), std::string::npos) << check.output;
  }
}

}  // namespace
