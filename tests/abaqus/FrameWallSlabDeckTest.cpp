// A whole linear deck of a frame with a wall and a roof slab, written by the export driver in
// both beam-load modes: the part files against golden files, the deck checker
// (tools/check_abaqus.py) on every deck, and meshio's reading of its nodes and elements.
#include "AbaqusJobFixture.h"
#include "CommandRun.h"
#include "DeckChecker.h"
#include "FrameWallSlabModel.h"
#include "Python.h"
#include "SvgCheck.h"
#include "building/Parameters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using abaqustest::CheckDeck;

const fs::path kDeckGoldenFolder = fs::path(KVQ_FIXTURES_DIR) / "abaqus" / "deck";
const char* const kPartFiles[] = {"demo_Nodes.inp",
                                  "demo_Elements.inp",
                                  "demo_Sections.inp",
                                  "demo_Material.inp",
                                  "demo_Boundary+Constraint.inp",
                                  "demo_Loads+OutPut.inp",
                                  "demo_postprocess.inp"};

class AbaqusFrameWallSlabDeck : public abaqustest::AbaqusJobTest {
 protected:
  // Writes the linear deck of the fixture in the mode and answers its folder.
  fs::path WriteDeck(int beamLoadMode) {
    kvqSetPvel(308, 3);      // modes
    kvqSetPvel(801, 25.0f);  // concrete unit weight, kN/m³
    const CString folder = model.m_strProjectFolder;
    model = kvqtest::FrameWallSlabModel(beamLoadMode);
    model.m_strProjectFolder = folder;
    driver.m_nRunMode = 1;
    EXPECT_TRUE(driver.WriteInfoToAbaqus(0));
    return JobFolder("Linear Elastic");
  }
};

void ExpectGoldenFile(const fs::path& file, const fs::path& golden) {
  const std::string got = kvqtest::ReadBytes(file);
  // KVQ_UPDATE_GOLDEN=1 rewrites the golden file from this run (check the difference by hand).
  if (std::getenv("KVQ_UPDATE_GOLDEN")) {
    fs::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << got;
  }
  EXPECT_EQ(got, kvqtest::ReadBytes(golden)) << golden;
}

TEST_F(AbaqusFrameWallSlabDeck, BothModesWriteTheGoldenPartFilesAndPassTheDeckChecker) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    const fs::path folder = WriteDeck(mode);
    for (const char* name : kPartFiles)
      ExpectGoldenFile(folder / name, kDeckGoldenFolder / ("mode" + std::to_string(mode)) / name);
    const kvqtest::CommandRun check = CheckDeck(folder / "demo.inp");
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output, "files 8, nodes 10, elements 18, steps 2\n");
    fs::remove_all(folder);
  }
}

TEST_F(AbaqusFrameWallSlabDeck, TheCheckerFindsWhatADeckLacks) {
  const fs::path folder = WriteDeck(0);
  std::string sections = kvqtest::ReadBytes(folder / "demo_Sections.inp");
  sections.replace(sections.find("MATERIAL=C30"), 12, "MATERIAL=C40");
  sections.erase(sections.find("*Shell section"));
  // A connector from a node to itself, and bar rebar of a set and a material nobody defines.
  sections += "*ELEMENT, TYPE=CONN3D2, ELSET=Self\r\n99,5,5\r\n"
              "*REBAR,ELEMENT=BEAM,MATERIAL=HRB9,NAME=R1\r\nB77,0.0003,0.1,0.2\r\n";
  kvqtest::WriteBytes(folder / "demo_Sections.inp", sections);
  fs::rename(folder / "demo_postprocess.inp", folder / "demo_PostProcess.inp");
  const kvqtest::CommandRun check = CheckDeck(folder / "demo.inp");
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.output.find("demo_postprocess.inp: included file not found"), std::string::npos) << check.output;
  EXPECT_NE(check.output.find("material C40 is not defined"), std::string::npos) << check.output;
  EXPECT_NE(check.output.find("element 1000001 (S3R) is in 0 sections"), std::string::npos) << check.output;
  EXPECT_NE(check.output.find("element set BarElemOutputs is not defined"), std::string::npos) << check.output;
  EXPECT_NE(check.output.find("element 99 lists a node twice"), std::string::npos) << check.output;
  EXPECT_NE(check.output.find("rebar material HRB9 is not defined"), std::string::npos) << check.output;
  EXPECT_NE(check.output.find("rebar element set B77 is not defined"), std::string::npos) << check.output;
}

TEST_F(AbaqusFrameWallSlabDeck, MeshioReadsTheBarsShellsAndElementSets) {
  ASSERT_TRUE(kvqtest::Python3HasModule("meshio"))
      << "meshio is needed: apt-get install python3-meshio (scripts/install-deps.sh)";
  const fs::path folder = WriteDeck(0);
  // meshio reads one file with its nodes first and knows no mass, spring or connector elements.
  const std::string script =
      "import meshio,re,sys\n"
      "text=open(sys.argv[1],encoding='gbk').read()+open(sys.argv[2],encoding='gbk').read()\n"
      "keep=[];skip=False\n"
      "for line in text.splitlines():\n"
      "  if line.startswith('*') and not line.startswith('**'):\n"
      "    u=line.upper().replace(' ','')\n"
      "    skip=bool(re.match(r'\\*ELEMENT,TYPE=(MASS|SPRING1|CONN3D2)',u)) or "
      "bool(re.match(r'\\*(MASS|SPRING|CONNECTOR|ORIENTATION|SHELLSECTION|NSET)',u))\n"
      "  if not skip: keep.append(line)\n"
      "open('one.inp','w').write('\\n'.join(keep)+'\\n')\n"
      "m=meshio.read('one.inp',file_format='abaqus')\n"
      "print(len(m.points),' '.join('%s=%d'%(c.type,len(c.data)) for c in m.cells),' '.join(sorted(m.cell_sets)))\n";
  kvqtest::WriteBytes("read.py", script);
  const kvqtest::CommandRun read =
      kvqtest::RunCommandLine(kvqtest::Python3() + " read.py '" + (folder / "demo_Nodes.inp").string() + "' '" +
                              (folder / "demo_Elements.inp").string() + "' 2>&1");
  EXPECT_EQ(read.status, 0) << read.output;
  // Nine bars, the wall's four triangles (each under its own header, after the wall set's empty
  // quad block) and the slab's quad.
  EXPECT_EQ(read.output,
            "10 line=5 line=4 quad=0 triangle=1 triangle=1 triangle=1 triangle=1 quad=1 KL_300x600 "
            "KZ_500x500 SlabF1+C30+120 WC1000001+1+C30+200 WC1000001+C30+200\n");
}

}  // namespace
