#include "specdef/dialogs/LinkDefinitionsDialog.h"

#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/LinkDialogStringIds.h"
#include "services/SectionStream.h"
#include "specdef/NLPropDefStore.h"
#include "specdef/dialogs/ProductCatalogue.h"

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <set>

using kvq::specdef::ComboIndexFromLinkType;
using kvq::specdef::LinkTypeFromComboIndex;
using SpecialDefine::SNLProp;

namespace {

// A definition's name is stored in the code page with at most this many bytes.
constexpr std::size_t kMaxNameBytes = 1023;
constexpr int kGridTop = 206;

std::map<std::int32_t, kvq::specdef::LinkDefinition>::iterator DefinitionAt(int item) {
  auto& defs = GetNLPropDefStore()->defs;
  if (item < 0 || static_cast<size_t>(item) >= defs.size()) return defs.end();
  return std::next(defs.begin(), item);
}

bool NameFits(const std::wstring& name) {
  // Converted whole (a character takes a few bytes at most), so that the length is the full one.
  if (kvq::services::SectionAnsiText(name, name.size() * 4 + 1).size() <= kMaxNameBytes) return true;
  AfxMessageBox(LoadResString(kStrLinkNameTooLong));
  return false;
}

// A catalogue value as the grid shows it: text as it is, a number by "%g", anything else empty.
std::wstring CellText(const kSqlQuery& rows, int field) {
  switch (rows.fieldType(field)) {
    case kSqlQuery::FieldType::kText: return rows.textValue(field);
    case kSqlQuery::FieldType::kReal: {
      CString text;
      text.Format(L"%g", rows.realValue(field));
      return text.GetString();
    }
    case kSqlQuery::FieldType::kInteger: return std::to_wstring(rows.intValue(field));
    default: return {};
  }
}

}  // namespace

CDlgNLPropDef::CDlgNLPropDef(CWnd* parent) : CDialog(kTemplateId, parent) {
  OnButton(kAdd, [this] { OnAdd(); });
  OnButton(kDelete, [this] { OnDelete(); });
  OnButton(kApply, [this] { OnApply(); });
  OnButton(kFoldButton, [this] { OnFold(); });
  OnButton(kList, [this] { SelectItem(Control(kList).selection); });
  SetDlgItemText(kFoldButton, LoadResString(kStrLinkExpandCatalogue));
}

CDlgNLPropDef::~CDlgNLPropDef() { db_.close(); }

BOOL CDlgNLPropDef::OnInitDialog() {
  CDialog::OnInitDialog();
  editor_.Create(CDlgNLProp::kTemplateId, this);
  editor_.ShowWindow(SW_SHOW);
  editor_.ShowControl(CDlgNLProp::kDefinitionLabel, FALSE);
  editor_.ShowControl(CDlgNLProp::kDefinitionCombo, FALSE);
  editor_.onTypeChanged = [this](int code) { ShowProducts(code); };
  OpenProductDatabase();
  GetNLPropDefStore()->Load();
  FillList();
  UpdateEnables();
  SetHeight(kFoldedHeight, 0);
  CRect client;
  GetClientRect(&client);
  grid_.Create(CRect(0, kGridTop, client.right, client.bottom), this, kGrid);
  grid_.ShowWindow(SW_HIDE);
  return TRUE;
}

void CDlgNLPropDef::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, kModelNames, modelNames_);
}

// A database that is missing leaves the catalogue closed without a word; one that is there but
// cannot be opened is said once, and the dialog goes on without it.
void CDlgNLPropDef::OpenProductDatabase() {
  const std::wstring path = std::wstring(CommandFunc::GetApplicationDataPath()) + L"PXDB.db";
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::path(path), error)) return;
  if (db_.open(path)) return;
  CString message;
  message.Format(LoadResString(kStrProductDatabaseUnreadable), path.c_str(), db_.lastError().c_str());
  AfxMessageBox(message);
}

