// An update control file as the server sends it (after its signature has been checked): parsed,
// its texts looked up and judged against a trusted comment and a date.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "update/control_file.h"

using namespace boxhall::update;

namespace {

void Broken(const char* what) {
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

bool Plain(const TListedFile& file) {
  return !file.name.empty() && file.name.find('/') == std::string::npos &&
         file.name.find("..") != 0 && file.sha256.size() == 64;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TControlFile control;
  std::string err;
  if (!ParseControlFile(text, control, &err)) {
    if (err.empty()) Broken("a refusal without a reason");
    return 0;
  }
  bool ok = false;
  CompareVersions(control.version, "1.0", ok);
  if (!ok) Broken("an accepted control file with a version that does not compare");
  if (!Plain(control.package)) Broken("an accepted package name that is not a plain file name");
  for (const TTextKind kind : {TTextKind::WhatsNew, TTextKind::Licence}) {
    for (const char* code : kLanguageCodes) {
      const TListedFile* file = control.Text(kind, code);
      if (file && !Plain(*file)) Broken("an accepted text name that is not a plain file name");
    }
  }
  AcceptControlFile(control, "boxhall " + control.version, {2027, 1, 1}, "x86_64", &err);
  return 0;
}
