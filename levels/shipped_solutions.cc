#include "levels/shipped_solutions.h"

#include <filesystem>
#include <fstream>

namespace boxhall {

std::string ShippedSolution(const std::string& solutionsFolder, const std::string& collection,
                            int level) {
  if (solutionsFolder.empty() || collection.empty() || level < 1) return {};
  const std::filesystem::path name = std::filesystem::path(collection).stem();
  std::ifstream in(std::filesystem::path(solutionsFolder) / name.string().append(".solutions"));
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (n < level) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  return {};
}

}  // namespace boxhall
