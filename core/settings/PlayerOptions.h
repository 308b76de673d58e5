/// Reads the settings that have a fixed list of choices. Writing one has consequences all over the
/// game, so that is `SettingManager::SetValue`.
#pragma once

#include "core/settings/PlayerStore.h"
#include "core/settings/SettingLists.h"

#include <optional>

class PlayerOptions : public virtual PlayerStore {
public:
    /// A setting that is not set takes, and keeps, its default.
    QString GetValue(const QString& key) const;
    void SetAndSaveDefaultValue(const QString& key) const;
    QString GetDefaultValue(const QString& key) const { return lists.GetDefaultValue(key); }
    QStringList GetSettingList(const QString& key) const { return lists.GetChoices(key); }

    Language GetCurrentLanguage() const;

    KanjiAssignment GetKanjiGradeAssignment() const;
    /// Until cleared, every reader and every grade key sees `assignment`.
    void SetTemporaryKanjiGradeAssignment(KanjiAssignment assignment) { temporaryAssignment = assignment; }
    void ClearKanjiAssignTemporaryMode() { temporaryAssignment.reset(); }

    bool IsHintButtonEnabled() const;
    /// The sound switch, which silences music too.
    bool IsSoundOn() const;
    bool IsBgmOn() const;

protected:
    /// Cuts off a marker such as "<NAME>", which only concerns the text shown.
    static QString removeHyperText(const QString& text);
    static KanjiAssignment toAssignment(const QString& text);
    static QString toText(KanjiAssignment assignment);

private:
    SettingLists lists;
    std::optional<KanjiAssignment> temporaryAssignment;
};
