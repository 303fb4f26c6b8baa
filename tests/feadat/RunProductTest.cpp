// The writers take a run's product made by hand, with no pipeline run: the product owns its store,
// the writer reads it and numbers into a numbering of its own, and the output stage the module
// installed writes the whole file from it.
#include "FeaTestSupport.h"

#include "model/AnalysisIds.h"

#include <filesystem>
#include <memory>

namespace {

using kvqtest::Crlf;

class RunProductTest : public kvqtest::FeaTest {
 protected:
  // A product of two nodes, one bar between them and a division node handed over beside them.
  std::shared_ptr<kvq::gen::RunResult> MakeProduct(kvq::gen::RunOptions runOptions = {}) {
    auto built = std::make_shared<CPDataSS>();
    built->floorCount = 1;
    for (auto [id, x] : {std::pair{1000001, 0.0f}, std::pair{1000002, 6000.0f}}) {
      CPJD& node = built->nodes[id];
      node.id = id;
      node.floor = 1;
      node.tower = 1;
      node.SetPosition({x, 0.0f, 3000.0f});
    }
    auto handed = std::make_shared<kvq::gen::RunHandoff>();
    handed->memberDivisionNodes[1000101] = {1000001, 1000002};
    handed->groupG1Nodes = {1000002};
    return std::make_shared<kvq::gen::RunResult>(built, runOptions, handed);
  }
};

TEST_F(RunProductTest, ASectionIsWrittenFromAProductWithItsOwnNumberingAndTheStoreUnchanged) {
  const auto product = MakeProduct();
  kvq::gen::FeaNumbering ownNumbering;
  CSSStdioFile file;
  ASSERT_TRUE(file.Open(L"nodes.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeText));
  {
    kvq::output::FeaWriter productWriter(*product, ownNumbering, &file);
    EXPECT_EQ(productWriter.data, &product->Store());
    EXPECT_EQ(productWriter.memberDivisionNodes.size(), 1u);
    productWriter.WriteFeaNodes();
  }
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(kvqtest::ReadBytes(project / "nodes.txt"),
            Crlf("\n*NODE\n"
                 "1000001\tC=0,0,3 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=1 TWR=1\n"
                 "1000002\tC=6,0,3 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=1 TWR=1 G=G1\n"));  // the handed-over group
  EXPECT_EQ(ownNumbering.NodeNumberMap, (std::map<int, int>{{1000001, 1000001}, {1000002, 1000002}}));
  EXPECT_TRUE(product->Numbering().NodeNumberMap.empty());
  EXPECT_EQ(product->Store().nodes.size(), 2u);
}

TEST_F(RunProductTest, TwoProductsLiveSideBySideAndEachWritesItsOwnFile) {
  const auto first = MakeProduct();
  kvq::gen::RunOptions variant;
  variant.elasticSlabs = true;
  const auto second = MakeProduct(variant);
  const kvq::gen::OutputStage& dataFile = kvq::gen::InstalledOutputStages().dataFile;
  ASSERT_TRUE(dataFile);

  const kvq::gen::FeaNumbering firstNumbers = dataFile(*first, {});
  const kvq::gen::FeaNumbering secondNumbers = dataFile(*second, {});
  // The plain run writes fea.dat, the elastic-slab variant fea_esb.dat; each starts with the brand
  // line and numbers its own nodes.
  for (const char* name : {"fea.dat", "fea_esb.dat"}) {
    ASSERT_TRUE(std::filesystem::exists(project / name)) << name;
    EXPECT_EQ(kvqtest::ReadBytes(project / name).rfind("\t\t\t//***KVQ Software***\\\\", 0), 0u) << name;
  }
  EXPECT_EQ(firstNumbers.NodeNumberMap.size(), 2u);
  EXPECT_EQ(secondNumbers.NodeNumberMap.size(), 2u);
  EXPECT_NE(&first->Store(), &second->Store());
}

TEST_F(RunProductTest, ALentProductReadsTheLendersStoreTablesAndOptionsAsTheyAre) {
  handoff.mergedNodes[5] = 7;
  const kvq::gen::RunResult lent = kvq::gen::RunResult::Lent(store, handoff, options);
  EXPECT_EQ(&lent.Store(), &store);
  EXPECT_EQ(&lent.Handoff(), &handoff);
  options.qt3d = true;
  EXPECT_TRUE(lent.Options().qt3d);
  EXPECT_EQ(lent.Handoff().mergedNodes.at(5), 7);
}

}  // namespace
