/*
 * Keeps the player's account as one JSON object in memory and moves it to and from a file in the
 * data folder. The getters read that object and give "" while nothing is loaded. The setters load
 * the file first if need be and then change memory alone, so a change reaches the disk only
 * through SaveAccountData. FreeAccountData drops the object without writing it.
 */
#include "records/account.h"

#include <unistd.h>

#include "core/failure.h"
#include "core/folders.h"
#include "core/json.h"

namespace varn {

namespace {

constexpr long long kAccountFileLimit = 65536;

JsonPtr Account;

std::string AccountPath() { return GetPathSlot(DataFolder) + "/" + kAccountFileName; }

std::string MemberText(const char* key) {
  return Account ? JsonGetStringOr(Account.get(), key, "") : std::string();
}

// LoadAccountData leaves an object in place whatever it finds on disk, so there is one to write
// into afterwards.
void SetMember(const char* key, const std::string& text) {
  if (!Account) LoadAccountData();
  JsonSetString(Account.get(), key, text);
}

JsonPtr NewAccount() {
  JsonPtr account = JsonNewObject();
  JsonSetString(account.get(), "Version", "1");
  JsonSetString(account.get(), "Account_ID", "");
  JsonSetString(account.get(), "Account_Token", "");
  return account;
}

}  // namespace

std::string GetAccountId() { return MemberText("Account_ID"); }
std::string GetAccountToken() { return MemberText("Account_Token"); }
std::string GetTermsOfUseVersion() { return MemberText("TermsOfUse_Version"); }
void SetAccountId(const std::string& text) { SetMember("Account_ID", text); }
void SetAccountToken(const std::string& text) { SetMember("Account_Token", text); }
void SetTermsOfUseVersion(const std::string& text) { SetMember("TermsOfUse_Version", text); }
bool IsAccountDataLoaded() { return Account != nullptr; }

void LoadAccountData() {
  Account.reset();
  const BoundedFile file = ReadBoundedFile(AccountPath(), kAccountFileLimit);
  const FileReadResult result = file.result;
  if (result == FileReadResult::kRead) {
    Account = JsonDecode(file.text);
    // Text that parses but is not an object, such as [1, 2], is refused too, because members are
    // looked up by key.
    if (!Account || Account->tag() != JsonTag::kObject) {
      Account.reset();
      ReportMinorError(0, "Found invalid JSON of account data in '%s'; it is left as it is.",
                       AccountPath().c_str());
    }
  } else if (result != FileReadResult::kMissing) {
    ReportMinorError(0, "Could not load account data.");
  }
  if (!Account) Account = NewAccount();
}

void SaveAccountData() {
  if (!Account) return;
  const std::string text = JsonEncode(Account.get());
  // Only its owner may read the account's token.
  if (ReplaceWholeFile(AccountPath(), text, 0600, true) != FileWriteResult::Done) {
    FatalError("Could not save account data.");
  }
}

void DeleteAccountData() {
  // A failed unlink matters only while the file still exists, so deleting an account that was
  // never saved succeeds. The object in memory stays.
  if (unlink(AccountPath().c_str()) != 0 && FileExists(AccountPath())) {
    FatalError("The account data file could not be deleted.");
  }
}

void FreeAccountData() { Account.reset(); }

}  // namespace varn
