#pragma once
// The command handlers the frame serves itself: the automatic wind of one direction, the legacy
// data exchange, entering the module and two small host settings.
void OnCmdWIND_AUTO_PX();
void OnCmdWIND_AUTO_MX();
void OnCmdWIND_AUTO_PY();
void OnCmdWIND_AUTO_MY();
void OnCmdLoaddata();
void OnCmdExportdata();
void EnterVornModule();
void OnCmdSetparacmd_jcgd();
void OnCmdShowcheckb();
// The slab pre-calculation library's command.
void DoSlabCalc();
