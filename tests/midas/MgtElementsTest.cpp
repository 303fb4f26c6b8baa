// The *ELEMENT section's other writers: wall beams, rigid beams, wall elements and wall plates,
// floor plates, from a hand-built model.
#include "MgtSectionText.h"
#include "export/midas/MgtSections.h"

#include <gtest/gtest.h>

namespace {

using kvq::midas::MidasExportJob;
using kvq::midas::MidasLine;
using kvq::midas::MidasModel;
using kvq::midas::MidasPlate;
using kvq::midas::MidasPlateKind;
using kvq::midas::MidasWall;
using kvq::midas::MidasWallKind;

std::string Elements(MidasExportJob& job) {
  return kvqtest::MgtSectionText(job, {&kvq::midas::WriteMgtLineElements, &kvq::midas::WriteMgtRigidBeams,
                                       &kvq::midas::WriteMgtWallElements, &kvq::midas::WriteMgtPlateElements});
}

MidasWall Wall(int number, MidasWallKind kind, int thickness, std::vector<int> nodes, int material = 1) {
  MidasWall wall;
  wall.number = number;
  wall.wallId = number + 6;
  wall.kind = kind;
  wall.thickness = thickness;
  wall.nodes = std::move(nodes);
  wall.materialKey = material;
  return wall;
}

MidasPlate Plate(int number, MidasPlateKind kind, int thickness, std::vector<int> nodes) {
  MidasPlate plate;
  plate.number = number;
  plate.kind = kind;
  plate.thickness = thickness;
  plate.nodes = std::move(nodes);
  plate.materialKey = 1;
  return plate;
}

// Analysis nodes 1 to 4 and the added node -1 (MIDAS 5); frame material 1, its reduced concrete
// at 0.6, a slab and a special material; the thicknesses the elements name.
MidasModel ElementModel() {
  MidasModel model;
  for (int n = 1; n <= 4; ++n) model.nodes[n].number = n;
  model.addedNodes[-1].number = 5;
  model.frameMaterials[1].number = 1;
  model.wallMaterials[{1, 0.6f}].number = 2;
  model.slabMaterials[1].number = 3;
  model.specialMaterials[1].number = 4;
  model.thicknesses[L"W200"] = {1, 200};
  model.thicknesses[L"W0"] = {2, 0};
  model.thicknesses[L"P120T6"] = {3, 120};
  model.thicknesses[L"P100T3"] = {4, 100};
  model.walls[1] = Wall(1, MidasWallKind::kWall, 200, {1, 2, 3, 4});
  MidasWall plate = Wall(2, MidasWallKind::kPlate, 200, {1, 2, -1});
  plate.materialVariant = 1;
  plate.stiffnessFactor = 0.6f;
  model.walls[2] = plate;
  model.walls[3] = Wall(3, MidasWallKind::kWall, 0, {1, 2, 3, 4});       // no *THICKNESS line to name
  model.walls[4] = Wall(4, MidasWallKind::kWall, 200, {1, 2, 3, 4}, 9);  // no such material
  model.plates.push_back(Plate(10, MidasPlateKind::kQuad, 120, {1, 2, 3, 4}));
  model.plates.push_back(Plate(11, MidasPlateKind::kTriangle, 100, {1, 2, 3}));
  model.plates.push_back(Plate(12, MidasPlateKind::kSpecialQuad, 120, {4, 3, 2, 1}));
  model.plates.push_back(Plate(13, MidasPlateKind::kQuad, 0, {1, 2, 3, 4}));
  model.rigidBarMaterial = 6;
  model.rigidBarSection = 9;
  MidasLine rigid;
  rigid.number = 20;
  rigid.nodeI = 1;
  rigid.nodeJ = 2;
  model.rigidBeams.push_back(rigid);
  MidasLine wallBeam;
  wallBeam.number = 30;
  wallBeam.materialKey = 1;
  wallBeam.sectionKey = 8;  // a wall beam holds its section's number
  wallBeam.nodeI = 3;
  wallBeam.nodeJ = -1;
  model.wallBeams[30] = wallBeam;
  return model;
}

const std::string kPlatesAndRigidBeam =
    "      20, BEAM, 6, 9, 1, 2, 0\r\n"
    "      1, WALL ,1, 1, 1, 2, 3, 4,  2, 7\r\n"
    "      2, PLATE ,2, 1, 1, 2, 5, 0, 4\r\n";
const std::string kFloorPlates =
    "      10, PLATE ,3, 3, 1, 2, 3, 4, 3 \r\n"
    "      11, PLATE ,3, 4, 1, 2, 3, 0, 3 \r\n"
    "      12, PLATE ,4, 3, 4, 3, 2, 1, 3 \r\n";

TEST(MgtElements, WallsPlatesAndRigidBeamsFollowTheKeywordWithoutLineElements) {
  MidasModel model = ElementModel();
  MidasExportJob job;
  job.model = &model;
  // Plate mode: no wall beams. A zero-thickness wall and a plate of thickness 0 write nothing; the
  // wall on a material the model lacks is left out and told once.
  EXPECT_EQ(Elements(job), "\r\n*ELEMENT    ; Elements\r\n" + kPlatesAndRigidBeam + kFloorPlates);
  EXPECT_EQ(job.missing.size(), 1u);
}

TEST(MgtElements, WallBeamsInWallElementModeAndEveryWallInGroup1PastTheWallIdLimit) {
  MidasModel model = ElementModel();
  model.options.wallsAsWallElements = 1;
  model.wallGroupOverflow = true;
  MidasExportJob job;
  job.model = &model;
  EXPECT_EQ(Elements(job), "\r\n*ELEMENT    ; Elements\r\n"
                           "      30, BEAM, 1, 8, 3, 5, 0\r\n"
                           "      20, BEAM, 6, 9, 1, 2, 0\r\n"
                           "      1, WALL ,1, 1, 1, 2, 3, 4,  2, 1\r\n"
                           "      2, PLATE ,2, 1, 1, 2, 5, 0, 4\r\n" +
                               kFloorPlates);
}

// A node key the model lacks leaves out every element that names it and is told once per table; an
// added node's key counts only where added nodes may stand (a wall beam), not on a line element or
// a rigid beam.
TEST(MgtElements, ElementsOnNodesTheModelLacksAreLeftOutAndToldOnce) {
  MidasModel model = ElementModel();
  model.options.wallsAsWallElements = 1;
  model.walls.clear();
  model.plates.clear();
  model.sections[7].number = 3;
  const auto line = [&model](int number, int nodeI, int nodeJ) {
    MidasLine element;
    element.number = number;
    element.materialKey = 1;
    element.sectionKey = 7;
    element.nodeI = nodeI;
    element.nodeJ = nodeJ;
    model.lineElements[number] = element;
  };
  line(40, 1, 2);
  line(41, 2, 99);  // no node 99
  line(42, 99, 3);
  line(43, -1, 4);  // an added node on a line element: looked up among analysis nodes, not there
  line(44, 3, 4);
  MidasLine rigid = model.rigidBeams.front();
  rigid.number = 21;
  rigid.nodeJ = -1;
  model.rigidBeams.push_back(rigid);
  MidasLine wallBeam = model.wallBeams.at(30);
  wallBeam.number = 31;
  wallBeam.nodeJ = -7;  // no added node -7
  model.wallBeams[31] = wallBeam;
  MidasExportJob job;
  job.model = &model;
  EXPECT_EQ(Elements(job), "\r\n*ELEMENT    ; Elements\r\n"
                           "      40, BEAM, 1, 3, 1, 2, 0\r\n"
                           "      44, BEAM, 1, 3, 3, 4, 0\r\n"
                           "      30, BEAM, 1, 8, 3, 5, 0\r\n"
                           "      20, BEAM, 6, 9, 1, 2, 0\r\n");
  // nodes 99 and -1, added node -7.
  EXPECT_EQ(job.missing.size(), 3u);
}

}  // namespace
