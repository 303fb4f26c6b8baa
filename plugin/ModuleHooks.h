#pragma once
// What the plug-in object hands on to the rest of the frame: command registration, module and
// page switching, floor selection and closing. Each is filled in by the part of the frame that
// owns it.
namespace kvq::frame {
void RegisterModuleCommands();
void ModuleSwitched(const wchar_t* from, const wchar_t* to);
void RibbonPageSwitched(const wchar_t* from, const wchar_t* to);
void FloorSelected(int index);
void BeforeClose(const wchar_t* name);
}  // namespace kvq::frame
