/*
 * Looks up interface texts in a table loaded once at construction, and announces when they must be
 * looked up again. A lookup takes the name tag and the trailing number off the key, finds the bare
 * key, then appends the number and the name to the text. The free functions at the end build
 * longer texts from such results.
 */
#include "core/MenuStringManager.h"

#include "core/TextTranslator.h"
#include "engine/Log.h"
#include "engine/storage/Resources.h"
#include "engine/view/Stage.h"

#include <QCoreApplication>
#include <QJsonArray>

MenuStringManager::MenuStringManager() : translator(std::make_unique<TextTranslator>())
{
    const QJsonArray table = Resources::LoadJson(u"UiMenu/menu_strings"_s).value(u"MenuStringEntries").toArray();
    for (const QJsonValue entry : table) {
        const QString key = entry[u"Key"].toString();
        if (entries.contains(key))
            Log::Error(u"Multiple keys foound for:"_s + key);
        // insert replaces, so the later of two entries with the same key wins.
        entries.insert(key, {entry[u"en"].toString(), entry[u"jp"].toString()});
    }
    QCoreApplication::installTranslator(translator.get());
}

MenuStringManager::~MenuStringManager() = default;

QString MenuStringManager::GetString(const QString& keyWithSuffix) const
{
    const qsizetype nameTag = keyWithSuffix.indexOf(u"<NAME>");
    QString key = nameTag < 0 ? keyWithSuffix : keyWithSuffix.left(nameTag);
    if (key.isEmpty())
        return u""_s;

    const QString lastPart = key.section(u'_', -1);
    const bool hasNumber = std::ranges::all_of(lastPart, [](QChar letter) { return letter.isDigit(); });
    // "COURSE_12" is looked up as "COURSE". A key of digits alone has no underscore, and max turns
    // the -1 into 0, so the empty key is looked up.
    const auto entry = entries.constFind(hasNumber ? key.left(std::max<qsizetype>(key.lastIndexOf(u'_'), 0)) : key);
    if (entry == entries.cend()) {
        emit keyMissing(key);
        return key;
    }

    QString text = currentLanguage == Language::Jp ? entry->jp : entry->en;
    if (hasNumber)
        text += u' ' + lastPart;
    if (nameTag >= 0 && PlayerNameSource) {
        if (const QString name = PlayerNameSource(); !name.isEmpty())
            text += u':' + name;
    }
    return text;
}

void MenuStringManager::UpdateMenuStrings()
{
    Stage::Instance().Retranslate();
}

void MenuStringManager::UpdateAllMenuStrings()
{
    // The language has to be applied first, or the steps below would fetch texts in the old one.
    emit storedLanguageWanted();
    UpdateCurrentSettingStrings();
    UpdateMenuStrings();
    emit playerDataReplaced();
}

QString JoinCaption(const QStringList& parts)
{
    const bool isJapanese = MenuStringManager::Instance().GetMenuLanguage() == Language::Jp;
    QStringList shown = parts;
    shown.removeAll(QString());
    return shown.join(isJapanese ? u"・"_s : u" · "_s);
}

QString FormatText(const QString& text, const QStringList& arguments)
{
    QString result = u""_s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An index is a single digit, so "{10}" stays as it is, and so does "{3}" when there are
        // only three arguments.
        const bool isPlaceholder = i + 2 < text.size() && text[i] == u'{' && text[i + 2] == u'}';
        const int index = isPlaceholder ? text[i + 1].digitValue() : -1;
        if (index >= 0 && index < arguments.size()) {
            result += arguments[index];
            // Together with the loop's own step, this passes all three characters of the
            // placeholder.
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}