void CDlgNLPropDef::FillList() {
  DialogControl& list = Control(kList);
  list.items.clear();
  for (const auto& [id, definition] : GetNLPropDefStore()->defs) list.items.push_back(definition.name);
  list.selection = -1;
  selected_ = -1;
}

void CDlgNLPropDef::UpdateEnables() {
  const bool any = !Control(kList).items.empty();
  EnableControl(kDelete, any);
  EnableControl(kApply, any);
  std::vector<UINT> ids;
  for (const auto& [id, control] : editor_.controls()) ids.push_back(id);
  for (UINT id : ids) editor_.EnableControl(static_cast<int>(id), any);
  if (any)
    for (int r = 0; r < CDlgNLProp::kRows; ++r) editor_.OnDofToggled(r);
}

bool CDlgNLPropDef::ApplyToSelected() {
  auto definition = DefinitionAt(selected_);
  if (definition == GetNLPropDefStore()->defs.end()) return false;
  SNLProp block;
  if (!editor_.ReadStoredBlock(block)) return false;
  block.definitionId = definition->first;
  definition->second.block.values = block.ToWords();
  return true;
}

void CDlgNLPropDef::SelectItem(int item) {
  if (selected_ >= 0) ApplyToSelected();
  auto definition = DefinitionAt(item);
  selected_ = definition == GetNLPropDefStore()->defs.end() ? -1 : item;
  Control(kList).selection = selected_;
  if (selected_ < 0) return;
  const SNLProp stored = SNLProp::FromWords(definition->second.block.values);
  ShowProducts(stored.linkType);
  editor_.ShowStoredBlock(stored);
}

bool CDlgNLPropDef::RenameItem(int item, const std::wstring& text) {
  auto definition = DefinitionAt(item);
  if (text.empty() || definition == GetNLPropDefStore()->defs.end() || !NameFits(text)) return false;
  definition->second.name = text;
  Control(kList).items[static_cast<size_t>(item)] = text;
  return true;
}

void CDlgNLPropDef::OnAdd() {
  SNLProp block;
  if (!editor_.ReadStoredBlock(block)) return;
  NLPropDefStore* store = GetNLPropDefStore();
  std::set<std::wstring> used;
  for (const auto& [id, definition] : store->defs) used.insert(definition.name);
  CString name;
  for (int d = 1;; ++d) {
    name.Format(LoadResString(kStrLinkDefinitionName), d);
    if (!used.contains(name.GetString())) break;
  }
  kvq::specdef::LinkBlock stored;
  stored.values = block.ToWords();
  store->Add(name.GetString(), stored);
  Control(kList).items.push_back(name.GetString());
  SelectItem(static_cast<int>(store->defs.size()) - 1);
  UpdateEnables();
}

void CDlgNLPropDef::OnDelete() {
  auto definition = DefinitionAt(selected_);
  NLPropDefStore* store = GetNLPropDefStore();
  if (definition == store->defs.end()) return;
  const int position = selected_;
  store->defs.erase(definition);
  auto& items = Control(kList).items;
  items.erase(items.begin() + position);
  selected_ = -1;
  SelectItem(position < static_cast<int>(items.size()) ? position : -1);
  UpdateEnables();
}

void CDlgNLPropDef::OnApply() {
  ApplyToSelected();
  GetNLPropDefStore()->Save();
}

void CDlgNLPropDef::OnOK() {
  ApplyToSelected();
  GetNLPropDefStore()->Save();
  DiscardNLPropDefStore();
  db_.close();
  EndDialog(IDOK);
}

void CDlgNLPropDef::OnCancel() {
  DiscardNLPropDefStore();
  db_.close();
  EndDialog(IDCANCEL);
}

void CDlgNLPropDef::SetHeight(int height, int width) {
  CRect rect;
  GetWindowRect(&rect);
  MoveWindow(rect.left, rect.top, width > 0 ? width : rect.Width(), height);
}

