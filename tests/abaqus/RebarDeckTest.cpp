// The reinforcement of the frame-wall-slab fixture in a whole elasto-plastic export: bar *REBAR from
// the design library and an edge member of two legs on the wall, as box beams or as trusses. The
// deck checker (tools/check_abaqus.py) finds every rebar material and set defined, meshio reads the
// B31 and T3D2 rebar elements, the trusses carry exactly the edge member's area, and an N-mm deck
// stays in mm.
#include "AbaqusJobFixture.h"
#include "CommandRun.h"
#include "DeckChecker.h"
#include "FrameWallSlabModel.h"
#include "Python.h"
#include "RebarLibraryFixture.h"
#include "SvgCheck.h"
#include "building/Parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using abaqustest::CheckDeck;

constexpr int kImplicitElastoPlastic = 2;

kvqhost::EdgeLeg WallLeg() {
  kvqhost::EdgeLeg leg;
  leg.thickness = 200;  // J = (100 − 20) mm
  leg.start = {0, 0};
  leg.end = {0, 6000};
  leg.side = L"Both";
  leg.nodeCount = 2;
  return leg;
}

class AbaqusRebarDeck : public abaqustest::AbaqusJobTest {
 protected:
  void SetUp() override {
    AbaqusJobTest::SetUp();
    rebartest::InstallLibrary();
  }
  // Writes the deck with the deck unit factor (0.001: kN, m, t; 1: N, mm, kg); the edge member's
  // bars as trusses or as box beams. Columns 1–4 have four 500 mm² bars, beams 5–9 two 300 mm² bars
  // at each end and below; the wall's edge member (its area in mm², two legs of the lengths given)
  // runs with two positions over the wall's node rows 1, 9, 4 and 5, 10, 8.
  fs::path WriteDeck(double unit, bool trusses, float edgeArea, std::vector<float> legLengths) {
    kvqSetPvel(308, 3);
    kvqSetPvel(801, 25.0f);
    const CString project = model.m_strProjectFolder;
    model = kvqtest::FrameWallSlabModel(0);
    model.m_strProjectFolder = project;
    model.m_dLengthUnit = model.m_dForceUnit = model.m_dMassUnit = unit;
    model.m_nAnalysisKind = kImplicitElastoPlastic;
    kvqtest::AddSlabPlateMaterial(model);
    model.m_nHiddenColumnRebar = trusses ? 1 : 0;
    rebartest::Library& library = rebartest::Tables();
    for (auto& [section, bars] : model.m_mapSectionBars) {
      for (const int number : bars) {
        kvq::abaqus::DmBarElem& bar = model.m_mapBarElem.at(number);
        const bool column = section == L"KZ";
        bar.elementKind = column ? 1 : 0;
        bar.memberNumber = bar.number;
        const int index = bar.number - 1;
        if (column) {
          library.bars[{3, 1, index, 0}] = {3, {500, 500, 500, 500}, {-200, 200, 200, -200}, {-200, -200, 200, 200}};
        } else {
          for (const int position : {1, 2}) library.bars[{1, 1, index, position}] = {3, {300, 300}, {-100, 100}, {250, 250}};
          library.bars[{2, 1, index, 0}] = {4, {300, 300}, {-100, 100}, {-250, -250}};
        }
      }
    }
    library.edgeCounts = {1};
    rebartest::EdgeMember& member = library.edgeMembers[0][0];
    member.grade = 3;
    member.totalArea = edgeArea;
    member.legLengths = std::move(legLengths);
    member.legWalls = {1000001, 1000001};
    member.legs = {WallLeg(), WallLeg()};
    model.m_mapWallNodeRows[1000001] = {{1, 9, 4}, {5, 10, 8}};
    driver.m_nRunMode = 1;
    EXPECT_TRUE(driver.WriteInfoToAbaqus(0));
    return JobFolder("Implicit Elastoplasticity");
  }
};

