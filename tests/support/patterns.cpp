/*
 * Runs both kinds of regular-expression check through one helper, told whether the match must span
 * the whole text.
 */
#include "tests/support/patterns.h"

#include <regex>

namespace varn::test {
namespace {

bool Match(bool whole, const std::string& text, const std::string& expression,
           std::vector<std::string>* groups) {
  std::smatch match;
  const std::regex pattern(expression);
  const bool found = whole ? std::regex_match(text, match, pattern) : std::regex_search(text, match, pattern);
  // Without a match *groups keeps what it held.
  if (found && groups != nullptr) {
    groups->clear();
    // A group that took no part gives an empty string, so later groups keep their numbers.
    for (const auto& group : match) groups->push_back(group.str());
  }
  return found;
}

}  // namespace

bool MatchesWhole(const std::string& text, const std::string& expression,
                  std::vector<std::string>* groups) {
  return Match(true, text, expression, groups);
}

bool FindsMatch(const std::string& text, const std::string& expression,
                std::vector<std::string>* groups) {
  return Match(false, text, expression, groups);
}

}  // namespace varn::test
