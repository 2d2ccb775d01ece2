// The player's account with an online service, kept in varn.acc in the data
// folder. The game never loads it, so the account id it reports is empty.
#pragma once

#include <string>

namespace varn {

std::string GetAccountId();
std::string GetAccountToken();
std::string GetTermsOfUseVersion();
void SetAccountId(const std::string& text);
void SetAccountToken(const std::string& text);
void SetTermsOfUseVersion(const std::string& text);
bool IsAccountDataLoaded();

// Reads varn.acc, or starts a new account when there is none. A file that
// is not valid JSON is reported and left as it is; a new account starts.
void LoadAccountData();
// Writes the account as compact JSON, readable by its owner only, through a
// temporary file renamed over varn.acc.
void SaveAccountData();
void DeleteAccountData();
void FreeAccountData();

}  // namespace varn
