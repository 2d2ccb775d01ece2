#include "records/achievements.h"

#include "core/json.h"
#include "core/platform.h"
#include "core/text.h"
#include "core/version.h"
#include "data/achievements.h"

namespace varn {

namespace {

constexpr const char* kDefaultAccount = "___varn_default";

JsonPtr Document;

bool IsValidIndex(int index) { return index >= 0 && index < kAchievementCount; }

JsonNode* EnsureObject(JsonNode* parent, const char* key) {
  JsonNode* member = JsonFindMember(parent, key);
  if (member != nullptr && member->tag() == JsonTag::kObject) return member;
  if (member != nullptr) JsonRemoveMember(parent, key);
  return JsonAppendMember(parent, key, JsonNewObject());
}

JsonNode* AccountNode() {
  if (!Document) CreateAchievementsDocument(nullptr);
  return EnsureObject(EnsureObject(Document.get(), "all_accounts"), kDefaultAccount);
}

JsonNode* AchievementNode(int index) {
  return EnsureObject(EnsureObject(AccountNode(), "achievements"), AchievementTable[index].id);
}

bool IsUnlockedInDocument(int index) {
  return JsonGetBool(AchievementNode(index), "unlocked");
}

}  // namespace

void SetUpAchievements() {
  const int real_user = GetUserId();
  SetUserId(GetEffectiveUserId());
  CreateAchievementsDocument(nullptr);
  SetUserId(real_user);
}

void FinishAchievements() { Document.reset(); }

void CreateAchievementsDocument(const std::string* text) {
  Document.reset();
  if (text != nullptr) {
    Document = JsonDecode(*text);
    if (Document && Document->tag() != JsonTag::kObject) Document.reset();
  }
  if (!Document) Document = JsonNewObject();
  if (!JsonHasMember(Document.get(), "version")) JsonSetString(Document.get(), "version", "1.0");
  JsonNode* account = AccountNode();
  if (!JsonHasMember(account, "modified")) JsonSetBool(account, "modified", false);
  for (int index = 0; index < kAchievementCount; ++index) AchievementNode(index);
  EnsureObject(account, "data");
}

const JsonNode* AchievementsDocument() { return Document.get(); }

void AchievementCheckpoint() {}
void RunAchievementHook(const char*) {}
void RunAchievementValueHook(const char*, int64_t) {}

int IsAchievementUnlocked(int) { return 0; }
int AchievementCount() { return kAchievementCount; }

std::string AchievementId(int index) {
  return IsValidIndex(index) ? AchievementTable[index].id : "";
}

std::string AchievementTitle(int index) {
  return IsValidIndex(index) ? AchievementTable[index].title : "";
}

std::string AchievementDescription(int index) {
  return IsValidIndex(index) ? AchievementTable[index].description : "";
}

bool UnlockAchievement(int index, int64_t timestamp, const std::string& date) {
  if (!IsValidIndex(index) || IsUnlockedInDocument(index)) return false;
  JsonNode* node = AchievementNode(index);
  JsonSetBool(node, "unlocked", true);
  JsonSetString(node, "date", date);
  JsonSetInt64(node, "timestamp", timestamp);
  JsonSetString(node, "varn_version", VARN_VERSION);
  JsonSetInt32(node, "operating_system_id", OperatingSystemId());
  JsonSetBool(AccountNode(), "modified", true);
  return true;
}

std::string AchievementListText() {
  int unlocked = 0;
  for (int index = 0; index < kAchievementCount; ++index) unlocked += IsUnlockedInDocument(index);
  std::string text =
      Format("You have unlocked %d of %d achievements.\n", unlocked, kAchievementCount);
  text += "Name                     Description\n";
  for (int index = 0; index < kAchievementCount; ++index) {
    const JsonNode* node = AchievementNode(index);
    const std::string state =
        IsUnlockedInDocument(index)
            ? Format("Unlocked on %s.", JsonGetStringOr(node, "date", "").c_str())
            : "<Locked>";
    text += Format("%-24s %s %s\n", AchievementTable[index].title,
                   AchievementTable[index].description, state.c_str());
  }
  return text;
}

}  // namespace varn
