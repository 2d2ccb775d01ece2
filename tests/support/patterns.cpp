#include "tests/support/patterns.h"

#include <regex>

namespace varn::test {
namespace {

void CopyGroups(const std::smatch& match, std::vector<std::string>* groups) {
  if (groups == nullptr) return;
  groups->clear();
  for (const auto& group : match) groups->push_back(group.str());
}

}  // namespace

bool MatchesWhole(const std::string& text, const std::string& expression,
                  std::vector<std::string>* groups) {
  std::smatch match;
  if (!std::regex_match(text, match, std::regex(expression))) return false;
  CopyGroups(match, groups);
  return true;
}

bool FindsMatch(const std::string& text, const std::string& expression,
                std::vector<std::string>* groups) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(expression))) return false;
  CopyGroups(match, groups);
  return true;
}

}  // namespace varn::test
