/*
 * Turns the texts kept in the account store into typed answers. Most getters go through
 * `GetValue`, which writes the default first when nothing is stored and then reads it back, so a
 * getter can write. A temporary kanji assignment lives in memory only and hides the stored one
 * until it is cleared.
 */
#include "core/settings/PlayerOptions.h"

#include "core/ParamTable.h"

QString PlayerOptions::GetValue(const QString& key) const
{
    const QString plainKey = removeHyperText(key);
    if (account.GetString(plainKey).isEmpty())
        SetAndSaveDefaultValue(plainKey);
    return account.GetString(plainKey);
}

void PlayerOptions::SetAndSaveDefaultValue(const QString& key) const
{
    account.SetString(key, GetDefaultValue(key));
}

Language PlayerOptions::GetCurrentLanguage() const
{
    // Reads the store directly, so asking for the language never stores a default.
    return account.GetString(u"LANGUAGE"_s) == u"JAPANESE" ? Language::Jp : Language::En;
}

KanjiAssignment PlayerOptions::GetKanjiGradeAssignment() const
{
    return temporaryAssignment ? *temporaryAssignment : toAssignment(GetValue(u"KANJI_GRADE_ASSIGNMENT"_s));
}

bool PlayerOptions::IsHintButtonEnabled() const
{
    return GetValue(u"HINT_BUTTON"_s) == u"HINT_BUTTON_ON";
}

bool PlayerOptions::IsSoundOn() const
{
    return GetValue(ParamTable::SoundSettingKey) == u"ON";
}

bool PlayerOptions::IsBgmOn() const
{
    // Only an exact "BGM_OFF" silences music, whereas the sound needs an exact "ON".
    return GetValue(ParamTable::BgmSettingKey) != u"BGM_OFF";
}

QString PlayerOptions::removeHyperText(const QString& text)
{
    // Without a '<', `indexOf` gives -1 and `left(-1)` returns the whole text.
    return text.left(text.indexOf(u'<'));
}

KanjiAssignment PlayerOptions::toAssignment(const QString& text)
{
    for (const auto assignment : {KanjiAssignment::Post2020, KanjiAssignment::Jlpt}) {
        if (text == toText(assignment))
            return assignment;
    }
    return KanjiAssignment::Pre2020;
}

QString PlayerOptions::toText(KanjiAssignment assignment)
{
    switch (assignment) {
    case KanjiAssignment::Pre2020: return u"KANJI_GRADE_ASSIGNMENT_PRE2020"_s;
    case KanjiAssignment::Post2020: return u"KANJI_GRADE_ASSIGNMENT_POST2020"_s;
    case KanjiAssignment::Jlpt: return u"KANJI_GRADE_ASSIGNMENT_JLPT"_s;
    case KanjiAssignment::None: break;
    }
    return {};
}