// meshio on the deck's nodes and the beam and truss elements of the files: the number of cells
// of each rebar element set ("EMRebar…" beams, "WCEMRBar…" trusses), "name=count" sorted.
std::string MeshioRebarSets(const std::vector<fs::path>& files) {
  const std::string script =
      "import meshio,re,sys\n"
      "text=''.join(open(f,encoding='gbk').read() for f in sys.argv[1:])\n"
      "keep=[];skip=True\n"
      "for line in text.splitlines():\n"
      "  if line.startswith('*') and not line.startswith('**'):\n"
      "    u=line.upper().replace(' ','')\n"
      "    skip=not (u.startswith('*NODE') or re.match(r'\\*ELEMENT,TYPE=(B31|T3D2)',u))\n"
      "  if not skip: keep.append(line)\n"
      "open('one.inp','w').write('\\n'.join(keep)+'\\n')\n"
      "m=meshio.read('one.inp',file_format='abaqus')\n"
      "print(' '.join('%s=%d'%(k,sum(len(b) for b in v)) for k,v in sorted(m.cell_sets.items()) "
      "if k.upper().startswith(('EMREBAR','WCEMRBAR'))))\n";
  kvqtest::WriteBytes("rebar_sets.py", script);
  std::string command = kvqtest::Python3() + " rebar_sets.py";
  for (const fs::path& file : files) command += " '" + file.string() + "'";
  const kvqtest::CommandRun read = kvqtest::RunCommandLine(command + " 2>&1");
  EXPECT_EQ(read.status, 0) << read.output;
  return read.output;
}

bool HaveMeshio() {
  return kvqtest::Python3HasModule("meshio");
}
constexpr const char* kNoMeshio = "meshio is needed: apt-get install python3-meshio (scripts/install-deps.sh)";

// The steel area of the edge-member boxes of the reinforcement file: each thin-walled section's
// perimeter (its four segments) times its wall.
double BoxSteelArea(const std::string& rebar) {
  double area = 0;
  const std::regex box("ELSET=EMRebar[^\r]*SECTION=ARBITRARY\r\n4,([^,]+),([^,]+),([^,]+),([^,]+),([^\r]+)\r\n"
                       "([^,]+),([^,]+),[^\r]*\r\n([^,]+),([^,]+),[^\r]*\r\n([^,]+),([^,]+),");
  for (std::sregex_iterator it(rebar.begin(), rebar.end(), box), end; it != end; ++it) {
    const auto value = [&](int k) { return std::stod((*it)[k]); };
    const double x[5] = {value(1), value(3), value(6), value(8), value(10)};
    const double y[5] = {value(2), value(4), value(7), value(9), value(11)};
    double perimeter = 0;
    for (int k = 0; k < 4; ++k) perimeter += std::hypot(x[k + 1] - x[k], y[k + 1] - y[k]);
    area += perimeter * value(5);
  }
  return area;
}

// The truss area of each solid section of the sections file, by its element set.
std::map<std::string, double> SolidSectionAreas(const std::string& sections) {
  std::map<std::string, double> areas;
  const std::regex card("\\*SOLID SECTION, ELSET=([^,]+),MATERIAL=[^\r]*\r\n([^\r]*)\r\n");
  for (std::sregex_iterator it(sections.begin(), sections.end(), card), end; it != end; ++it)
    areas[(*it)[1]] = std::stod((*it)[2]);
  return areas;
}

// The number of T3D2 elements of each element set of the elements file.
std::map<std::string, int> TrussCounts(const std::string& elements) {
  std::map<std::string, int> counts;
  std::istringstream in(elements);
  std::string line, set;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind('*', 0) == 0) {
      const std::string head = "*ELEMENT,TYPE=T3D2,ELSET=";
      set = line.rfind(head, 0) == 0 ? line.substr(head.size()) : "";
    } else if (!set.empty() && !line.empty()) {
      ++counts[set];
    }
  }
  return counts;
}

