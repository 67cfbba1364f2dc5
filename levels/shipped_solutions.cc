/*
 * Looks up the moves for one level in a solutions file that sits next to the collections. The file
 * is named after the collection's stem with ".solutions" added, and line n holds level n. Every
 * failure gives an empty string: missing arguments, a file that cannot be read, too few lines, or
 * moves that ExtractMoves rejects.
 */
#include "levels/shipped_solutions.h"

#include <filesystem>

#include "core/move_check.h"
#include "platform/outside_file.h"

namespace boxhall {

std::string ShippedSolution(const std::string& solutionsFolder, const std::string& collection,
                            int level) {
  if (solutionsFolder.empty() || collection.empty() || level < 1) return {};
  // Only the stem is kept, so "a/b/x.slc" looks for "x.solutions" in the solutions folder.
  const std::filesystem::path name = std::filesystem::path(collection).stem();
  const std::filesystem::path file =
      std::filesystem::path(solutionsFolder) / name.string().append(".solutions");
  std::string text;
  if (!platform::ReadOutsideFile(file.string(), platform::kMaxTextFileBytes, text, nullptr)) {
    return {};
  }
  std::size_t start = 0;
  // Skips level − 1 newlines. For level 3, the start is just past the second '\n'.
  for (int n = 1; n < level; ++n) {
    start = text.find('\n', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  std::size_t end = text.find('\n', start);
  if (end == std::string::npos) end = text.size();
  // Read as every solution is: blanks dropped, run lengths ("3r") written out.
  std::string moves;
  return ExtractMoves(std::string_view(text).substr(start, end - start), moves) ? moves
                                                                                : std::string();
}

}  // namespace boxhall
