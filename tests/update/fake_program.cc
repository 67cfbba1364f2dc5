// A program of this machine for the updater's tests to install and start: it writes its
// arguments, one line, to "started.txt" beside itself.
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  std::string self = argv[0];
  const std::string::size_type slash = self.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : self.substr(0, slash);
  std::ofstream out(folder + "/started.txt");
  for (int i = 1; i < argc; ++i) out << (i > 1 ? " " : "") << argv[i];
  out << "\n";
  return 0;
}
