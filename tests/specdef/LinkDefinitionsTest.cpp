// The link definitions dialog over a project and a product database built from checked-in SQL: the
// names new definitions get, the catalogue rows and what taking one puts into the editor, saving,
// cancelling and deleting, and a product database that cannot be read.
#include "SpecViewFixture.h"
#include "TempFolder.h"
#include "core/HostScript.h"
#include "host/CommandFunc.h"
#include "specdef/NLPropDefStore.h"
#include "specdef/dialogs/LinkDefinitionsDialog.h"
#include "specdef/dialogs/ProductCatalogue.h"
#include "resources/StringTable.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace SpecialDefine;

namespace {

class LinkDefinitions : public SpecViewTest {
 protected:
  void SetUp() override {
    Open(specdeftest::PlanBuilder().document);
    kvqhost::SetAppDataFolder(appData.path().wstring());
  }
  void TearDown() override {
    DiscardNLPropDefStore();
    kvqhost::SetAppDataFolder(L"./");
    SpecViewTest::TearDown();
  }
  // PXDB.db in the application-data folder, built from the checked-in SQL.
  void MakeProductDatabase() {
    std::ifstream in(std::string(KVQ_FIXTURES_DIR) + "/products/PXDB.sql");
    std::stringstream sql;
    sql << in.rdbuf();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((appData / "PXDB.db").string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
  }
  static void SaveDefinitions(const std::vector<std::wstring>& names) {
    for (const std::wstring& name : names) GetNLPropDefStore()->Add(name, {});
    GetNLPropDefStore()->Save();
    DiscardNLPropDefStore();
  }
  static void ChooseType(CDlgNLProp& editor, int index) {
    editor.Control(CDlgNLProp::kTypeCombo).selection = index;
    editor.NotifyControl(CDlgNLProp::kTypeCombo, ControlEvent::kSelect);
  }
  static std::vector<std::wstring> Items(const CDlgNLPropDef& dialog) {
    return dialog.FindControl(CDlgNLPropDef::kList)->items;
  }
  static SNLProp Stored(std::int32_t id) {
    kvq::specdef::LinkBlock block;
    EXPECT_EQ(GetNLPropDefStore()->GetProp(id, block), 1);
    return SNLProp::FromWords(block.values);
  }
  kvqtest::TempFolder appData;
};

TEST_F(LinkDefinitions, AddTakesTheFirstFreeNumberOfThePattern) {
  SaveDefinitions({L"连接属性1", L"连接属性3"});
  CDlgNLPropDef dialog;
  dialog.Create(CDlgNLPropDef::kTemplateId);
  dialog.PressButton(CDlgNLPropDef::kAdd);
  EXPECT_EQ(Items(dialog), (std::vector<std::wstring>{L"连接属性1", L"连接属性3", L"连接属性2"}));
  EXPECT_EQ(dialog.FindControl(CDlgNLPropDef::kList)->selection, 2);
  std::wstring name;
  GetNLPropDefStore()->GetName(name, 3);
  EXPECT_EQ(name, L"连接属性2");
  dialog.PressButton(CDlgNLPropDef::kAdd);
  EXPECT_EQ(Items(dialog).back(), L"连接属性4");
}

TEST_F(LinkDefinitions, ABraceProductFillsTheEditorWithItsComputedStiffness) {
  MakeProductDatabase();
  CDlgNLPropDef dialog;
  dialog.Create(CDlgNLPropDef::kTemplateId);
  ASSERT_TRUE(dialog.databaseOpen());
  dialog.PressButton(CDlgNLPropDef::kAdd);
  ChooseType(dialog.editor(), 1);  // buckling-restrained brace
  CGridCtrl& grid = dialog.grid();
  ASSERT_EQ(grid.GetRowCount(), 2);
  ASSERT_EQ(grid.GetColumnCount(), 11);
  EXPECT_EQ(grid.GetItemText(0, 0), L"BRB型号");
  EXPECT_EQ(grid.GetItemText(1, 0), L"BRB300");
  // 1.2 · Fd / Sd · 1000 = 1.2 · 300 / 2 · 1000 = 180000 kN/m, in Ke and in the stiffness column.
  EXPECT_EQ(grid.GetItemText(1, 1), L"180000");
  dialog.TakeProduct(1);
  SNLProp block;
  ASSERT_TRUE(dialog.editor().ReadStoredBlock(block));
  SNLProp expected;
  expected.linkType = 8;
  expected.dofActive[0] = expected.dofNonlinear[0] = 1;
  expected.ke[0] = expected.k[0] = 180000.0f;
  expected.p2[0] = 300.0f;
  expected.p3[0] = 0.02f;
  expected.p4[0] = 20.0f;
  EXPECT_EQ(block, expected);

  // A Wen element: Fd / Sd · 1000 into U2 and U3, no flags; two products, two rows.
  ChooseType(dialog.editor(), 3);
  ASSERT_EQ(grid.GetRowCount(), 3);
  dialog.TakeProduct(2);  // W400: 400 / 5 · 1000 = 80000
  ASSERT_TRUE(dialog.editor().ReadStoredBlock(block));
  EXPECT_EQ(block.ke[1], 80000.0f);
  EXPECT_EQ(block.ke[2], 80000.0f);
  EXPECT_EQ(block.k[2], 80000.0f);
  EXPECT_EQ(block.p2[1], 400.0f);
  EXPECT_EQ(block.ke[0], 0.0f);
  EXPECT_EQ(block.dofActive, (std::array<std::int32_t, 6>{}));

  // Linear and gap have no catalogue: the grid empties.
  ChooseType(dialog.editor(), 5);
  EXPECT_EQ(grid.GetRowCount(), 0);
}

// Every catalogue's column headers come from the string table, in both languages, with their
// parentheses balanced.
TEST(ProductCatalogueHeaders, EveryHeaderHasBothTextsWithBalancedParentheses) {
  for (int typeCode : {2, 3, 6, 8}) {
    const kvq::specdef::ProductCatalogue* catalogue = kvq::specdef::CatalogueOf(typeCode);
    ASSERT_NE(catalogue, nullptr) << typeCode;
    for (const kvq::specdef::CatalogueColumn& column : catalogue->columns) {
      std::vector<std::wstring> texts;
      for (unsigned short language : {kvq::res::kLanguageChinese, kvq::res::kLanguageEnglish}) {
        kvq::res::SetUiLanguage(language);
        const wchar_t* text = kvq::res::FindString(column.header);
        ASSERT_NE(text, nullptr) << typeCode << " " << column.header;
        texts.emplace_back(text);
      }
      kvq::res::SetUiLanguage(kvq::res::kLanguageChinese);
      EXPECT_NE(texts[0], texts[1]) << column.header;
      for (const std::wstring& text : texts)
        EXPECT_EQ(std::count(text.begin(), text.end(), L'('), std::count(text.begin(), text.end(), L')'))
            << column.header;
    }
  }
}

TEST_F(LinkDefinitions, ABearingTakenWithModelNamesRenamesTheDefinition) {
  MakeProductDatabase();
  CDlgNLPropDef dialog;
  dialog.Create(CDlgNLPropDef::kTemplateId);
  dialog.PressButton(CDlgNLPropDef::kAdd);
  ChooseType(dialog.editor(), 4);
  dialog.CheckDlgButton(CDlgNLPropDef::kModelNames, 1);
  dialog.TakeProduct(1);
  EXPECT_EQ(Items(dialog), (std::vector<std::wstring>{L"LRB600"}));
  SNLProp block;
  ASSERT_TRUE(dialog.editor().ReadStoredBlock(block));
  EXPECT_EQ(block.linkType, 3);
  EXPECT_EQ(block.ke[0], 2000000.0f);  // Kv0, also the compression stiffness
  EXPECT_EQ(block.k[0], 2000000.0f);
  EXPECT_EQ(block.p2[0], 200000.0f);  // Kvt
  EXPECT_EQ(block.p3[0], 0.25f);      // A · 0.001 = 250 · 0.001
  EXPECT_EQ(block.k[1], 12000.0f);    // Kh0
  EXPECT_EQ(block.ke[1], 1500.0f);    // Keq100
  EXPECT_EQ(block.p3[2], 0.075f);     // Kyr
  EXPECT_EQ(block.dofActive, (std::array<std::int32_t, 6>{1, 1, 1, 0, 0, 0}));
  dialog.PressButton(IDOK);
  std::wstring name;
  GetNLPropDefStore()->GetName(name, 1);
  EXPECT_EQ(name, L"LRB600");
}

TEST_F(LinkDefinitions, ANameOverTheStoredLengthIsRefused) {
  SaveDefinitions({L"连接属性1"});
  CDlgNLPropDef dialog;
  dialog.Create(CDlgNLPropDef::kTemplateId);
  kvqhost::ClearMessageBoxes();
  EXPECT_FALSE(dialog.RenameItem(0, std::wstring(1024, L'a')));
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(Items(dialog), (std::vector<std::wstring>{L"连接属性1"}));
  EXPECT_TRUE(dialog.RenameItem(0, std::wstring(1023, L'a')));
  EXPECT_EQ(Items(dialog)[0].size(), 1023u);
}

TEST_F(LinkDefinitions, OkSavesTheSectionAndALinkThatNamesTheDefinitionReadsIt) {
  CDlgNLPropDef dialog;
  dialog.Create(CDlgNLPropDef::kTemplateId);
  dialog.PressButton(CDlgNLPropDef::kAdd);
  ChooseType(dialog.editor(), 2);
  dialog.editor().CheckDlgButton(CDlgNLProp::DofBox(0), 1);
  dialog.editor().SetDlgItemText(CDlgNLProp::KeEdit(0), L"750");
  dialog.PressButton(IDOK);
  EXPECT_EQ(dialog.endCode(), IDOK);

  const SNLProp saved = Stored(1);  // read again from the section
  EXPECT_EQ(saved.linkType, 2);
  EXPECT_EQ(saved.ke[0], 750.0f);
  EXPECT_EQ(saved.definitionId, 1);

  SNLProp reference;
  reference.definitionId = 1;
  reference.dofActive[0] = 1;
  const int brace = 5001;
  PutSNLProp(brace, reference);
  SNLProp read;
  GetSNLProp(brace, read);
  EXPECT_EQ(read.ke[0], 750.0f);
  EXPECT_EQ(read.linkType, 2);
}

TEST_F(LinkDefinitions, CancelKeepsWhatApplySavedAndLosesTheRest) {
  CDlgNLPropDef dialog;
  dialog.Create(CDlgNLPropDef::kTemplateId);
  dialog.PressButton(CDlgNLPropDef::kAdd);
  dialog.editor().SetDlgItemText(CDlgNLProp::KeEdit(0), L"100");
  dialog.PressButton(CDlgNLPropDef::kApply);
  dialog.editor().SetDlgItemText(CDlgNLProp::KeEdit(0), L"200");
  dialog.PressButton(IDCANCEL);
  EXPECT_EQ(Stored(1).ke[0], 100.0f);
}

TEST_F(LinkDefinitions, DeleteRemovesTheSelectedDefinitionAndNothingWithoutSelection) {
  SaveDefinitions({L"A", L"B", L"C"});
  CDlgNLPropDef dialog;
  dialog.Create(CDlgNLPropDef::kTemplateId);
  dialog.PressButton(CDlgNLPropDef::kDelete);  // nothing selected
  EXPECT_EQ(Items(dialog).size(), 3u);
  dialog.Control(CDlgNLPropDef::kList).selection = 1;
  dialog.NotifyControl(CDlgNLPropDef::kList, ControlEvent::kSelect);
  dialog.PressButton(CDlgNLPropDef::kDelete);
  EXPECT_EQ(Items(dialog), (std::vector<std::wstring>{L"A", L"C"}));
  EXPECT_EQ(dialog.FindControl(CDlgNLPropDef::kList)->selection, 1);  // "C" moved into the place
  EXPECT_EQ(GetNLPropDefStore()->defs.count(2), 0u);
  dialog.PressButton(CDlgNLPropDef::kDelete);
  dialog.PressButton(CDlgNLPropDef::kDelete);  // "A" alone is left, unselected
  EXPECT_EQ(Items(dialog), (std::vector<std::wstring>{L"A"}));
  // Delete and Apply close once the list is empty.
  dialog.Control(CDlgNLPropDef::kList).selection = 0;
  dialog.NotifyControl(CDlgNLPropDef::kList, ControlEvent::kSelect);
  dialog.PressButton(CDlgNLPropDef::kDelete);
  EXPECT_TRUE(Items(dialog).empty());
  EXPECT_FALSE(dialog.FindControl(CDlgNLPropDef::kDelete)->enabled);
  EXPECT_FALSE(dialog.FindControl(CDlgNLPropDef::kApply)->enabled);
}

TEST_F(LinkDefinitions, AProductDatabaseThatCannotBeReadIsSaidOnceAndTheGridStaysEmpty) {
  kvqtest::WriteBytes(appData / "PXDB.db", "this is no database, only text of some length");
  kvqhost::ClearMessageBoxes();
  CDlgNLPropDef dialog;
  dialog.Create(CDlgNLPropDef::kTemplateId);
  EXPECT_FALSE(dialog.databaseOpen());
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 1u);
  dialog.PressButton(CDlgNLPropDef::kAdd);
  ChooseType(dialog.editor(), 1);
  EXPECT_EQ(dialog.grid().GetRowCount(), 0);
  dialog.TakeProduct(1);
  EXPECT_FALSE(dialog.ended());
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 1u);
}

TEST_F(LinkDefinitions, TheCommandMakesTheLinkLabelsTheKindRedrawOnlyAfterOk) {
  int calls = 0;
  SpecKindRedraw = [&calls] { ++calls; };
  Answer(L"dialog 1051 cancel\n");
  OnCmdSPECBRACE_DEFDAMPER();
  int before = calls;
  SpecKindRedraw();
  EXPECT_EQ(calls, before + 1) << "cancelled: the kind redraw stays";
  Answer(L"dialog 1051 ok\n");
  OnCmdSPECBRACE_DEFDAMPER();
  before = calls;
  SpecKindRedraw();
  EXPECT_EQ(calls, before) << "OK: the link labels are the kind redraw";
  SpecKindRedraw = nullptr;
}

}  // namespace
