#include "host/PanelsJson.h"

#include "core/Utf8.h"
#include "mfc/Dialog.h"
#include "mfc/PropertyGridCtrl.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace kvqhost {

namespace {

using nlohmann::json;

std::string Utf8(const CString& text) { return kvq::WideToUtf8(text.str()); }

json Rect(const CRect& r) { return json::array({r.left, r.top, r.right, r.bottom}); }

json Value(const COleVariant& v) {
  switch (v.vt) {
    case VT_I4: return v.lVal;
    case VT_R4: return v.fltVal;
    case VT_R8: return v.dblVal;
    case VT_BSTR: return Utf8(v.bstrVal);
    default: return nullptr;
  }
}

const char* TypeName(const COleVariant& v) {
  switch (v.vt) {
    case VT_I4: return "int";
    case VT_R4: return "float";
    case VT_R8: return "double";
    case VT_BSTR: return "text";
    default: return "empty";
  }
}

const char* EventName(ControlEvent event) {
  switch (event) {
    case ControlEvent::kClick: return "click";
    case ControlEvent::kSelect: return "select";
    case ControlEvent::kGridChange: return "grid change";
    case ControlEvent::kShow: return "show";
    case ControlEvent::kSize: return "size";
  }
  return "";
}

json ControlJson(const DialogControl& c) {
  json items = json::array();
  for (const auto& item : c.items) items.push_back(kvq::WideToUtf8(item));
  return {{"id", c.id},           {"text", kvq::WideToUtf8(c.text)}, {"check", c.check},
          {"selection", c.selection}, {"items", items},                {"enabled", c.enabled},
          {"visible", c.visible}, {"rect", Rect(c.rect)}};
}

json GridJson(const CMFCPropertyGridCtrl& grid) {
  json rows = json::array();
  for (const CMFCPropertyGridProperty& row : grid.rows()) {
    json options = json::array();
    for (const CString& option : row.options) options.push_back(Utf8(option));
    rows.push_back({{"name", Utf8(row.name)},
                    {"type", TypeName(row.value)},
                    {"value", Value(row.value)},
                    {"initial", Value(row.initial)},
                    {"modified", row.IsModified()},
                    {"description", Utf8(row.description)},
                    {"options", options},
                    {"freeText", row.allowEdit},
                    {"visible", row.visible}});
  }
  CRect rect;
  grid.GetWindowRect(&rect);
  return {{"visible", grid.IsWindowVisible() != FALSE},
          {"rect", Rect(rect)},
          {"header", grid.hasHeader() ? json::array({Utf8(grid.nameCaption()), Utf8(grid.valueCaption())}) : json()},
          {"descriptionArea", grid.IsDescriptionArea()},
          {"selected", grid.GetCurSel()},
          {"rows", rows}};
}

json PanelJson(CDialog& panel, bool open) {
  json controls = json::array();
  for (const auto& [id, control] : panel.controls()) controls.push_back(ControlJson(control));
  json notifications = json::array();
  for (const ControlNotification& n : panel.notifications())
    notifications.push_back(json::array({EventName(n.event), static_cast<int>(n.control)}));
  CRect rect;
  panel.GetWindowRect(&rect);
  json j = {{"template", panel.templateId()}, {"open", open},         {"rect", Rect(rect)},
            {"controls", controls},           {"notifications", notifications}};
  if (const CMFCPropertyGridCtrl* grid = panel.PropertyGrid()) j["grid"] = GridJson(*grid);
  return j;
}

}  // namespace

std::string DumpPanelsJson() {
  const std::vector<CDialog*> open = OpenPanels(0);
  json panels = json::array();
  for (CDialog* panel : ModelessPanels())
    panels.push_back(PanelJson(*panel, std::find(open.begin(), open.end(), panel) != open.end()));
  return json{{"panels", panels}}.dump(2);
}

}  // namespace kvqhost
