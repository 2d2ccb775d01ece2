// Regular-expression checks. The standard library's regular expressions
// take some six seconds to compile in each file that uses them under the
// sanitizers, so they are compiled once, here, and tests call these.
#pragma once

#include <string>
#include <vector>

namespace varn::test {

// Whether the whole text matches the (ECMAScript) expression. On a match,
// *groups (when given) receives the whole match and then each group.
bool MatchesWhole(const std::string& text, const std::string& expression,
                  std::vector<std::string>* groups = nullptr);

// Whether some part of the text matches the expression; *groups receives
// the first match and its groups.
bool FindsMatch(const std::string& text, const std::string& expression,
                std::vector<std::string>* groups = nullptr);

}  // namespace varn::test
