/// The choices and the default of every setting, from "UiMenu/setting_lists".
#pragma once

#include <QHash>
#include <QStringList>

class SettingLists {
public:
    SettingLists();

    QString GetDefaultValue(const QString& key) const;
    QStringList GetChoices(const QString& key) const { return choices.value(key); }

private:
    QHash<QString, QString> defaults;
    QHash<QString, QStringList> choices;
};
