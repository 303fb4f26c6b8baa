// The store's archive operations. The .pmd reader and writer are not part of this build yet: both
// say so in the log rather than pretend to have saved or loaded anything.
#include "model/DataStore.h"

#include "plugin/LogManager.h"

void CPDataSS::Save() { LogError(L"分析数据存档尚未实现, 未保存"); }

void CPDataSS::Load() { LogError(L"分析数据存档尚未实现, 未读入"); }
