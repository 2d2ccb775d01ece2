// The screens of the program's start: the title, the start menu, the team's
// credits, and the announcements.
#pragma once

namespace varn {

void ShowTitleScreen();
// Waits for SPACE, P or Q (C shows the credits, S the title again); returns
// the key, which the caller ignores.
int ShowStartMenu();
void ShowCredits();
void ShowAnnouncementScreen();
void ShowStoreAnnouncement();

}  // namespace varn
