#include "building/ProjectFiles.h"

#include "building/ModelError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace kvqhost {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  std::filesystem::path temporary = file;
  temporary += ".tmp" + std::to_string(::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  bool ok = true;
  while (left > 0 && ok) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (ok) {
      data += written;
      left -= static_cast<std::size_t>(written);
    }
  }
  ok = ok && ::fsync(fd) == 0;
  int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
  error = "cannot write " + file.string() + ": " + std::strerror(savedErrno ? savedErrno : errno);
  ::unlink(temporary.c_str());
  return false;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ModelError(file.filename().string() + ": cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ReadSideFile(const std::filesystem::path& file, const char* format, const std::function<void(RecordReader&)>& readBody) {
  std::string name = file.filename().string();
  try {
    nlohmann::json document = nlohmann::json::parse(ReadWholeFile(file));
    Place root;
    RecordReader r(document, root);
    std::string found;
    if (const nlohmann::json* value = r.Child("format"); value && value->is_string()) found = value->get<std::string>();
    if (found != format) throw ModelError(root.Key("format"), std::string("not a file of the format \"") + format + "\"");
    if (std::int32_t version = r.Int("version"); version != 1)
      throw ModelError(root.Key("version"), "unknown format version " + std::to_string(version));
    readBody(r);
    r.Finish();
  } catch (const nlohmann::json::parse_error& e) {
    throw ModelError(name + ": " + e.what());
  } catch (const ModelError& e) {
    if (std::string(e.what()).rfind(name + ":", 0) == 0) throw;
    throw ModelError(name + ": " + e.what());
  }
}

bool WriteSideFile(const std::filesystem::path& file, const char* format, nlohmann::json body, std::string& error) {
  nlohmann::json document = {{"format", format}, {"version", 1}};
  document.update(body);
  return WriteFileAtomically(file, document.dump(1) + "\n", error);
}

}  // namespace kvqhost
