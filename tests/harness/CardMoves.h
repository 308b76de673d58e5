/// Moves on a kanji's card.
#pragma once

#include <QList>
#include <QString>

namespace Player {

/// For `Game::Prepare`: school grades, and these kanji in the library.
void FillLibrary(const QString& letters);
/// Over whatever is showing, as a course's list of kanji opens it.
void OpenKanjiCard(const QString& kanji);
/// Taps the middle of a kaku of the kanji that the card has taken apart.
void TapKaku(int kakuNo);
/// From the comment editor.
void AddComment(const QList<int>& kakus, const QString& comment);

} // namespace Player
