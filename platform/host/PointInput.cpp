// The engineer's input of one point in space, answered from the script.
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "host/CommandFunc.h"

namespace CommandFunc {

int GetPoint3d(gePoint3d& point, const wchar_t* prompt) {
  if (prompt) CommandFunc::RefPrint(prompt);
  const kvqhost::Point3dAnswer answer = kvqhost::Script().TakePoint3d();
  if (answer.result == 0) point = gePoint3d(answer.x, answer.y, answer.z);
  kvqhost::RecordCall(L"GetPoint3d " + std::to_wstring(answer.result));
  return answer.result;
}

}  // namespace CommandFunc