TEST_F(AbaqusRebarDeck, BoxBeamsAndBarRebarPassTheCheckerAndMeshioReadsTheBeams) {
  ASSERT_TRUE(HaveMeshio()) << kNoMeshio;
  for (const double unit : {0.001, 1.0}) {
    SCOPED_TRACE(unit);
    // Legs of 6 m, the span of their two positions: each leg's 1580 mm² over two boxes 160 mm wide
    // and 3000 mm long (perimeters 6320 mm), wall 1580 / 12640 = 0.125 mm.
    const fs::path folder = WriteDeck(unit, false, 3160, {6000, 6000});
    const std::string rebar = kvqtest::ReadBytes(folder / "demo_Rebar.inp");
    EXPECT_NE(rebar.find("*REBAR,ELEMENT=BEAM,MATERIAL = HRB400,NAME=REBAR1+0"), std::string::npos) << rebar;
    EXPECT_NE(rebar.find("*REBAR,ELEMENT=BEAM,MATERIAL=HRB500,NAME=REBAR5+d0"), std::string::npos) << rebar;
    const kvqtest::CommandRun check = CheckDeck(folder / "demo.inp");
    EXPECT_EQ(check.status, 0) << check.output;
    if (unit == 1.0) {
      // N-mm: a bar 500 mm² at (−200, −200) mm, and the box 160 mm wide (J = 80 mm) over the
      // wall's 3000 mm between node rows 1, 9, 4.
      EXPECT_NE(rebar.find("C1,500.0000000,-200.000,-200.000\r\n"), std::string::npos) << rebar;
      EXPECT_NE(rebar.find("4,-80.000000,"), std::string::npos) << rebar;
      EXPECT_NE(rebar.find("80.000000,3000.000000,0.125000\r\n"), std::string::npos) << rebar;
    }
    // The boxes hold the edge member's 3160 mm² (3.16e-3 m²).
    EXPECT_NEAR(BoxSteelArea(rebar) / (unit * unit) * 1e-6, 3160e-6, 1e-9) << rebar;
    EXPECT_EQ(MeshioRebarSets({folder / "demo_Nodes.inp", folder / "demo_Elements.inp", folder / "demo_Rebar.inp"}),
                "EMRebar1000001-1=1 EMRebar1000001-2=1 EMRebar1000001-3=1 EMRebar1000001-4=1\n");
    fs::remove_all(folder);
  }
}

TEST_F(AbaqusRebarDeck, TrussesCarryTheEdgeMembersAreaInAMillimetreDeck) {
  ASSERT_TRUE(HaveMeshio()) << kNoMeshio;
  const fs::path folder = WriteDeck(1.0, true, 1200, {300, 100});
  const kvqtest::CommandRun check = CheckDeck(folder / "demo.inp");
  EXPECT_EQ(check.status, 0) << check.output;
  // The legs share 1200 mm² as 300 : 100, 900 and 300 mm², each over two trusses of equal boxes.
  const std::map<std::string, int> counts = TrussCounts(kvqtest::ReadBytes(folder / "demo_Elements.inp"));
  const std::map<std::string, double> areas = SolidSectionAreas(kvqtest::ReadBytes(folder / "demo_Sections.inp"));
  EXPECT_EQ(counts, (std::map<std::string, int>{{"WCEMRBar-0_000150", 2}, {"WCEMRBar-0_000450", 2}}));
  double total = 0;
  for (const auto& [set, count] : counts) total += count * areas.at(set);
  EXPECT_NEAR(areas.at("WCEMRBar-0_000450") * 2, 900, 1e-3);
  EXPECT_NEAR(areas.at("WCEMRBar-0_000150") * 2, 300, 1e-3);
  EXPECT_NEAR(total, 1200, 1e-3);
  EXPECT_EQ(MeshioRebarSets({folder / "demo_Nodes.inp", folder / "demo_Elements.inp"}),
              "WCEMRBar-0_000150=2 WCEMRBar-0_000450=2\n");
}

}  // namespace
