/*
 * Fills a Configuration from INI-like text, reading the shipped file first and an optional
 * override second into the same object, so a key that the override leaves out keeps its shipped
 * value. Each line becomes a "Section/Name" key that is looked up in a table of pointers to the
 * fields, and the type of the pointer selects the parser. A problem never ends the load: it is
 * noted in the result, and the field concerned keeps what it had.
 */
#include "core/Configuration.h"

#include "engine/storage/Resources.h"

#include <QFile>
#include <QHash>

#include <variant>

namespace {

/// A number and the smallest value that makes sense for it.
struct Number {
    int* Value;
    int Min;
};

// A question count of 0 would leave nothing to play; a rate or a rate difference of 0 is a fair test.
constexpr int MIN_QUESTIONS = 1;
constexpr int MIN_RATE = 0;

using Field = std::variant<bool*, Number, QString*>;

// The pointers lead into `c`, so the table must not outlive it and does not serve a copy of it. A
// setting can be reached from a file only through a row here, and the part of the key before the
// slash is the section name.
QHash<QString, Field> fieldsOf(Configuration& c)
{
    return {
        {u"Features/IsReleaseMode"_s, &c.IsReleaseMode},
        {u"Features/IsBushuEnergyBallEnabled"_s, &c.IsBushuEnergyBallEnabled},
        {u"Features/IsKanjiPartsViewEnabled"_s, &c.IsKanjiPartsViewEnabled},
        {u"Features/IsTrainingLeaderBoardEnabled"_s, &c.IsTrainingLeaderBoardEnabled},
        {u"Features/IsBattleLeaderBoardEnabled"_s, &c.IsBattleLeaderBoardEnabled},
        {u"Server/Url"_s, &c.ServerUrl},
        {u"Server/MyCourseHashSalt"_s, &c.MyCourseHashSalt},
        {u"SignIn/Issuer"_s, &c.SignInIssuer},
        {u"SignIn/ClientId"_s, &c.SignInClientId},
        {u"SignIn/ClientSecret"_s, &c.SignInClientSecret},
        {u"Links/Store"_s, &c.APP_STORE_LINK},
        {u"Links/Support"_s, &c.SupportLink},
        {u"Links/PrivacyPolicy"_s, &c.PrivacyPolicyLink},
        {u"Links/TermsOfService"_s, &c.TermsOfServiceLink},
        {u"Links/OfficialSns"_s, &c.OfficialSnsLink},
        {u"Links/KanjiSelectionManual"_s, &c.KanjiSelectionManualLink},
        {u"Links/QuestionCreationManual"_s, &c.QuestionCreationManualLink},
        {u"Links/FirstOtherApp"_s, &c.FirstOtherAppLink},
        {u"Links/SecondOtherApp"_s, &c.SecondOtherAppLink},
        {u"Links/FirstOtherAppName"_s, &c.FirstOtherAppName},
        {u"Links/SecondOtherAppName"_s, &c.SecondOtherAppName},
        {u"Links/FirstOtherAppAbout"_s, &c.FirstOtherAppAbout},
        {u"Links/SecondOtherAppAbout"_s, &c.SecondOtherAppAbout},
        {u"Links/FirstOtherAppIcon"_s, &c.FirstOtherAppIcon},
        {u"Links/SecondOtherAppIcon"_s, &c.SecondOtherAppIcon},
        {u"Developer/IsQuickMode"_s, &c.IsQuickMode},
        {u"Developer/IsForcePhoneMode"_s, &c.IsForcePhoneMode},
        {u"Developer/IsForceUseCloudStorageMode"_s, &c.IsForceUseCloudStorageMode},
        {u"Developer/IsAutoMode"_s, &c.IsAutoMode},
        {u"Developer/IsForceBdMode"_s, &c.IsForceBdMode},
        {u"Developer/IsBdRecordingMode"_s, &c.IsBdRecordingMode},
        {u"Developer/IsMyBdMode"_s, &c.IsMyBdMode},
        {u"Developer/IsForceLogUploadMode"_s, &c.IsForceLogUploadMode},
        {u"Developer/IsScreenShotMode"_s, &c.IsScreenShotMode},
        {u"Developer/IsForceUnlockAllPenAndBgPaperMode"_s, &c.IsForceUnlockAllPenAndBgPaperMode},
        {u"Developer/IsForceUnlockAllAvatarPartMode"_s, &c.IsForceUnlockAllAvatarPartMode},
        {u"Developer/IsImmediateStrangerButtonMode"_s, &c.IsImmediateStrangerButtonMode},
        {u"Developer/IsOverwriteQuestionLetterMode"_s, &c.IsOverwriteQuestionLetterMode},
        {u"Developer/IsDebugDrawEnabled"_s, &c.IsDebugDrawEnabled},
        {u"Developer/IsOverwriteMaxDiffRate"_s, &c.IsOverwriteMaxDiffRate},
        {u"Developer/IsOverwriteMyRate"_s, &c.IsOverwriteMyRate},
        {u"Developer/FreezeBdInput"_s, &c.FreezeBdInput},
        {u"Developer/IsStrokePosLoggingEnabled"_s, &c.IsStrokePosLoggingEnabled},
        {u"Developer/IsPerfectBdMode"_s, &c.IsPerfectBdMode},
        {u"Developer/IsAnonymousKakuCommentPostEnabled"_s, &c.IsAnonymousKakuCommentPostEnabled},
        {u"Developer/OverwriteQuestionLetters"_s, &c.OverwriteQuestionLetters},
        {u"Developer/OverwrittenMaxDiffRate"_s, Number{&c.OverwrittenMaxDiffRate, MIN_RATE}},
        {u"Developer/OverwrittenMyRate"_s, Number{&c.OverwrittenMyRate, MIN_RATE}},
        {u"Developer/NumOnlineQuestionToOverwrite"_s, Number{&c.NumOnlineQuestionToOverwrite, MIN_QUESTIONS}},
        {u"Developer/NumTrainingQuestionToOverwrite"_s, Number{&c.NumTrainingQuestionToOverwrite, MIN_QUESTIONS}},
    };
}

// Only these two lower-case words count. "True", "1" or nothing after the "=" is refused, and the
// field keeps its value.
bool assign(bool* field, const QString& text)
{
    if (text != u"true" && text != u"false")
        return false;
    *field = text == u"true";
    return true;
}

bool assign(Number field, const QString& text)
{
    // toInt clears the flag for empty text, stray letters and numbers too large for an int. With a
    // Min of 1, "0" is refused as well and "1" is taken.
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber || number < field.Min)
        return false;
    *field.Value = number;
    return true;
}

