/// tessaro-author: reports and conversions for those who write the game's content. It runs the game's own tables on a
/// throw-away profile, so it never touches a player's data.

#include "core/CoreServices.h"
#include "engine/EngineServices.h"
#include "engine/Log.h"
#include "engine/storage/Resources.h"
#include "tools/author/reports/SentenceTools.h"
#include "tools/author/reports/TableReports.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The values index the usage texts in `describe`, so a new one needs a text at the same position
// there. Only `File` changes how `run` treats the argument; the other two pass it on as it stands,
// empty if none was given.
enum class Argument { None, Letters, File };

// The rows in `commands` fill these fields by position, so a change of their order must be made in
// both places.
struct Command {
    QString Name;
    Argument Takes;
    QString Help;
    /// Where the result is saved; without one it is printed.
    QString OutputFile;
    /// Gets the letters, or the file's lines.
    std::function<QStringList(const QStringList&)> Run;
};

QList<Command> commands()
{
    using namespace author;
    // Fits a report without input to the signature of `Run`. The list that `run` still hands over
    // is ignored, so a surplus argument does no more than go unread.
    const auto plain = [](QStringList (*report)()) { return [report](const QStringList&) { return report(); }; };
    // `run` passes a list of one element, so the join gives back the argument itself. Without an
    // argument the report gets an empty string, which `CountKakus` takes to mean every kanji.
    const auto onLetters = [](QStringList (*report)(const QString&)) {
        return [report](const QStringList& letters) { return report(letters.join(QString())); };
    };
    // The help shows the rows in this order. `{}` in place of a file name makes `run` print the
    // result. The last four functions take the lines directly and need no adapter.
    return {
        {u"grades"_s, Argument::None, u"the size of every grade"_s, {}, plain(CountGradeLetters)},
        {u"coverage"_s, Argument::None, u"kanji that a table lacks"_s, {}, plain(CheckKanjiCoverage)},
        {u"check-components"_s, Argument::None, u"faults in the component table"_s, {}, plain(CheckComponents)},
        {u"check-words"_s, Argument::None, u"faults in the word table"_s, {}, plain(CheckWords)},
        {u"overlaps"_s, Argument::None, u"kanji that could answer the same puzzle"_s, {}, plain(FindWordOverlaps)},
        {u"words"_s, Argument::None, u"every example word"_s, u"plain_words.txt"_s, plain(ListWordsInPlain)},
        {u"puns"_s, Argument::None, u"the puns without markup"_s, u"plain_strings.txt"_s, plain(ListPunsInPlain)},
        {u"first-letters"_s, Argument::None, u"the first letters of all readings"_s, u"yomi_fl.txt"_s,
         plain(ListFirstLetters)},
        {u"usage"_s, Argument::Letters, u"the sentences of all kanji but these"_s, u"kanji_usage.txt"_s,
         onLetters(ReportKanjiUsage)},
        {u"kakus"_s, Argument::Letters, u"kaku counts of these models, or of all"_s, u"kanji_kaku_counts.txt"_s,
         onLetters(CountKakus)},
        {u"mark-up"_s, Argument::File, u"add readings to plain sentences"_s, u"yomigana_output.txt"_s, MarkUpLines},
        {u"mark-up-csv"_s, Argument::File, u"the same for lines of kanji,sentence,…"_s, u"yomigana_output.txt"_s,
         MarkUpCsv},
        {u"bracket"_s, Argument::File, u"make every kanji an empty blank"_s, u"tmp_converted.txt"_s, BracketLines},
        {u"strip"_s, Argument::File, u"check markup and remove it"_s, u"converted.txt"_s, StripMarkup},
    };
}

