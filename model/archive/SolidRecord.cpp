#include "model/archive/SolidRecord.h"

namespace pmd {

void WriteSolid(CArchive&, const CPSupSolid&) {
  throw ArchiveRefused{L"构件的实体单元记录尚不能存档"};
}

std::shared_ptr<CPSupSolid> ReadSolid(ArchiveReader&) {
  throw ArchiveRefused{L"文件含有构件的实体单元记录, 尚不能读入"};
}

}  // namespace pmd