// Any text will do, the empty one too, so an override can blank a shipped value with a line such
// as "Support=".
bool assign(QString* field, const QString& text)
{
    *field = text;
    return true;
}

// Read by hand: QSettings would cut an address at its first ";" or "," and keep quiet about typos.
void read(Configuration& configuration, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        configuration.Problems << u"%1: %2"_s.arg(path, file.errorString());
        return;
    }
    const auto fields = fieldsOf(configuration);
    // Empty until the first header, so a setting above it gets a key like "/Url", which no row
    // has.
    QString section;
    for (int lineNo = 1; !file.atEnd(); ++lineNo) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A comment must fill its own line: a ";" or "#" further along belongs to the value.
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1).chopped(1);
            continue;
        }
        // Only the first "=" divides the line. Under [Links], "Store = a=b;c" gives the key
        // "Links/Store" and the value "a=b;c".
        const QString key = section + u'/' + line.section(u'=', 0, 0).trimmed();
        const QString value = line.section(u'=', 1).trimmed();
        const QString place = path + u':' + QString::number(lineNo);
        // Without an "=", the whole line is taken as the key, so a bare "Store" would match its
        // row and blank the link. Hence the test for the sign itself.
        if (!line.contains(u'=') || !fields.contains(key))
            configuration.Problems << u"%1: unknown setting"_s.arg(place);
        else if (!std::visit([&](auto field) { return assign(field, value); }, fields[key]))
            configuration.Problems << u"%1: bad value for %2"_s.arg(place, key);
    }
}

} // namespace

// The default for the store link has to wait for both files, since the override may set the link
// or blank it. A link left blank by then becomes the AppStream address.
Configuration Configuration::Load(const QString& overrideFile)
{
    Configuration configuration;
    read(configuration, Resources::FilePath(u"tessaro.ini"_s));
    if (!overrideFile.isEmpty())
        read(configuration, overrideFile);
    // On a desktop the game is installed and rated in the software centre, which knows it by its AppStream id.
    if (configuration.APP_STORE_LINK.isEmpty())
        configuration.APP_STORE_LINK = QStringLiteral("appstream://" TESSARO_APP_ID);
    return configuration;
}