void CDlgNLPropDef::OnFold() {
  CString text;
  GetDlgItemText(kFoldButton, text);
  if (text == LoadResString(kStrLinkExpandCatalogue)) {
    SetDlgItemText(kFoldButton, LoadResString(kStrLinkFoldCatalogue));
    SetHeight(kUnfoldedHeight, 0);
  } else {
    SetDlgItemText(kFoldButton, LoadResString(kStrLinkExpandCatalogue));
    SetHeight(kFoldedHeight, kFoldedWidth);
  }
}

// The grid fills the area below the check box, shown only while the catalogue is unfolded.
void CDlgNLPropDef::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!grid_.GetSafeHwnd()) return;
  grid_.MoveWindow(0, kGridTop, cx, cy > kGridTop ? cy - kGridTop : 0);
  CString text;
  GetDlgItemText(kFoldButton, text);
  grid_.ShowWindow(text == LoadResString(kStrLinkFoldCatalogue) ? SW_SHOW : SW_HIDE);
}

void CDlgNLPropDef::ShowProducts(int code) {
  grid_.SetRowCount(0);
  grid_.SetColumnCount(0);
  gridFields_.clear();
  const kvq::specdef::ProductCatalogue* catalogue = kvq::specdef::CatalogueOf(code);
  if (!db_.isOpen() || !catalogue) return;
  kSqlQuery count(db_);
  if (!count.exec(catalogue->countQuery) || !count.hasRow()) return;
  const std::int64_t n = count.intValue(0);
  kSqlQuery rows(db_);
  if (n > 0 && !rows.exec(catalogue->rowQuery)) return;
  // The rows returned size the grid, whatever the count said.
  std::vector<std::vector<std::wstring>> cells;
  std::vector<int> fields;
  for (const kvq::specdef::CatalogueColumn& column : catalogue->columns) {
    int found = -1;
    for (int f = 0; n > 0 && f < rows.fieldCount() && found < 0; ++f)
      if (rows.fieldName(f) == column.name) found = f;
    fields.push_back(found);
    gridFields_.push_back(found < 0 ? std::wstring() : column.name);
  }
  for (bool more = n > 0 && rows.hasRow(); more; more = rows.next()) {
    std::vector<std::wstring>& row = cells.emplace_back();
    for (int field : fields) row.push_back(field < 0 ? std::wstring() : CellText(rows, field));
  }
  const int columns = static_cast<int>(catalogue->columns.size());
  grid_.SetRowCount(static_cast<int>(cells.size()) + 1);
  grid_.SetColumnCount(columns);
  grid_.SetFixedRowCount(1);
  for (int c = 0; c < columns; ++c) grid_.SetItemText(0, c, LoadResString(catalogue->columns[static_cast<size_t>(c)].header));
  for (size_t r = 0; r < cells.size(); ++r)
    for (int c = 0; c < columns; ++c)
      grid_.SetItemText(static_cast<int>(r) + 1, c, cells[r][static_cast<size_t>(c)].c_str());
  grid_.Invalidate();
}

void CDlgNLPropDef::TakeProduct(int row) {
  const int index = editor_.FindControl(CDlgNLProp::kTypeCombo)->selection;
  const int code = LinkTypeFromComboIndex(index);
  if (!kvq::specdef::CatalogueOf(code) || row <= 0 || row >= grid_.GetRowCount()) return;
  UpdateData(TRUE);
  SNLProp block;
  block.linkType = index;
  for (int c = 0; c < grid_.GetColumnCount() && static_cast<size_t>(c) < gridFields_.size(); ++c) {
    const std::wstring& name = gridFields_[static_cast<size_t>(c)];
    const std::wstring text = grid_.GetItemText(row, c).GetString();
    if (name.empty() || text.empty()) continue;
    if (name == L"type") {
      if (modelNames_ && RenameItem(selected_, text)) {
        block = SNLProp{};
        block.linkType = index;
      }
      continue;
    }
    kvq::specdef::TakeProductValue(code, name, std::wcstof(text.c_str(), nullptr), block);
  }
  kvq::specdef::SetProductFlags(code, block);
  editor_.linkBlock = block;
  editor_.RefreshFromBlock();
}
