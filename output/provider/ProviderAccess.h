#pragma once
// How sibling modules reach the design-data provider: FP, exported under that plain name, hands
// out the process's provider, never null. Which of the two it serves is decided on its first call
// from the first line of the current folder's "fea.dat" and kept for the life of the process:
// with "KVQ" in that line, or without a file that can be opened, the record-set provider; else the
// old-file provider. Each class has one current provider, made on first demand; Reload replaces it
// (output/provider/CToQelm.h says what that invalidates). The current providers go with the
// module.
#include "output/provider/CToQelm.h"

#include <functional>

class CPDataSS;
class CToQelmOld;
class CToQelmSS;

extern "C" CToQelm* FP();

// -1 without a "fea.dat" that can be opened in the current folder; 1 when its first line holds
// "KVQ" (case-sensitive), else 0.
int CheckFeaDatBrand();

// The current provider of each class, made first when there is none.
CToQelmOld* GetToQelmOld();
CToQelmSS* GetToQelmSS();

namespace kvq::output {
// The analysis model the record-set provider reads beam loads from: the module's current model,
// which the frame hands in when the module is loaded (none: the provider serves no loads).
void SetProviderModel(std::function<CPDataSS*()> model);
CPDataSS* ProviderModel();
}  // namespace kvq::output
