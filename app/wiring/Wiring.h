/// Connects the rooms: wherever a lower room raises a signal or declares an interface, one of these answers it from
/// a higher one. `context` lives as long as the game; use it as the receiver of connections and parent of adapters.
#pragma once

class QString;
class SceneObject;
struct GameOptions;

void WirePanels();
/// Lets a kanji's card start a practice, refresh the home screen and ask for a sign-in.
void WireKanjiCards();
/// Gives the cloud clients their two dialogs, and tells analytics of the screens.
void WireCloud(SceneObject& context);
/// Gives the reminders and the links their way out of the game, and the confirm dialog its two links.
void WireDesktop(const GameOptions& options, SceneObject& context);
/// Hands a "tessaro:" link, which may be empty, to the feature that it is for.
void OpenGameLink(const QString& link);
/// Tells the player when the profile is damaged or cannot be written.
void WireProfileWarnings(SceneObject& context);
