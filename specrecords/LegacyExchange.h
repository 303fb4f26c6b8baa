#pragma once
// The special definitions of older models, kept as short per-member properties of the host model:
// written from the current records of every standard floor (the host command "exportdata",
// returning the last floor written), and read back into them with the legacy tower file converted
// first ("loaddata").
int ExportLegacyDefs();
void ImportLegacyDefs();
