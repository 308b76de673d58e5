/// Turns text keys into texts of the interface language, and has every text on screen looked up again when the
/// language or the player's data changes.
#pragma once

#include "core/Enums.h"
#include "engine/Service.h"
#include "engine/Text.h"

#include <QHash>
#include <QObject>
#include <memory>

class TextTranslator;

class MenuStringManager : public QObject, public Service<MenuStringManager> {
    Q_OBJECT

public:
    MenuStringManager();
    ~MenuStringManager() override;

    /// "COURSE_12" gives the text of "COURSE" and " 12"; "GREETING<NAME>" adds ":" and the player's name.
    /// A key that is not in the table gives itself.
    QString GetString(const QString& key) const;
    bool HasString(const QString& key) const { return entries.contains(key); }

    void SetMenuLanguage(Language language) { currentLanguage = language; }
    Language GetMenuLanguage() const { return currentLanguage; }

    void UpdateMenuStrings();
    void UpdateCurrentSettingStrings() { emit settingStringsChanged(); }
    /// The refresh after the player's data changed under the screens: a sign-in, a sign-out, a download.
    void UpdateAllMenuStrings();

    std::function<QString()> PlayerNameSource;

signals:
    /// The settings rows read their values again.
    void settingStringsChanged();
    /// The first step of UpdateAllMenuStrings: the stored language and grade table are applied.
    void storedLanguageWanted();
    /// Its last step: whoever keeps a copy of the player's data reloads it.
    void playerDataReplaced();
    void keyMissing(const QString& key) const;

private:
    struct Texts {
        QString en;
        QString jp;
    };

    QHash<QString, Texts> entries;
    Language currentLanguage = Language::En;
    std::unique_ptr<TextTranslator> translator;
};

/// Replaces "{0}", "{1}" … in one pass, so an argument that itself holds "{1}" stays as it is.
QString FormatText(const QString& text, const QStringList& arguments);

/// The parts of one caption in a row, "Grade 9 · 160 kanji": in Japanese the middle dot stands between them with no
/// spaces, "9級・全160字". Empty parts are left out.
QString JoinCaption(const QStringList& parts);

/// The UI text of a key, with its placeholders filled by texts or numbers: UiText(u"WON_COINS"_s, 50).
template <class... Arguments>
QString UiText(const QString& key, const Arguments&... arguments)
{
    return FormatText(MenuStringManager::Instance().GetString(key), {u"%1"_s.arg(arguments)...});
}
