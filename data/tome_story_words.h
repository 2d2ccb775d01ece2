// The words the tome of donors builds its legends from
// (data/tome_story_words.cpp): three kinds of story, each a sentence whose
// gaps are filled from these lists.
#pragma once

#include <span>
#include <string_view>

namespace varn {

// "read the <kind> of <hero> who was <fate> <villain>."
extern const std::span<const std::string_view> TitleStoryKindTable;
extern const std::span<const std::string_view> TitleStoryFateTable;
extern const std::span<const std::string_view> TitleStoryVillainTable;
// "read <kind> of <hero> who <deed>."
extern const std::span<const std::string_view> DeedStoryKindTable;
extern const std::span<const std::string_view> DeedStoryDeedTable;
// "read about how <hero> <verb> the <foe adjective> <monsters> of the
// <place adjective> <place>." or "read about how <hero> <achievement> in
// the <place adjective> <place> of <land>."
extern const std::span<const std::string_view> BattleStoryVerbTable;
extern const std::span<const std::string_view> BattleStoryFoeAdjectiveTable;
extern const std::span<const std::string_view> BattleStoryPlaceAdjectiveTable;
extern const std::span<const std::string_view> BattleStoryPlaceTable;
extern const std::span<const std::string_view> BattleStoryAchievementTable;
extern const std::span<const std::string_view> BattleStoryLandTable;

}  // namespace varn