QString describe(const QList<Command>& commands)
{
    // The longest usages, such as "mark-up-csv FILE", have 16 characters, which leaves four spaces
    // before the help. Padding never cuts, so a usage of 20 or more would run straight into its
    // help text.
    constexpr int USAGE_WIDTH = 20;
    const QStringList arguments{QString(), u" [KANJI]"_s, u" FILE"_s}; // In the order of `Argument`.
    QString text = u"Reports and conversions for content authors.\n"_s;
    for (const Command& command : commands) {
        const QString usage = command.Name + arguments[static_cast<int>(command.Takes)];
        text += u"\n  "_s + usage.leftJustified(USAGE_WIDTH) + command.Help;
    }
    return text;
}

// Gives nothing if the file cannot be opened, which `run` treats as failure. An empty file is no
// failure and gives an empty list.
std::optional<QStringList> readLines(const QString& path)
{
    QFile file(path);
    // Text mode turns CRLF into LF, so that no line keeps a carriage return at its end.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Log::Error(u"Error reading text file: "_s + file.errorString());
        return std::nullopt;
    }
    // Splitting gives at least one element even for an empty file, so there is a last one to look
    // at. "a\nb\n" splits into "a", "b" and an empty string, which is dropped; blank lines further
    // up stay.
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool saveText(const QString& path, const QByteArray& text)
{
    std::printf("saving file to:%s\n", qUtf8Printable(path));
    QSaveFile file(path);
    // The steps run in this order and stop at the first failure. QSaveFile writes to a temporary
    // file and replaces the target only on commit, so a short or failed write leaves an earlier
    // result as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    Log::Error(u"Failed to output to file:%1, %2"_s.arg(path, file.errorString()));
    return false;
}

bool run(const Command& command, const QString& argument, const QDir& outputFolder)
{
    // A `File` command without an argument tries to open an empty path, which fails here before
    // the command runs.
    const std::optional<QStringList> input =
        command.Takes == Argument::File ? readLines(argument) : QStringList{argument};
    if (!input)
        return false;
    // Each line, the last included, ends in a newline, so a report without findings gives no
    // output at all.
    QByteArray text;
    for (const QString& line : command.Run(*input))
        text += line.toUtf8() + '\n';
    if (command.OutputFile.isEmpty())
        return std::fputs(text.constData(), stdout) >= 0;
    return saveText(outputFolder.absoluteFilePath(command.OutputFile), text);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when it is
    // constructed. With this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QList<Command> known = commands();

    QCommandLineParser parser;
    const QCommandLineOption out(u"out"_s, u"Where to save files (default: here)."_s, u"FOLDER"_s, u"."_s);
    parser.setApplicationDescription(describe(known));
    parser.addHelpOption();
    parser.addOption(out);
    parser.addPositionalArgument(u"command"_s, u"One of the above."_s, u"COMMAND [ARGUMENT]"_s);
    // Ends the program itself for `--help` and for unknown options, before a profile or any
    // service is set up.
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    // Without a command the name is empty and matches no row. `showHelp` exits with code 2 and
    // does not return, so `command` points to a row from here on.
    const auto command = std::ranges::find(known, arguments.value(0), &Command::Name);
    if (command == known.end())
        parser.showHelp(2);

    // Declared before the services so that it is destroyed after them; its folder is deleted only
    // once they are gone.
    const QTemporaryDir profile;
    if (!Resources::Mount() || !profile.isValid()) {
        Log::Error(u"The game's data or a temporary folder is missing."_s);
        return 1;
    }
    EngineOptions options;
    options.ProfileFolder = profile.path();
    const EngineServices engine(options);
    // Outside release mode, sentences are checked as they are read.
    Configuration configuration = Configuration::Load();
    configuration.IsReleaseMode = false;
    CoreServices core(configuration);
    core.settings.SetValue(u"KANJI_GRADE_ASSIGNMENT"_s, u"KANJI_GRADE_ASSIGNMENT_POST2020"_s);
    // The exit code tells whether input could be read and output written. A check that finds
    // faults still ends with 0.
    return run(*command, arguments.value(1), QDir(parser.value(out))) ? 0 : 1;
}
